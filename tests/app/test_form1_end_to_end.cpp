// The window against the display emulator on a real pseudo-terminal: the
// product's serial port, the device path typed into "Com Port Select".

#include "EmulatorProcess.h"
#include "FormFixture.h"

#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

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
};

QTEST_MAIN(TestForm1EndToEnd)
#include "test_form1_end_to_end.moc"
