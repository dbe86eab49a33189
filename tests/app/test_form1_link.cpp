// Download and read-back from the window, over a scripted port: what is
// copied, what is sent, what the user is told, and what a failure leaves.

#include "FormFixture.h"
#include "Handshake.h"
#include "Protocol.h"
#include "ScriptedPort.h"
#include "TransactionGuard.h"

#include <QElapsedTimer>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace vez;
using namespace vez::test;

namespace {

// The fixture's today service returns this constant, so the handshake digits that are sent and the
// answer the display must give stay the same in every run.
const QDate Today(2026, 12, 9); // answer 135

// Builds the bytes every download is expected to start with: two fixed bytes, then each handshake
// digit for Today appended as one byte.
QByteArray downloadHead() {
    QByteArray head("\x1B\xEF");
    for (std::uint8_t digit : handshakeDigits(Today))
        head.append(char(digit));
    return head;
}

// A display record unlike the factory state, with the marker in front.
QByteArray reply(std::uint8_t marker = 170) {
    // 127 bytes: the marker at index 0, then the 126 record bytes a download sends. Each record
    // byte starts as its index XOR 0x5A, so index 1 holds 0x5B and index 90 holds 0.
    QByteArray bytes(127, '\0');
    bytes[0] = char(marker);
    for (int i = 1; i < 127; ++i)
        bytes[i] = char(i ^ 0x5A);
    // The list bytes are set to values the lists can show; the read-back test expects them as baud
    // position 1, GREEK, CD5220 and passthru position 1.
    bytes[layout::DisplayBaudRate] = 1;
    bytes[layout::CharacterType] = 13;
    bytes[layout::CommandMode] = 7;
    bytes[layout::PassthruMode] = 1;
    // The first two cells of message 1, read back into the hex view as 00 and FF.
    bytes[layout::Message1First] = 0;
    bytes[layout::Message1First + 1] = char(0xFF);
    // Slot 3's first byte is shown after read-back as the slot text 41, and the bytes after it
    // give the dots that dotOn checks.
    const int slot3 = layout::slotBase(3);
    bytes[slot3] = 0x41;
    bytes[slot3 + 1] = 0x7F;
    bytes[slot3 + 2] = 0;
    bytes[slot3 + 3] = 0;
    bytes[slot3 + 4] = 0;
    bytes[slot3 + 5] = 0x40;
    return bytes;
}

// Made before the window, which then owns the port.
struct ScriptedPortHolder {
    // port keeps a raw pointer to the scripted port that is still usable after owned has been
    // moved into the window.
    std::unique_ptr<ScriptedPort> owned = std::make_unique<ScriptedPort>();
    ScriptedPort* port = owned.get();
};

// ScriptedPortHolder comes first among the bases, so owned is built before FormFixture's
// constructor receives it; with the bases swapped, the move would take from a member not yet
// constructed.
struct LinkFixture : ScriptedPortHolder, FormFixture {
    // Every test here gets this scripted port and a today service fixed at Today; the other
    // services stay as Form1::Services builds them.
    static Form1::Services services(std::unique_ptr<ScriptedPort> port) {
        Form1::Services s;
        s.port = std::move(port);
        s.today = [] {
            return Today;
        };
        return s;
    }
    LinkFixture()
        : FormFixture(services(std::move(owned))) {
        // Every outcome is told with the port already closed.
        dialogs->onMessage = [this](const QString&) {
            // The &= keeps the flag false once any message arrives while the port is open. A test
            // that replaces onMessage drops this check.
            closedAtEveryMessage &= !port->isOpen();
        };
    }

    // Image bytes that a failed transaction must leave alone.
    void fillSlotsAndReservedBytes() const {
        // Each slot byte gets its own index, truncated to a byte, and each reserved byte gets
        // 0xA5, so a byte that a failed transaction cleared or shifted shows up when images are
        // compared.
        SettingsImage& image = window->settingsImage();
        for (int i = layout::SlotAreaFirst; i <= layout::SlotAreaLast; ++i)
            image[i] = std::uint8_t(i);
        for (int index : layout::ReservedIndexes)
            image[index] = 0xA5;
    }

