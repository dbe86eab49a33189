// The window against the display emulator on a real pseudo-terminal: the
// product's serial port, the device path typed into "Com Port Select".

#include "EmulatorProcess.h"
#include "FormFixture.h"

#include <QScopeGuard>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace vez;
using namespace vez::test;

namespace {

const QDate Today(2026, 12, 9);

Form1::Services onToday() {
    Form1::Services services;
    services.today = [] {
        return Today;
    };
    return services;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the display holds before the test: every field set, reserved bytes too.
QByteArray displayRecord() {
    QByteArray record(126, '\0');
    for (int i = 0; i < 126; ++i)
        record[i] = char(0x30 + i % 0x40);
    record[1] = 1;  // baud rate 19200
    record[3] = 6;  // ITALY
    record[5] = 4;  // AEDEX
    record[67] = 2; // passthru
    record[0] = char(0xA1);
    record[122] = char(0xB2);
    record[125] = char(0xC3);
    return record;
}

struct EmulatorFixture {
    explicit EmulatorFixture(const QStringList& faults = {}) {
        QFile file(recordPath());
        if (file.open(QIODevice::WriteOnly))
            file.write(displayRecord());
        file.close();
        emulator = std::make_unique<EmulatorProcess>(
            QStringLiteral(VEZ_EMULATOR_PATH),
            QStringList{"--date", Today.toString(Qt::ISODate), "--record", recordPath()} + faults);
    }
    QString recordPath() const { return dir.filePath(QStringLiteral("display.vfd")); }
    QString device() const { return emulator->device(); }

    QTemporaryDir dir;
    std::unique_ptr<EmulatorProcess> emulator;
};

void choosePort(const FormFixture& form, const QString& device) {
    form.list("Comm")->setEditText(device);
}

} // namespace

class TestForm1EndToEnd : public QObject {
    Q_OBJECT

private slots:
    // Read the display, change one setting, download, and the display holds
    // the record with its reserved bytes as it gave them.
    void readBackThenDownloadRoundTrip() {
        EmulatorFixture display;
        QVERIFY(!display.device().isEmpty());
        FormFixture form(onToday());
        form.button("UDC_NEXT")->click(); // on slot 2
        choosePort(form, display.device());

        form.button("GetSetting")->click();
        QCOMPARE(form.dialogs->messages, QStringList{"Upload O.K!"});
        QCOMPARE(form.list("Char")->currentText(), QStringLiteral("ITALY"));
        QCOMPARE(form.list("Command")->currentText(), QStringLiteral("AEDEX"));
        QCOMPARE(form.list("BaudRate")->currentIndex(), 1);
        QCOMPARE(form.box("L1H_1")->text(),
                 QString::fromLatin1(displayRecord().mid(6, 1).toHex().toUpper()));
        QCOMPARE(form.box("UDC_TEXT")->text(),
                 QString::number(std::uint8_t(displayRecord()[74]), 16).toUpper()); // slot 2's code

        form.list("Passthru")->setCurrentIndex(0);
        form.button("Download")->click();
        QCOMPARE(form.dialogs->messages.last(), QStringLiteral("Download O.K ! Please restart !"));
        QVERIFY(display.emulator->waitForLog(QStringLiteral("download accepted")));
        QByteArray expected = displayRecord();
        expected[67] = 0;
        QCOMPARE(readFile(display.recordPath()), expected);
    }

    void wrongDateIsRefusedByTheDisplay() {
        EmulatorFixture display;
        Form1::Services services;
        services.today = [] {
            return Today.addDays(1);
        };
        FormFixture form(std::move(services));
        choosePort(form, display.device());
        form.button("Download")->click();
        QCOMPARE(form.dialogs->messages, QStringList{"IRC check error ! Please retry again !"});
        QVERIFY(display.emulator->waitForLog(QStringLiteral("abort")));
        QCOMPARE(readFile(display.recordPath()), displayRecord());
    }

