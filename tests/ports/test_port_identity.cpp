// A port's identity from what the system lists and its stable names, in a
// fixture tree, and the file names made from it.

#include "PortIdentity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vez;

namespace {

// A stable name under /dev/serial/by-id. initTestCase makes it a link in the fixture tree that
// points at ttyUSB0, so identifyPort must connect the link and the node in either direction.
const QString FtdiLink =
    QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10KZ3Q2-if00-port0");

} // namespace

class TestPortIdentity : public QObject {
    Q_OBJECT

private:
    // Temporary root under which the fixture tree of nodes and links is built. Each test hands its
    // path to RootedSystem. If it cannot be created, initTestCase fails before any test runs.
    QTemporaryDir m_dir;

    // Creates an empty file at the path inside the root, making its parent directories first. A
    // failing QVERIFY returns only from this helper, but it still marks the test as failed.
    void node(const QString& path) {
        QDir().mkpath(QFileInfo(m_dir.path() + path).path());
        QFile file(m_dir.path() + path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The target is relative to the link's own directory. "../../ttyUSB0" placed at
    // <root>/dev/serial/by-id/ resolves to <root>/dev/ttyUSB0.
    void link(const QString& path, const QString& target) {
        QDir().mkpath(QFileInfo(m_dir.path() + path).path());
        QVERIFY(QFile::link(target, m_dir.path() + path));
    }

private slots:
    // Runs once before every test. ttyUSB1 gets no link, so knowsNothingOfAnUnlistedPort has a
    // node that no stable name points at.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        node(QStringLiteral("/dev/ttyUSB0"));
        node(QStringLiteral("/dev/ttyUSB1"));
        link(FtdiLink, QStringLiteral("../../ttyUSB0"));
    }

    // By its node or by its stable name, the port is the same; the USB side
    // comes from the system's list.
    void identifiesTheAdapter_data() {
        QTest::addColumn<QString>("device");
        QTest::newRow("the node") << "/dev/ttyUSB0";
        QTest::newRow("the stable name") << FtdiLink;
    }

    // Both rows expect the same identity. Given the link, the device comes out as the node
    // /dev/ttyUSB0; given the node, the link pointing at it is found. The USB fields come from the
    // listed entry with that node. The summary joins product, manufacturer in brackets, vendor and
    // product ids as four hex digits, serial and device.
    void identifiesTheAdapter() {
#ifdef Q_OS_WIN
        QSKIP("stable names are links under /dev/serial/by-id, which Windows has not");
#endif
        QFETCH(QString, device);
        const RootedSystem system(m_dir.path());
        SystemSerialPort listed{"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A10KZ3Q2",
                                0x0403,    0x6001};
        const PortIdentity identity = identifyPort(device, {listed}, system);
        QCOMPARE(identity.device, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(identity.stableName, FtdiLink);
        QCOMPARE(identity.product, QStringLiteral("FT232R USB UART"));
        QCOMPARE(identity.manufacturer, QStringLiteral("FTDI"));
        QCOMPARE(identity.serialNumber, QStringLiteral("A10KZ3Q2"));
        QCOMPARE(identity.vendorId, std::optional<quint16>(0x0403));
        QCOMPARE(identity.productId, std::optional<quint16>(0x6001));
        QCOMPARE(identity.summary,
                 QStringLiteral("FT232R USB UART (FTDI), USB 0403:6001, serial A10KZ3Q2, "
                                "/dev/ttyUSB0"));
    }

    // With an empty list and no link to ttyUSB1, only the device is known. The ids stay empty and
    // the summary is just the device path.
    void knowsNothingOfAnUnlistedPort() {
        const PortIdentity identity =
            identifyPort(QStringLiteral("/dev/ttyUSB1"), {}, RootedSystem(m_dir.path()));
        QCOMPARE(identity.device, QStringLiteral("/dev/ttyUSB1"));
        QVERIFY(identity.stableName.isEmpty());
        QVERIFY(!identity.vendorId);
        QCOMPARE(identity.summary, QStringLiteral("/dev/ttyUSB1"));
    }

    void fileStems_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("stableName");
        QTest::addColumn<QString>("stem");
        QTest::newRow("stable name")
            << "/dev/ttyUSB0" << FtdiLink << "usb-FTDI_FT232R_USB_UART_A10KZ3Q2-if00-port0";
        QTest::newRow("pseudo-terminal") << "/dev/pts/7" << QString() << "pts-7";
        QTest::newRow("COM port") << "COM12" << QString() << "COM12";
        QTest::newRow("COM port by its device path") << "\\\\.\\COM12" << QString() << "COM12";
        QTest::newRow("signs a file name must not hold")
            << "/dev/serial/by-path/pci-0000:00:14.0 usb" << QString()
            << "serial-by-path-pci-0000_00_14.0_usb";
    }

    // The stem is the last part of the stable name when one is given. Otherwise it comes from the
    // device: "/dev/" is dropped, "\\.\" in front of a COM name is dropped, further slashes become
    // dashes, and ':' and spaces become '_'. For example, "/dev/serial/by-path/pci-0000:00:14.0
    // usb" gives "serial-by-path-pci-0000_00_14.0_usb"; dots are kept.
    void fileStems() {
        QFETCH(QString, device);
        QFETCH(QString, stableName);
        QFETCH(QString, stem);
        PortIdentity identity;
        identity.device = device;
        identity.stableName = stableName;
        QCOMPARE(portFileStem(identity), stem);
    }
};

QTEST_GUILESS_MAIN(TestPortIdentity)
#include "test_port_identity.moc"