    // Starts true and is only ever cleared, by the message hook set in the constructor.
    bool closedAtEveryMessage = true;
};

} // namespace

class TestForm1Link : public QObject {
    Q_OBJECT

private slots:
    // While the window talks to the display it takes no input: a click on
    // the same button, a click on a tab and a key that shows another tab,
    // all made while the transaction waits for the display, change nothing.
    void inputDuringATransactionIsDropped_data() {
        // The Download answer is the single matching byte 135; Get Setting gets a full display
        // record.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("Download") << "Download" << QByteArray(1, char(135));
        QTest::newRow("Get Setting") << "GetSetting" << reply();
    }
    void inputDuringATransactionIsDropped() {
        QFETCH(QString, button);
        QFETCH(QByteArray, answer);
        LinkFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
        auto* tabs = form.find<QTabWidget>("SSTab1");
        QCOMPARE(tabs->currentIndex(), 0);
        // The answer comes once 10 bytes have gone out for Download, which is the download head,
        // or 2 for Get Setting, its read request, so the transaction is waiting when the hook
        // runs.
        form.port->replyAfterSent(button == QLatin1String("Download") ? 10 : 2, answer, 300);
        // Runs while the transaction waits: a second click on the same button, Ctrl+Tab, and a
        // click on the third tab.
        form.port->duringFirstWait = [&] {
            QTest::mouseClick(form.button(button), Qt::LeftButton);
            QTest::keyClick(form.window.get(), Qt::Key_Tab, Qt::ControlModifier);
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        };

        form.button(button)->click();
        // One opening shows the second click started no second transaction; one message and tab 0
        // show the key and the tab click were dropped too.
        QCOMPARE(form.port->openCount, 1);
        QCOMPARE(form.dialogs->messages.size(), 1);
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // The copy from the controls happens before the port is opened, so it
    // stands even when the port cannot be opened.
    void downloadCopiesTheControlsFirst() {
        LinkFixture form;
        // NotFound makes the open fail, so everything checked below was done before the port was
        // tried.
        form.port->openFailure = PortFailure::NotFound;
        form.list("Char")->setCurrentIndex(3);
        form.list("Command")->setCurrentIndex(0);
        form.list("BaudRate")->setCurrentIndex(1);
        form.list("Passthru")->setCurrentIndex(2);
        form.option("Op_L1A")->click();
        // Five letters and fifteen spaces fill the 20 cells of message 1.
        form.setTexts("L1A", QStringList{"H", "E", "L", "L", "O"} + QStringList(15, " "));
        form.button("Download")->click();

        const SettingsImage& image = form.window->settingsImage();
        // Each list's position is stored as is: baud at index 2, character set at 4, command mode
        // at 6, passthru at 68.
        QCOMPARE(image[2], 1);
        QCOMPARE(image[4], 3);
        QCOMPARE(image[6], 0);
        QCOMPARE(image[68], 2);
        // Message 1 occupies the 20 bytes from index 7, and index 27, just after it, holds an
        // asterisk.
        const QByteArray message1(reinterpret_cast<const char*>(&image.bytes()[7]), 20);
        QCOMPARE(message1, QByteArray("HELLO") + QByteArray(15, ' '));
        QCOMPARE(image[27], '*');
        // After the copy the window shows message 1 in hex again, so the first box holds 48, the
        // code of H.
        QVERIFY(form.option("Op_L1H")->isChecked());
        QCOMPARE(form.box("L1H_1")->text(), QStringLiteral("48"));

        QVERIFY(form.port->sent.isEmpty());
        QCOMPARE(form.dialogs->messages.size(), 1);
        // Com 1, the box's starting entry, is opened as /dev/ttyS0, and the failure message names
        // that device.
        QVERIFY(form.dialogs->messages[0].contains("/dev/ttyS0"));
        QVERIFY(form.closedAtEveryMessage);
    }

    void downloadOutcomes_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("afterTheDate");
        // Only a reply of exactly 135 matches and leads to 0xAA plus the record; a wrong byte
        // leads to 0x55 alone. In the third row the first byte, 136, decides and the 135 after it
        // does not help. Silence sends nothing after the head.
        QTest::newRow("135 matches")
            << QByteArray("\x87") << "Download O.K ! Please restart !" << QByteArray("\xAA");
        QTest::newRow("134") << QByteArray("\x86") << "IRC check error ! Please retry again !"
                             << QByteArray("\x55");
        QTest::newRow("136 then 135")
            << QByteArray("\x88\x87") << "IRC check error ! Please retry again !"
            << QByteArray("\x55");
        QTest::newRow("silence") << QByteArray() << "Download Fail ! Please retry again !"
                                 << QByteArray();
    }
    void downloadOutcomes() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        QFETCH(QByteArray, afterTheDate);
        LinkFixture form;
        // Filled slots and reserved bytes make the record non-zero, so comparing it with the sent
        // bytes shows that the real record went out.
        form.fillSlotsAndReservedBytes();
        if (!answer.isEmpty())
            form.port->replyAfterSent(10, answer);
        form.button("Download")->click();