    // The display unplugged in the middle of a transfer: one clear message,
    // the record as it was, and the next transaction works.
    // The download's line goes down while the tool awaits the answer: a
    // pseudo-terminal takes the whole record at once, so a hang-up within the
    // record may come after the tool has sent its last byte. The scripted port
    // covers a loss within the record.
    void hangUpInTheMiddle_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("afterBytes");
        QTest::newRow("download") << "Download" << 10;
        QTest::newRow("read-back") << "GetSetting" << 52;
    }
    void hangUpInTheMiddle() {
        QFETCH(QString, button);
        QFETCH(int, afterBytes);
        FormFixture form(onToday());
        SettingsImage& image = form.window->settingsImage();
        for (int i = layout::SlotAreaFirst; i <= layout::RecordLast; ++i)
            image[i] = std::uint8_t(i);
        {
            EmulatorFixture display({"--hangup-after", QString::number(afterBytes)});
            choosePort(form, display.device());
            const SettingsImage before = image;
            form.button(button)->click();
            QCOMPARE(form.dialogs->messages.size(), 1);
            QVERIFY2(form.dialogs->messages[0].contains(QStringLiteral("was lost")),
                     qPrintable(form.dialogs->messages[0]));
            QVERIFY(form.dialogs->messages[0].contains(display.device()));
            for (int i = layout::SlotAreaFirst; i <= layout::RecordLast; ++i)
                QCOMPARE(image[i], before[i]);
            if (button == QStringLiteral("GetSetting"))
                QCOMPARE(image, before);
        }
        EmulatorFixture next;
        choosePort(form, next.device());
        form.button("GetSetting")->click();
        QCOMPARE(form.dialogs->messages.last(), QStringLiteral("Upload O.K!"));
    }

    void portHeldByAnotherProgram() {
        EmulatorFixture display;
        FormFixture form(onToday());
        choosePort(form, display.device());
        const SettingsImage before = form.window->settingsImage();
        {
            QSerialPort other(display.device());
            QVERIFY(other.open(QIODevice::ReadWrite));
            form.button("GetSetting")->click();
            QCOMPARE(form.dialogs->messages.size(), 1);
            QVERIFY2(
                form.dialogs->messages[0].contains(QStringLiteral("in use by another program")),
                qPrintable(form.dialogs->messages[0]));
            QCOMPARE(form.window->settingsImage(), before);
        }
        form.button("GetSetting")->click();
        QCOMPARE(form.dialogs->messages.last(), QStringLiteral("Upload O.K!"));
    }

    void deviceThatDoesNotExist() {
        FormFixture form(onToday());
        choosePort(form, QStringLiteral("/dev/ttyVEZ-no-such-device"));
        form.button("Download")->click();
        QCOMPARE(form.dialogs->messages.size(), 1);
        QVERIFY(form.dialogs->messages[0].contains(
            QStringLiteral("/dev/ttyVEZ-no-such-device does not exist")));
    }

    // A FIFO that another user put where the port's lock file goes would
    // freeze the window for good: the port is not opened, and the message
    // says what to remove.
    void plantedLockFileDoesNotFreezeTheWindow() {
        EmulatorFixture display;
        QVERIFY(!display.device().isEmpty());
        if (!QFileInfo(QStringLiteral("/var/lock")).isWritable())
            QSKIP("/var/lock is not writable here");
        const QString lock =
            QStringLiteral("/var/lock/LCK..") + display.device().mid(5).replace(u'/', u'_');
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0666), 0);
        const auto removePlanted = qScopeGuard([&] { QFile::remove(lock); });
        FormFixture form(onToday());
        choosePort(form, display.device());
        form.button("GetSetting")->click();
        QCOMPARE(form.dialogs->messages,
                 QStringList(QStringLiteral(
                                 "The serial port %1 was not opened: where its lock file belongs, "
                                 "%2, there is a named pipe (FIFO), which would have made this "
                                 "program wait for ever. It may have been put there to block "
                                 "serial programs: remove it with \"sudo rm %2\", then try again.")
                                 .arg(display.device(), lock)));
    }

    // A device typed into Com Port Select that is no serial line is refused
    // with a message before anything is sent to it.
    void devicesThatAreNoSerialLineAreRefused_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("message");
        const QString hint = QStringLiteral(" Check the port chosen in the Com Port Select box, or "
                                            "type the device name of your USB serial adapter "
                                            "there, such as /dev/ttyUSB0.");
        QTest::newRow("pseudo-terminal multiplexer")
            << "/dev/ptmx"
            << "/dev/ptmx makes and controls pseudo-terminals; it is not a serial port." + hint;
        QTest::newRow("system console")
            << "/dev/console"
            << "/dev/console is the computer's console, not a serial port." + hint;
        QTest::newRow("/dev/null")
            << "/dev/null"
            << "/dev/null is a device of another kind, not a serial port." + hint;
    }

    void devicesThatAreNoSerialLineAreRefused() {
        QFETCH(QString, device);
        QFETCH(QString, message);
        if (!QFileInfo::exists(device))
            QSKIP("This system has no such device");
        FormFixture form(onToday());
        choosePort(form, device);
        form.button("Download")->click();
        form.button("GetSetting")->click();
        QCOMPARE(form.dialogs->messages, QStringList({message, message}));
    }
};

QTEST_MAIN(TestForm1EndToEnd)
#include "test_form1_end_to_end.moc"
