// What "vez470 ports" prints, over a fixture list of ports.

#include "Commands.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace vez;

namespace {

// The first argument is the name the list shows and the second the device it leads to; portName is
// the last path segment of the device, so "/dev/ttyUSB0" gives "ttyUSB0". The name may be a by-id
// link that differs from the device.
DetectedPort adapter(const QString& name, const QString& device, const QString& product,
                     quint16 vendor, quint16 productId, const QString& serial) {
    SystemSerialPort info;
    info.portName = device.section(u'/', -1);
    info.systemLocation = device;
    info.description = product;
    info.serialNumber = serial;
    info.vendorId = vendor;
    info.productId = productId;
    return {name, device, info};
}

// Two ports that exercise both ends: one with a by-id name, a product text and a serial number,
// and one whose name equals its device and that has neither product nor serial, so only what is
// present is shown.
const QList<DetectedPort> Fixture = {
    adapter(QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_A50285BI-if00-port0"),
            QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART"), 0x0403, 0x6001,
            QStringLiteral("A50285BI")),
    adapter(QStringLiteral("/dev/ttyACM0"), QStringLiteral("/dev/ttyACM0"), {}, 0x2341, 0x0043, {}),
};

} // namespace

class TestCliPorts : public QObject {
    Q_OBJECT

private slots:
    // In the expected text, the names are padded so that every description starts in one column,
    // two spaces after the longest name. Vendor and product ids are written as four hex digits,
    // and the device comes last.
    void listsEachPortWithWhatTellsItApart() {
        const QString text = cli::portListText(Fixture, false);
#ifdef Q_OS_WIN
        const QString builtIn = QStringLiteral("Com 1 to Com 8 name the computer's built-in ports "
                                               "COM1 to COM8.\n");
#else
        const QString builtIn = QStringLiteral("Com 1 to Com 8 name the computer's built-in ports "
                                               "/dev/ttyS0 to /dev/ttyS7.\n");
#endif
        QCOMPARE(text,
                 QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_A50285BI-if00-port0  FT232R "
                                "USB UART, USB 0403:6001, serial A50285BI, /dev/ttyUSB0\n"
                                "/dev/ttyACM0                                           USB "
                                "2341:0043, /dev/ttyACM0\n") +
                     builtIn);
        // With no ports, the text opens with this sentence; only the start is checked, so the
        // built-in line may still follow.
        QVERIFY(cli::portListText({}, false).startsWith(
            QStringLiteral("No serial adapter is listed by the system.\n")));
    }

    void jsonHasOneObjectForEachPort() {
        // JSON mode gives one object per line and, as the count of two shows, no built-in hint
        // line. SkipEmptyParts drops the empty piece after a final newline.
        const QStringList lines = cli::portListText(Fixture, true).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        const QJsonObject first = QJsonDocument::fromJson(lines[0].toUtf8()).object();
        QCOMPARE(first.value("port").toString(),
                 QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_A50285BI-if00-port0"));
        QCOMPARE(first.value("device").toString(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(first.value("description").toString(),
                 QStringLiteral("FT232R USB UART, USB 0403:6001, serial A50285BI, /dev/ttyUSB0"));
        // There are exactly three keys; the description is the same text as in the plain listing,
        // without the padding.
        QCOMPARE(first.size(), 3);
        // An empty list gives no output at all in JSON mode, not the "No serial adapter" sentence.
        QVERIFY(cli::portListText({}, true).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliPorts)
#include "test_cli_ports.moc"
