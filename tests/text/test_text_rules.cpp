// The plain rules under the two editors: hex text, the packing of a message
// grid into record bytes, the message character set and the slot code entry.

#include "CharacterSlot.h"
#include "HexText.h"
#include "MessageCharset.h"

#include <QtTest>

#include <vector>

using namespace vez;
using Bytes = std::vector<std::uint8_t>;

// Registers std::vector<std::uint8_t> with Qt's meta-type system so that it can be a test data
// column.
Q_DECLARE_METATYPE(Bytes)

class TestTextRules : public QObject {
    Q_OBJECT

private slots:
    void strToDec_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // Only one hex digit in either case gives a value; anything else gives 0. ':' and '@' are
        // the characters just after '9' and just before 'A'.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("G") << "G" << 0;
        QTest::newRow("blank") << " " << 0;
        QTest::newRow("minus") << "-" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("9") << "9" << 9;
        QTest::newRow("a") << "a" << 10;
        QTest::newRow("F") << "F" << 15;
        QTest::newRow("f") << "f" << 15;
        QTest::newRow("colon after 9") << ":" << 0;
        QTest::newRow("at before A") << "@" << 0;
        // A fullwidth digit 1 is not taken as a digit.
        QTest::newRow("fullwidth 1") << QString(QChar(0xFF11)) << 0;
    }
    void strToDec() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(StrToDec(text)), value);
    }

    void hexByteText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Always two capital hex digits, with a leading 0 below 0x10.
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("10") << 10 << "0A";
        QTest::newRow("32") << 32 << "20";
        QTest::newRow("126") << 126 << "7E";
        QTest::newRow("171") << 171 << "AB";
        QTest::newRow("255") << 255 << "FF";
    }
    void hexByteText() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(vez::hexByteText(std::uint8_t(value)), text);
    }

    void hexCellValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // The first character is the high half and the second the low half. A bad digit counts as
        // 0, so "G1" is 0x01, and anything after two characters is ignored.
        QTest::newRow("single digit is the high half") << "4" << 0x40;
        QTest::newRow("lowercase") << "4a" << 0x4A;
        QTest::newRow("bad high digit") << "G1" << 0x01;
        QTest::newRow("bad low digit") << "1G" << 0x10;
        QTest::newRow("00") << "00" << 0;
        QTest::newRow("ZZ") << "ZZ" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("ff") << "ff" << 0xFF;
        QTest::newRow("third character ignored") << "123" << 0x12;
    }
    void hexCellValue() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(vez::hexCellValue(text)), value);
    }

    // The grid is one stream of digit pairs: short or empty cells shift what
    // follows, and the bytes after the end of the text are 0.
    void packing_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<Bytes>("expectedStart");
        // Each row gives the cells and the bytes expected at the start of the message; the rest
        // must be 0.
        QTest::newRow("56 46 44, rest empty")
            << QStringList{"56", "46", "44"} << Bytes{0x56, 0x46, 0x44};
        QTest::newRow("41, empty, 42") << QStringList{"41", "", "42"} << Bytes{0x41, 0x42};
        // The joined text "4142" gives 41 42, whatever the cell borders.
        QTest::newRow("4, 14, 2") << QStringList{"4", "14", "2"} << Bytes{0x41, 0x42};
        // "414" leaves a lone 4 after the last pair, and that digit is dropped.
        QTest::newRow("41, 4: odd digit dropped") << QStringList{"41", "4"} << Bytes{0x41};
        QTest::newRow("ab, G1") << QStringList{"ab", "G1"} << Bytes{0xAB, 0x01};
        // "412" gives 41; the unpaired 2 is dropped.
        QTest::newRow("4, 12") << QStringList{"4", "12"} << Bytes{0x41};
        QTest::newRow("all empty") << QStringList{} << Bytes{};
    }
    void packing() {
        QFETCH(QStringList, cells);
        QFETCH(Bytes, expectedStart);
        Bytes expected = expectedStart;
        expected.resize(20, 0);

        // Filling the target with 0xEE shows that the bytes after the text are written as 0 rather
        // than left alone.
        Bytes target(20, 0xEE); // whatever was there before is overwritten
        packHexText(cells.join(QString()), target);
        QCOMPARE(target, expected);
    }

    void packingFillsAWholeFortyByteMessage() {
        QString joined;
        // Builds the text "0102...28", the 40 values 1 to 40 in hex.
        for (int i = 0; i < 40; ++i)
            joined += vez::hexByteText(std::uint8_t(i + 1));
        joined += QStringLiteral("FF"); // beyond the message: never read
        Bytes target(40);
        packHexText(joined, target);
        for (int i = 0; i < 40; ++i)
            QCOMPARE(int(target[std::size_t(i)]), i + 1);
    }

    // Code 0 has no character. Codes 1 to 255 each map to one printable character that no other
    // code has, and that character maps back to its code.
    void everyCodeHasOneCharacterAndBack() {
        QVERIFY(characterForCode(0).isEmpty());
        QSet<QChar> seen;
        for (int code = 1; code <= 255; ++code) {
            const QString text = characterForCode(std::uint8_t(code));
            QCOMPARE(text.size(), 1);
            QVERIFY2(text.front().isPrint(), qPrintable(QString::number(code, 16)));
            QVERIFY(!seen.contains(text.front()));
            seen.insert(text.front());
            QCOMPARE(codeForCharacter(text.front()), std::optional<std::uint8_t>(code));
        }
        QCOMPARE(characterForCode('A'), QStringLiteral("A"));
        QCOMPARE(characterForCode('~'), QStringLiteral("~"));
        // At 0xE9 the character is U+00E9.
        QCOMPARE(characterForCode(0xE9), QString(QChar(0xE9))); // é
    }

    void charactersOutsideTheSetAreRefused() {
        // The euro, U+0100, tab, line feed, U+0085 and a box-drawing character all have no code.
        for (QChar c : {QChar(0x20AC) /* euro */, QChar(0x0100), QChar('\t'), QChar('\n'),
                        QChar(0x85), QChar(0x2500)})
            QVERIFY2(!codeForCharacter(c), qPrintable(QString::number(c.unicode(), 16)));

        MessageCharacterValidator validator;
        int position = 0;
        QString text = QStringLiteral("A");
        QCOMPARE(validator.validate(text, position), QValidator::Acceptable);
        text.clear();
        // An empty text is acceptable.
        QCOMPARE(validator.validate(text, position), QValidator::Acceptable);
        text = QString(QChar(0x20AC));
        QCOMPARE(validator.validate(text, position), QValidator::Invalid);
        // validate may rewrite the text. After it runs, the soft hyphen has become the set's own
        // printable character for code 0xAD.
        text = QString(QChar(0xAD)); // a soft hyphen would look like an empty box
        QCOMPARE(validator.validate(text, position), QValidator::Acceptable);
        QCOMPARE(text, characterForCode(0xAD));
        QVERIFY(text.front().isPrint());
    }

    void slotCode_data() {
        QTest::addColumn<QString>("text");
        // Valid codes run from 20 to 7E. "5" is out of range, and blanks count as non-hex
        // characters.
        QTest::addColumn<int>("code"); // -1 not a hex digit, -2 out of range
        QTest::newRow("41") << "41" << 0x41;
        QTest::newRow("7e") << "7e" << 0x7E;
        QTest::newRow("7E") << "7E" << 0x7E;
        QTest::newRow("20") << "20" << 0x20;
        QTest::newRow("1F") << "1F" << -2;
        QTest::newRow("7F") << "7F" << -2;
        QTest::newRow("single digit") << "5" << -2;
        QTest::newRow("G1") << "G1" << -1;
        QTest::newRow("1G") << "1G" << -1;
        QTest::newRow("blank before") << " 4" << -1;
        QTest::newRow("blank after") << "4 " << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void slotCode() {
        QFETCH(QString, text);
        QFETCH(int, code);
        const auto parsed = parseSlotCode(text);
        if (code >= 0)
            QCOMPARE(int(std::get<std::uint8_t>(parsed)), code);
        else
            QCOMPARE(std::get<SlotCodeError>(parsed),
                     code == -1 ? SlotCodeError::NotHexDigit : SlotCodeError::OutOfRange);
    }

    void slotCodeText() {
        // Code 0 gives empty text. Other codes get no leading zero, unlike hexByteText, and 0x80
        // is written even though entry refuses it.
        QCOMPARE(vez::slotCodeText(0), QString());
        QCOMPARE(vez::slotCodeText(0x05), QStringLiteral("5"));
        QCOMPARE(vez::slotCodeText(0x41), QStringLiteral("41"));
        QCOMPARE(vez::slotCodeText(0x7E), QStringLiteral("7E"));
        QCOMPARE(vez::slotCodeText(0x80), QStringLiteral("80"));
    }

    void columnBytes() {
        DotColumn all;
        all.fill(true);
        // Row i is bit i: the top row is bit 0 and the bottom row is bit 6.
        QCOMPARE(int(columnByte(all)), 0x7F);
        DotColumn top{};
        top[0] = true;
        QCOMPARE(int(columnByte(top)), 0x01);
        DotColumn bottom{};
        bottom[6] = true;
        QCOMPARE(int(columnByte(bottom)), 0x40);
        // Bit 7 is not a dot: read as if clear, written clear.
        QCOMPARE(columnDots(0xC1), columnDots(0x41));
        QCOMPARE(int(columnByte(columnDots(0xFF))), 0x7F);
    }

    void slotCursorStaysInRangeWithItsBase() {
        // The cursor starts at slot 1, base 69. Each step adds 6, so slot 9 is 69 + 8 × 6 = 117
        // and slot 8 is 111.
        SlotCursor cursor;
        QVERIFY(!cursor.canMove(-1));
        // Twelve steps forward stop at slot 9, and a step back from slot 1 is not allowed.
        for (int i = 0; i < 12; ++i)
            cursor.move(+1);
        QCOMPARE(cursor.number(), 9);
        QCOMPARE(cursor.base(), 117);
        QVERIFY(!cursor.canMove(+1));
        cursor.move(-1);
        QCOMPARE(cursor.base(), 111);
        cursor.reset();
        QCOMPARE(cursor.number(), 1);
        QCOMPARE(cursor.base(), 69);
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestTextRules)
#include "test_text_rules.moc"