        QCOMPARE(form.dialogs->messages, QStringList{message});
        QCOMPARE(form.port->sent.left(10), downloadHead());
        QCOMPARE(form.port->sent.mid(10, 1), afterTheDate);
        if (afterTheDate == "\xAA") {
            const Record record = form.window->settingsImage().record();
            // After 0xAA the rest of what was sent must be the 126-byte record exactly.
            QCOMPARE(form.port->sent.mid(11),
                     QByteArray(reinterpret_cast<const char*>(record.data()), 126));
        } else {
            // On failure nothing follows the single byte, or the head itself when the display
            // stayed silent.
            QCOMPARE(form.port->sent.size(), 10 + afterTheDate.size());
        }
        QVERIFY(!form.port->isOpen());
        QVERIFY(form.closedAtEveryMessage);
    }

    // The success message waits a second after the port has closed, and the
    // window goes on painting and reacting meanwhile.
    void successMessageComesAfterAOneSecondPause() {
        LinkFixture form;
        form.port->replyAfterSent(10, QByteArray("\x87"));
        QElapsedTimer clock;
        bool timerRanDuringThePause = false;
        // Replacing onMessage turns off the closed-port check for this test; the hook here only
        // checks the delay.
        form.dialogs->onMessage = [&](const QString&) {
            QVERIFY(clock.elapsed() >= 1000);
        };
        // The timer is due at 300 ms, inside the pause, so it fires only if the pause keeps the
        // event loop running.
        QTimer::singleShot(300, [&] { timerRanDuringThePause = true; });
        clock.start();
        // Called directly rather than through a click; it returns only after the message, so the
        // checks below see the whole transaction.
        form.window->Download_Click();
        QVERIFY(timerRanDuringThePause);
        QCOMPARE(form.dialogs->messages.size(), 1);
    }

    void readBackFillsTheControlsAfterTheMessage() {
        LinkFixture form;
        // Two clicks on the next-slot button move from the first slot to slot 3.
        form.button("UDC_NEXT")->click();
        form.button("UDC_NEXT")->click(); // on slot 3
        // The character view is shown before read-back so the test can see the window switch to
        // hex.
        form.option("Op_L1A")->click();
        // Three bytes beyond the 127 are sent; the image comparison below shows only the first 127
        // are kept.
        form.port->replyAfterSent(2, reply() + QByteArray(3, '\x01')); // 130 bytes
        form.dialogs->onMessage = [&form](const QString&) {
            QVERIFY(!form.port->isOpen());
            // Position 0 inside the message hook shows the controls are filled only after the user
            // is told.
            QCOMPARE(form.list("Char")->currentIndex(), 0); // not yet filled
        };
        form.button("GetSetting")->click();

        QCOMPARE(form.dialogs->messages, QStringList{"Upload O.K!"});
        QCOMPARE(form.port->sent, QByteArray("\x1B\xEE"));
        // The image takes the reply whole, marker byte included.
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(form.window->settingsImage().bytes().data()),
                       127),
            reply());
        QCOMPARE(form.list("BaudRate")->currentIndex(), 1);
        QCOMPARE(form.list("Char")->currentText(), QStringLiteral("GREEK"));
        QCOMPARE(form.list("Command")->currentText(), QStringLiteral("CD5220"));
        QCOMPARE(form.list("Passthru")->currentIndex(), 1);
        QVERIFY(form.option("Op_L1H")->isChecked());
        QCOMPARE(form.texts("L1H", 2), (QStringList{"00", "FF"}));
        // The character view is empty because read-back leaves message 1 in hex.
        QCOMPARE(form.texts("L1A", 20), QStringList(20, QString()));
        // The shown slot stays 3, and its text box shows slot 3's first byte.
        QCOMPARE(form.window->UdcSlotNumber(), 3);
        QCOMPARE(form.box("UDC_TEXT")->text(), QStringLiteral("41"));
        QVERIFY(form.dotOn(1, 6) && form.dotOn(5, 6) && !form.dotOn(2, 0));
    }

    void readBackKeepsAListWhoseByteIsNoPosition() {
        LinkFixture form;
        form.list("Char")->setCurrentIndex(4);
        QByteArray bytes = reply();
        // 16 is not a position in the character list, so the list keeps the 4 set above while the
        // command list still moves to 7.
        bytes[layout::CharacterType] = 16;
        form.port->replyAfterSent(2, bytes);
        form.button("GetSetting")->click();
        QCOMPARE(form.dialogs->messages, QStringList{"Upload O.K!"});
        QCOMPARE(form.list("Char")->currentIndex(), 4);
        QCOMPARE(form.list("Command")->currentIndex(), 7);

        // The next download sends the list's position, not 16.
        form.port->replyAfterSent(2 + 10, QByteArray("\x87")); // after the 2-byte read request
        form.window->Download_Click();
        // The download copies the list position into the image, so the 16 from the read-back is
        // replaced by 4.
        QCOMPARE(form.window->settingsImage()[layout::CharacterType], 4);
    }

    // A failed read-back leaves the record exactly as it was, so the slots
    // and reserved bytes that were there are neither lost nor replaced.
    void readBackFailuresLeaveEverything_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        // Silence is reported with the can't-be-open message; a 100-byte reply, or a marker of 171
        // instead of 170, gives the check bit error.
        QTest::newRow("silent") << QByteArray() << "Com 2 can't be open !!";
        QTest::newRow("100 bytes") << reply().left(100) << "Receive Check bit Error !!";
        QTest::newRow("marker 171") << reply(171) << "Receive Check bit Error !!";
    }
    void readBackFailuresLeaveEverything() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        LinkFixture form;
        // Comm position 1 is opened as /dev/ttyS1, as checked below.
        form.list("Comm")->setCurrentIndex(1);
        form.fillSlotsAndReservedBytes();
        form.option("Op_L2A")->click();
        // Copies of the image and of message 2's character view, taken before the read, for
        // comparison after it.
        const SettingsImage image = form.window->settingsImage();
        const QStringList message2 = form.texts("L2A", 40);
        if (!answer.isEmpty())
            form.port->replyAfterSent(2, answer);
        form.button("GetSetting")->click();

        QCOMPARE(form.dialogs->messages, QStringList{message});
        QCOMPARE(form.port->openedDevice, QStringLiteral("/dev/ttyS1"));
        QCOMPARE(form.window->settingsImage(), image);
        QCOMPARE(form.texts("L2A", 40), message2);
        QVERIFY(form.option("Op_L2A")->isChecked());
        // The character list stays at 0 because nothing from the failed reply reaches the
        // controls.
        QCOMPARE(form.list("Char")->currentIndex(), 0);
        QVERIFY(form.closedAtEveryMessage);
    }

    void portFailuresAreToldInPlainWords_data() {
        QTest::addColumn<QString>("comm");
        QTest::addColumn<QString>("baud");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("mentioned");
        // In the first two rows the typed Comm or Baud text is the cause, and the message must
        // quote it; the last two make the open fail and expect the dialout group or the device
        // name in the message.
        QTest::newRow("typed text names no port") << "my display"
                                                  << "9600,n,8,1" << 0 << "my display";
        QTest::newRow("settings text") << "Com 1"
                                       << "9600,x,8,1" << 0 << "9600,x,8,1";
        QTest::newRow("permission")
            << "Com 3"
            << "9600,n,8,1" << int(PortFailure::PermissionDenied) << "dialout";
        QTest::newRow("busy") << "/dev/ttyUSB0"
                              << "9600,n,8,1" << int(PortFailure::Busy) << "/dev/ttyUSB0";
    }
    void portFailuresAreToldInPlainWords() {
        QFETCH(QString, comm);
        QFETCH(QString, baud);
        QFETCH(int, failure);
        QFETCH(QString, mentioned);
        // Each handler is run on a fresh fixture, so a failure in one leaves nothing behind for
        // the other.
        for (const QString& handler : {QStringLiteral("Download"), QStringLiteral("GetSetting")}) {
            LinkFixture form;
            form.port->openFailure = PortFailure(failure);
            form.fillSlotsAndReservedBytes();
            form.list("Comm")->setEditText(comm);
            form.list("Baud")->setEditText(baud);
            // Download copies the controls before opening, so only Get Setting is held to an
            // unchanged record.
            const Record before = form.window->settingsImage().record();
            form.button(handler)->click();
            QCOMPARE(form.dialogs->messages.size(), 1);
            QVERIFY2(form.dialogs->messages[0].contains(mentioned),
                     qPrintable(form.dialogs->messages[0]));
            QVERIFY(form.port->sent.isEmpty());
            QVERIFY(!form.port->isOpen());
            if (handler == QStringLiteral("GetSetting"))
                QCOMPARE(form.window->settingsImage().record(), before);
        }
    }

    void closingTheWindowClosesThePort() {
        LinkFixture form;
        form.window->show();
        // The port is opened directly, with no transaction, so only the window's close can shut
        // it.
        QVERIFY(form.port->open(QStringLiteral("/dev/ttyS0"), {}).failure == PortFailure::None);
        form.window->close();
        QVERIFY(!form.port->isOpen());
    }

    // While a transaction runs, clicks and keys are dropped and a close
    // waits until it has ended.
    void aRunningTransactionTakesNoInput() {
        LinkFixture form;
        form.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
        QSignalSpy clicks(form.button("Save"), &QPushButton::clicked);
        {
            // The guard holds a transaction open for the whole block; the click, the space key and
            // the close all happen inside it.
            TransactionGuard guard(form.window.get());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            QTest::mouseClick(form.button("Save"), Qt::LeftButton);
            QTest::keyClick(form.button("Save"), Qt::Key_Space);
            form.window->close();
            // The close is held back while the guard lives, so the window is still shown here.
            QVERIFY(form.window->isVisible());
        }
        QCOMPARE(clicks.count(), 0);
        // Leaving the block removes the wait cursor and lets the held close go through; QTRY
        // allows for the close arriving after the guard is gone.
        QVERIFY(!QApplication::overrideCursor());
        QTRY_VERIFY(!form.window->isVisible());
    }
};

QTEST_MAIN(TestForm1Link)
#include "test_form1_link.moc"
