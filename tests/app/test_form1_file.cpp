// Saving and loading settings files from the window.

#include "FactoryRecord.h"
#include "FormFixture.h"
#include "SettingsFile.h"

#include <QtTest>

using namespace vez;
using namespace vez::test;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A record unlike the factory state in every field.
QByteArray sampleFile() {
    QByteArray bytes(126, '\0');
    for (int i = 0; i < 126; ++i)
        bytes[i] = char(0x80 + i);
    bytes[1] = 1;  // baud rate
    bytes[3] = 15; // character type
    bytes[5] = 9;  // command mode
    bytes[67] = 2; // passthru
    bytes[6] = 0;  // a zero byte in message 1
    return bytes;
}

} // namespace

class TestForm1File : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function. All tests share the one temporary directory, so each uses
    // its own file name, and the refused-file rows clear theirs before writing it again.
    void init() { QVERIFY(m_dir.isValid()); }

    // A save with no earlier load writes the factory record. It is 126 zero bytes except command
    // mode 1 at offset 5, the 20-byte first message at offset 6 and the 33-character second
    // message at offset 26, which leaves the rest of its 40-byte area, up to offset 65, zero.
    void saveRightAfterStartUp() {
        FormFixture form;
        const QString path = m_dir.filePath("start.vfd");
        form.dialogs->saveAnswers = {path};
        form.button("Save")->click();

        QCOMPARE(form.dialogs->filters, QStringList{"VFD Files(*.bin) | *.vfd"});
        QVERIFY(form.dialogs->messages.isEmpty());
        QByteArray expected(126, '\0');
        expected[5] = 1; // "EPSON (Default)"
        const QByteArray message1("VFD DISPLAY VEZ-470 ");
        const QByteArray message2("**HAVE A NICE DAY AND THANK YOU**");
        expected.replace(6, message1.size(), message1);
        expected.replace(26, message2.size(), message2);
        QCOMPARE(fileBytes(path), expected);
        // The factory record that the command line and the emulator start from.
        QCOMPARE(fileBytes(path), fileContentOfRecord(factoryRecord()));
        QCOMPARE(form.window->settingsFileName(), path);
    }

    // The first window checks that each loaded field reaches its widget. The second window loads
    // and saves at once, so every byte of the sample, including those no widget shows, must come
    // back unchanged.
    void saveLoadSaveIsByteIdentical() {
        const QString first = m_dir.filePath("first.vfd");
        const QString second = m_dir.filePath("second.vfd");
        writeBytes(first, sampleFile());

        FormFixture form;
        form.dialogs->openAnswers = {first};
        form.dialogs->confirmAnswers = {true};
        form.button("Load")->click();
        QVERIFY(form.dialogs->messages.isEmpty());
        QCOMPARE(form.dialogs->confirmations, QStringList{"Load File|Are you sure to Load ?"});
        QCOMPARE(form.dialogs->filters, QStringList{"VFD Files(*.vfd) | *.vfd"});
        QCOMPARE(form.list("BaudRate")->currentIndex(), 1);
        QCOMPARE(form.list("Char")->currentText(), QStringLiteral("LATIVAIN"));
        QCOMPARE(form.list("Command")->currentText(), QStringLiteral("LogicControl"));
        QCOMPARE(form.list("Passthru")->currentIndex(), 2);
        // Message 1 starts at file offset 6. The first box shows the planted zero as "00", and the
        // second shows 0x80 + 7 = 0x87.
        QCOMPARE(form.texts("L1H", 2), (QStringList{"00", "87"}));
        QCOMPARE(form.box("L2H_40")->text(), QStringLiteral("C1")); // file offset 65

        FormFixture fresh;
        fresh.dialogs->openAnswers = {first};
        fresh.dialogs->confirmAnswers = {true};
        fresh.button("Load")->click();
        fresh.dialogs->saveAnswers = {second};
        fresh.button("Save")->click();
        QCOMPARE(fileBytes(second), sampleFile());
    }

    // The rows expect the digits of the boxes to be run together and read two at a time, with
    // empty boxes adding nothing. "41", "", "42" gives 41 42, and "4", "12" gives "412", which
    // yields 41; the leftover "2" yields no byte.
    void packingOfTheHexBoxes_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QByteArray>("message1");
        QTest::newRow("41, empty, 42")
            << QStringList{"41", "", "42"} << QByteArray("\x41\x42") + QByteArray(18, '\0');
        QTest::newRow("4, 12") << QStringList{"4", "12"}
                               << QByteArray("\x41") + QByteArray(19, '\0');
    }
    void packingOfTheHexBoxes() {
        QFETCH(QStringList, cells);
        QFETCH(QByteArray, message1);
        FormFixture form;
        // Clearing message 1 first leaves every box not set by the row empty, so the remaining
        // bytes of the 20 must be zero.
        form.button("CLR_MSG1")->click();
        form.setTexts("L1H", cells);
        const QString path = m_dir.filePath("packed.vfd");
        form.dialogs->saveAnswers = {path};
        form.button("Save")->click();
        QCOMPARE(fileBytes(path).mid(6, 20), message1);
    }

    // The gap between "H" and "I" packs away in the file. After saving, the window shows hex, and
    // the empty box stays empty there.
    void saveFromTheAsciiView() {
        FormFixture form;
        form.option("Op_L1A")->click();
        form.setTexts("L1A", QStringList{"H", "", "I"} + QStringList(17, QString()));
        const QString path = m_dir.filePath("ascii.vfd");
        form.dialogs->saveAnswers = {path};
        form.button("Save")->click();
        QCOMPARE(fileBytes(path).mid(6, 20), QByteArray("HI") + QByteArray(18, '\0'));
        QVERIFY(form.option("Op_L1H")->isChecked());
        QCOMPARE(form.texts("L1H", 3), (QStringList{"48", "", "49"}));
    }

    // Loading switches both messages from the ASCII view to hex. The loaded bytes appear as
    // two-digit hex and the ASCII boxes are emptied.
    void loadIntoTheAsciiViewShowsHex() {
        const QString path = m_dir.filePath("sample.vfd");
        writeBytes(path, sampleFile());
        FormFixture form;
        form.option("Op_L1A")->click();
        form.option("Op_L2A")->click();
        form.dialogs->openAnswers = {path};
        form.dialogs->confirmAnswers = {true};
        form.button("Load")->click();
        QVERIFY(form.option("Op_L1H")->isChecked());
        QVERIFY(form.option("Op_L2H")->isChecked());
        QCOMPARE(form.box("L1H_1")->text(), QStringLiteral("00"));
        for (const QString& text : form.texts("L2H", 40))
            QCOMPARE(text.size(), 2);
        QCOMPARE(form.texts("L1A", 20), QStringList(20, QString()));
    }

    // Each slot is a code byte followed by five column bytes, and the window's image is indexed
    // one past the file. Slot 1's code is at file offset 68 and image index 69, and slot 5's is at
    // file 92, image 93. A dot at column c, row r is bit 1 << r of the byte at base + c, so
    // clickDot(2, 2) sets 0x04 at image 95.
    void loadOnSlotFiveShowsSlotOneOfTheFile() {
        const QString path = m_dir.filePath("slots.vfd");
        QByteArray bytes = sampleFile();
        bytes[68] = 0x41; // slot 1: code 0x41, column 1 = top dot only
        bytes[69] = 0x01;
        bytes.replace(70, 4, QByteArray(4, '\0'));
        writeBytes(path, bytes);

        FormFixture form;
        for (int i = 0; i < 4; ++i)
            form.button("UDC_NEXT")->click();
        QCOMPARE(form.window->UdcSlotNumber(), 5);

        // Cancelled: nothing changes, and the slot still stores normally.
        form.dialogs->openAnswers = {path};
        form.dialogs->confirmAnswers = {false};
        form.clickDot(2, 2);
        // The confirmation is answered "no", so the load is cancelled after the dot was clicked.
        // UDC_NEXT must still store slot 5 from the widgets and step on to slot 6.
        form.button("Load")->click();
        QCOMPARE(form.window->UdcSlotNumber(), 5);
        QCOMPARE(form.list("Char")->currentIndex(), 0);
        form.box("UDC_TEXT")->setText("35");
        form.button("UDC_NEXT")->click();
        QCOMPARE(form.window->settingsImage()[93], 0x35);
        QCOMPARE(form.window->settingsImage()[95], 0x04);
        QCOMPARE(form.window->UdcSlotNumber(), 6);

        form.dialogs->openAnswers = {path};
        form.dialogs->confirmAnswers = {true};
        // A confirmed load goes back to slot 1 and shows the file's slot 1 there. It also
        // overwrites the slot 5 that was just stored with the file's bytes.
        form.button("Load")->click();
        QCOMPARE(form.window->UdcSlotNumber(), 1);
        QCOMPARE(form.window->UdcSlotBase(), 69);
        QCOMPARE(form.caption("UDC_label"), QStringLiteral("User Defined Character  1"));
        QCOMPARE(form.box("UDC_TEXT")->text(), QStringLiteral("41"));
        QVERIFY(form.dotOn(1, 0));
        QVERIFY(!form.dotOn(1, 1));
        QCOMPARE(form.window->settingsImage()[93], std::uint8_t(bytes[92]));
    }

    // A file that cannot be used changes nothing at all.
    void refusedFilesChangeNothing_data() {
        // Rows with character type 16, passthru 3, too few bytes, no bytes, or a directory instead
        // of a file. Character type 15 and passthru 2 do load elsewhere in this file.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("folder");
        QByteArray characterType16 = sampleFile();
        characterType16[3] = 16;
        QByteArray passthru3 = sampleFile();
        passthru3[67] = 3;
        QTest::newRow("character type 16") << characterType16 << false;
        QTest::newRow("passthru 3") << passthru3 << false;
        QTest::newRow("125 bytes") << sampleFile().left(125) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("a folder") << QByteArray() << true;
    }
    void refusedFilesChangeNothing() {
        QFETCH(QByteArray, content);
        QFETCH(bool, folder);
        const QString path = m_dir.filePath("refused.vfd");
        // The rows share one path, so a file or a directory left by an earlier row is removed
        // first.
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (folder)
            QVERIFY(QDir().mkdir(path));
        else
            writeBytes(path, content);

        // The state is built so that a load would change it. There is a byte written straight into
        // the image, slot 3 with an unstored dot and code, and message 2 in the ASCII view. The
        // list still shows baud index 0 because the image was written directly.
        FormFixture form;
        form.window->settingsImage()[1] = 0x11;
        form.button("UDC_NEXT")->click();
        form.button("UDC_NEXT")->click();
        form.clickDot(3, 3);
        form.box("UDC_TEXT")->setText("4");
        form.option("Op_L2A")->click();
        const SettingsImage image = form.window->settingsImage();
        const QStringList message1 = form.texts("L1H", 20);
        const QStringList message2 = form.texts("L2A", 40);

        form.dialogs->openAnswers = {path};
        form.dialogs->confirmAnswers = {true};
        // Each refused file gives the single message "Error". The image, every widget and the
        // unstored slot edits must match the snapshot.
        form.button("Load")->click();
        QCOMPARE(form.dialogs->messages, QStringList{"Error"});
        QCOMPARE(form.window->settingsImage(), image);
        QCOMPARE(form.list("BaudRate")->currentIndex(), 0);
        QCOMPARE(form.list("Char")->currentIndex(), 0);
        QCOMPARE(form.texts("L1H", 20), message1);
        QCOMPARE(form.texts("L2A", 40), message2);
        QVERIFY(form.option("Op_L2A")->isChecked());
        QCOMPARE(form.window->UdcSlotNumber(), 3);
        QCOMPARE(form.caption("UDC_label"), QStringLiteral("User Defined Character 3"));
        QVERIFY(form.dotOn(3, 3));
        QCOMPARE(form.box("UDC_TEXT")->text(), QStringLiteral("4"));
    }

    // Forty bytes beyond the 126 of a record are ignored without a message, and the record equals
    // what the sample alone gives.
    void longerFileLoadsItsFirst126Bytes() {
        const QString path = m_dir.filePath("longer.vfd");
        writeBytes(path, sampleFile() + QByteArray(40, '\x7F'));
        FormFixture form;
        form.dialogs->openAnswers = {path};
        form.dialogs->confirmAnswers = {true};
        form.button("Load")->click();
        QVERIFY(form.dialogs->messages.isEmpty());
        QCOMPARE(form.window->settingsImage().record(), *recordFromFileContent(sampleFile()));
    }

    // The name is refused only with that exact case and only when saving. The refusal copies
    // nothing from the ASCII view into the image. "vfd.vfd" saves, and loading "VFD.vfd" succeeds:
    // the message count stays at the one from the refused save.
    void theNameVfdVfdIsRefusedOnSaveOnly() {
        const QString reserved = m_dir.filePath("VFD.vfd");
        FormFixture form;
        form.option("Op_L1A")->click();
        form.dialogs->saveAnswers = {reserved};
        form.button("Save")->click();
        QCOMPARE(form.dialogs->messages, QStringList{"VFD.vfd can't be saved"});
        QVERIFY(!QFile::exists(reserved));
        QCOMPARE(form.window->settingsImage(), SettingsImage{});
        QVERIFY(form.option("Op_L1A")->isChecked()); // nothing was copied

        const QString otherCase = m_dir.filePath("vfd.vfd");
        form.dialogs->saveAnswers = {otherCase};
        form.button("Save")->click();
        QVERIFY(QFile::exists(otherCase));

        writeBytes(reserved, sampleFile());
        form.dialogs->openAnswers = {reserved};
        form.dialogs->confirmAnswers = {true};
        form.button("Load")->click();
        QCOMPARE(form.dialogs->messages.size(), 1);
        QCOMPARE(form.list("Char")->currentIndex(), 15);
    }

    // The existing file must keep its bytes when the save fails, and the one message names the
    // path.
    void failedSaveKeepsTheExistingFileAndSaysWhy() {
        // The temporary file beside a 250-character name cannot be created.
        const QString path = m_dir.filePath(QString(250, 'k'));
        writeBytes(path, sampleFile());
        FormFixture form;
        form.dialogs->saveAnswers = {path};
        form.button("Save")->click();
        QCOMPARE(fileBytes(path), sampleFile());
        QCOMPARE(form.dialogs->messages.size(), 1);
        QVERIFY(form.dialogs->messages[0].contains(path));
    }

    // No answers are queued for the save and open dialogs. Both clicks must then do nothing: no
    // confirmation, no message, and the ASCII view and default image kept.
    void cancelledDialogsDoNothing() {
        FormFixture form;
        form.option("Op_L1A")->click();
        form.button("Save")->click();
        form.button("Load")->click();
        QVERIFY(form.dialogs->messages.isEmpty());
        QVERIFY(form.dialogs->confirmations.isEmpty());
        QVERIFY(form.option("Op_L1A")->isChecked());
        QCOMPARE(form.window->settingsImage(), SettingsImage{});
    }

private:
    // Created once for the test object and shared by all its test functions. A QTemporaryDir
    // removes its directory when destroyed.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestForm1File)
#include "test_form1_file.moc"
