// The Com Port Select box with the ports that the system lists, fed from an
// injected list that changes as adapters are plugged in and out.

#include "FormFixture.h"
#include "Handshake.h"
#include "ScriptedPort.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QtTest>

using namespace vez;
using namespace vez::test;

namespace {

const QDate Today(2026, 12, 9); // answer 135

const QString StableFtdi =
    QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
const QString StableCh340 = QStringLiteral("/dev/serial/by-id/usb-1a86_USB_Serial-if00-port0");

DetectedPort adapter(const QString& name, const QString& device, quint16 vendor, quint16 product,
                     const QString& serial) {
    return {name, device,
            SystemSerialPort{device.section(u'/', -1), device, QStringLiteral("USB Serial"),
                             QStringLiteral("Maker"), serial, vendor, product}};
}

// What the system lists; a test changes it between openings of the list.
struct PluggedAdapters {
    QList<DetectedPort> now;
    int readings = 0;
};

struct PortsFixture {
    std::shared_ptr<PluggedAdapters> plugged = std::make_shared<PluggedAdapters>();
    ScriptedPort* port = nullptr;
    std::unique_ptr<FormFixture> form;

    PortsFixture() {
        Form1::Services services;
        auto scripted = std::make_unique<ScriptedPort>();
        port = scripted.get();
        services.port = std::move(scripted);
        services.today = [] {
            return Today;
        };
        services.detectPorts = [plugged = plugged] {
            ++plugged->readings;
            return plugged->now;
        };
        form = std::make_unique<FormFixture>(std::move(services));
    }

    QComboBox* comm() const { return form->list(QStringLiteral("Comm")); }

    QStringList entries() const {
        QStringList texts;
        for (int i = 0; i < comm()->count(); ++i)
            texts.append(comm()->itemText(i));
        return texts;
    }

    void openAndCloseTheList() const {
        comm()->showPopup();
        comm()->hidePopup();
    }
};

const QStringList FixedEntries{"Com 1", "Com 2", "Com 3", "Com 4",
                               "Com 5", "Com 6", "Com 7", "Com 8"};

} // namespace

class TestForm1Ports : public QObject {
    Q_OBJECT

private slots:
    // Com 1 to Com 8 stay first; the detected ports follow, read again each
    // time the list opens; the text in the box stays as it was.
    void detectedPortsFollowPlugging() {
        PortsFixture fixture;
        fixture.form->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture.form->window.get()));
        QCOMPARE(fixture.entries(), FixedEntries); // nothing is read before the list opens
        QCOMPARE(fixture.plugged->readings, 0);
        const int boxWidth = fixture.comm()->width();

        fixture.plugged->now = {adapter(QStringLiteral("/dev/ttyACM0"),
                                        QStringLiteral("/dev/ttyACM0"), 0x2341, 0x0043, {}),
                                adapter(StableFtdi, QStringLiteral("/dev/ttyUSB0"), 0x0403, 0x6001,
                                        QStringLiteral("A50285BI"))};
        fixture.openAndCloseTheList();
        QCOMPARE(fixture.entries(), (FixedEntries + QStringList{"/dev/ttyACM0", StableFtdi}));
        QCOMPARE(fixture.comm()->currentText(), QStringLiteral("Com 1"));
        QCOMPARE(
            fixture.comm()->itemData(9, Qt::ToolTipRole).toString(),
            QStringLiteral("USB Serial (Maker), USB 0403:6001, serial A50285BI, /dev/ttyUSB0"));
        QVERIFY(fixture.comm()->itemData(0, Qt::ToolTipRole).toString().isEmpty());

        // A long stable name widens the open list, not the box.
        QCOMPARE(fixture.comm()->width(), boxWidth);
        QVERIFY(fixture.comm()->view()->minimumWidth() >
                fixture.comm()->fontMetrics().horizontalAdvance(StableFtdi));

        // The chosen adapter stays chosen while another one comes and goes.
        fixture.comm()->setCurrentIndex(9);
        fixture.plugged->now.prepend(
            adapter(StableCh340, QStringLiteral("/dev/ttyUSB1"), 0x1a86, 0x7523, {}));
        fixture.openAndCloseTheList();
        QCOMPARE(fixture.entries(),
                 (FixedEntries + QStringList{StableCh340, "/dev/ttyACM0", StableFtdi}));
        QCOMPARE(fixture.comm()->currentText(), StableFtdi);
        QVERIFY(fixture.comm()->toolTip().contains(QStringLiteral("serial A50285BI")));

        // Unplugged: its entry goes, the name stays in the box as text.
        fixture.plugged->now.removeLast();
        fixture.openAndCloseTheList();
        QCOMPARE(fixture.entries(), (FixedEntries + QStringList{StableCh340, "/dev/ttyACM0"}));
        QCOMPARE(fixture.comm()->currentText(), StableFtdi);

        // Typed text is kept as typed.
        fixture.comm()->setEditText(QStringLiteral("/dev/pts/7"));
        fixture.plugged->now.clear();
        fixture.openAndCloseTheList();
        QCOMPARE(fixture.entries(), FixedEntries);
        QCOMPARE(fixture.comm()->currentText(), QStringLiteral("/dev/pts/7"));
        QCOMPARE(fixture.plugged->readings, 4);
    }

    // Its label names the box for screen readers: as its name, and as the label
    // it is related to (on Linux the name of an editable box is its text).
    void boxIsNamedAfterItsLabel() {
        PortsFixture fixture;
        QCOMPARE(fixture.comm()->accessibleName(), QStringLiteral("Com Port Select :"));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(fixture.comm());
        QVERIFY(box);
        QStringList labels; // its own label, and the frame around it
        for (const auto& [label, relation] : box->relations(QAccessible::Label))
            labels.append(label->text(QAccessible::Name));
        QVERIFY2(labels.contains(QStringLiteral("Com Port Select :")),
                 qPrintable(labels.join('|')));
    }

    // A stable name chosen from the list is the device that is opened.
    void downloadsThroughAChosenAdapter() {
        PortsFixture fixture;
        fixture.plugged->now = {
            adapter(StableFtdi, QStringLiteral("/dev/ttyUSB0"), 0x0403, 0x6001, {})};
        fixture.openAndCloseTheList();
        fixture.comm()->setCurrentIndex(8);
        fixture.port->replyAfterSent(10, QByteArray(1, char(expectedHandshakeAnswer(Today))));

        fixture.form->button(QStringLiteral("Download"))->click();
        QCOMPARE(fixture.form->dialogs->messages,
                 QStringList{QStringLiteral("Download O.K ! Please restart !")});
        QCOMPARE(fixture.port->openedDevice, StableFtdi);
        QCOMPARE(fixture.port->sent.size(), 10 + 1 + 126);
    }
};

QTEST_MAIN(TestForm1Ports)
#include "test_form1_ports.moc"
