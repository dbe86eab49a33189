// Where two records differ, named by field: every field's first and last byte.

#include "RecordReport.h"

#include <QtTest>

using namespace vez;
using namespace vez::cli;

class TestCliRecordText : public QObject {
    Q_OBJECT

private slots:
    // The offsets hit the first and last byte of each field of the 126-byte record: welcome
    // message 1 spans 6 to 25 (20 positions) and message 2 spans 26 to 65 (40). Each user-defined
    // character takes 6 bytes from 68, a code and then 5 columns, so slot 9's last column is 68 +
    // 8 × 6 + 5 = 121. Reserved bytes are 0, 66 and 122 to 125.
    void eachByteIsNamedByItsField_data() {
        QTest::addColumn<int>("fileOffset");
        QTest::addColumn<int>("fileValue");
        QTest::addColumn<int>("displayValue");
        QTest::addColumn<QString>("text");

        // Reserved bytes are shown only as two hex digits, with no field name and no character.
        QTest::newRow("first reserved")
            << 0 << 0 << 1 << "reserved byte at file offset 0: file 00, display 01";
        QTest::newRow("display baud rate")
            << 1 << 0 << 1
            << "display baud rate: file 0 '9600,n,8,1 (Default)', display 1 '19200,n,8,1'";
        // A value past the end of the field's list keeps its number but is marked as having no
        // entry.
        QTest::newRow("character type out of its list")
            << 3 << 15 << 16
            << "character type: file 15 'LATIVAIN', display 16 (no entry of its list)";
        QTest::newRow("command mode")
            << 5 << 1 << 9 << "command mode: file 1 'EPSON (Default)', display 9 'LogicControl'";
        QTest::newRow("message 1 first")
            << 6 << 0x41 << 0x42 << "welcome message 1, position 1: file 41 'A', display 42 'B'";
        // A control code is shown through a picture character and not raw, while a zero byte shows
        // only its hex digits.
        QTest::newRow("message 1 last, control code and nothing")
            << 25 << 0x0A << 0 << "welcome message 1, position 20: file 0A '\u240A', display 00";
        QTest::newRow("message 2 first")
            << 26 << 0x20 << 0x7F
            << "welcome message 2, position 1: file 20 ' ', display 7F '\u2421'";
        QTest::newRow("message 2 last")
            << 65 << 0xE9 << 0x85
            << "welcome message 2, position 40: file E9 '\u00E9', display 85 '\u2885'";
        QTest::newRow("reserved between")
            << 66 << 3 << 0 << "reserved byte at file offset 66: file 03, display 00";
        // List fields show the number and the entry text, padding of the entry text included.
        QTest::newRow("passthru mode")
            << 67 << 2 << 0
            << "passthru mode: file 2 'without ESC/POS command', display 0 'None     (Default)'";
        QTest::newRow("slot 1 code")
            << 68 << 0x41 << 0 << "user-defined character 1, code: file 41 'A', display 00";
        QTest::newRow("slot 1 last column")
            << 73 << 0x7F << 0x3F << "user-defined character 1, column 5: file 7F, display 3F";
        QTest::newRow("slot 2 code")
            << 74 << 0x7E << 0x7D << "user-defined character 2, code: file 7E '~', display 7D '}'";
        QTest::newRow("slot 9 last column")
            << 121 << 1 << 2 << "user-defined character 9, column 5: file 01, display 02";
        QTest::newRow("reserved after the slots")
            << 122 << 0 << 0xFF << "reserved byte at file offset 122: file 00, display FF";
        QTest::newRow("last reserved")
            << 125 << 0 << 0xFF << "reserved byte at file offset 125: file 00, display FF";
    }

    void eachByteIsNamedByItsField() {
        QFETCH(int, fileOffset);
        QFETCH(int, fileValue);
        QFETCH(int, displayValue);
        QFETCH(QString, text);
        // Record{} zeroes every byte, so the two records differ only at fileOffset, and exactly
        // one difference is expected.
        Record file{};
        Record display{};
        file[std::size_t(fileOffset)] = std::uint8_t(fileValue);
        display[std::size_t(fileOffset)] = std::uint8_t(displayValue);

        const QList<RecordDifference> differences = compareRecords(file, display);
        QCOMPARE(differences.size(), 1);
        QCOMPARE(differences[0].fileOffset, fileOffset);
        QCOMPARE(differences[0].text(), text);
        // This record is built separately from file, so the comparison is checked to go by byte
        // values and not by object identity.
        Record sameAsFile{}; // built apart, equal byte for byte
        sameAsFile[std::size_t(fileOffset)] = std::uint8_t(fileValue);
        // Equal records give an empty list, not a list of unchanged fields.
        QVERIFY(compareRecords(file, sameAsFile).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestCliRecordText)
#include "test_cli_record_text.moc"
