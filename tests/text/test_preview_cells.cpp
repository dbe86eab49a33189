// What the preview draws for a message: the built-in glyph file, the national
// character sets, stored user-defined characters, codes whose picture is not
// known, the tooltip and screen reader texts, and the note for a slot on
// screen that is not stored.

#include "DisplayGlyphs.h"
#include "NationalCharacters.h"
#include "PreviewCells.h"

#include <QFile>
#include <QtTest>

#include <set>

using namespace vez;

namespace {

// Character-type indexes used across many rows. Per the tooltip test, Russia selects a whole code
// page, and codes 20 to 7E are then drawn as in USA/Europe.
constexpr int Germany = 2;
constexpr int Russia = 12;

// Reads the glyph file from the Qt resources. If the resource is not built in, it returns an empty
// string, which the first test reports by name.
QString builtInGlyphText() {
    QFile file(QStringLiteral(":/vez/display-glyphs.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Takes arguments in the order the rows use and defaults to character type 0, USA/Europe, with no
// stored characters.
std::vector<PreviewCell> cellsFor(std::vector<std::uint8_t> message, int characterType = 0,
                                  const StoredCharacters& characters = {}) {
    return previewCells(message, characters, characterType);
}

StoredCharacter storedAt(std::uint8_t code, GlyphColumns columns) {
    return {code, columns};
}

// Five columns, one byte each. Bit i is the dot in row i from the top, and bit 7 is never a dot.
constexpr GlyphColumns Smiley = {0x04, 0x22, 0x20, 0x22, 0x04};

} // namespace

class TestPreviewCells : public QObject {
    Q_OBJECT

private slots:
    // Every character any set draws has exactly one well-formed pattern, and
    // the file draws nothing else (a wrong code point shows up as both).
    void builtInGlyphsCoverEveryDrawnCharacter() {
        const QString text = builtInGlyphText();
        QVERIFY2(!text.isEmpty(), "the glyph file is not built into the library");
        QStringList problems;
        const GlyphTable table = GlyphTable::fromText(text, &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

        // The union over all 16 types of the character each printable code shows. A glyph missing
        // from the file fails the lookup, and an extra one breaks the set equality.
        std::set<char16_t> drawn;
        for (int type = 0; type < 16; ++type) {
            for (int code = FirstPrintableCode; code <= LastPrintableCode; ++code)
                drawn.insert(displayCharacter(type, std::uint8_t(code)));
        }
        for (char16_t character : drawn)
            QVERIFY2(table.find(character),
                     qPrintable(QStringLiteral("no glyph for U+%1").arg(uint(character), 4, 16)));
        const QList<char16_t> inFile = table.characters();
        QCOMPARE(std::set<char16_t>(inFile.begin(), inFile.end()), drawn);
        // builtIn() holds as many characters as a fresh parse of the resource text.
        QCOMPARE(GlyphTable::builtIn().characters().size(), inFile.size());
    }

    void glyphFileFaults_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        const QString a = "U+0041 A\n.###.\n#...#\n#...#\n#####\n#...#\n#...#\n#...#\n";
        QTest::newRow("well formed") << a << "";
        QTest::newRow("drawn twice") << a + "\n" + a << "line 10: U+0041 is drawn twice";
        QTest::newRow("six rows") << "U+0041\n.....\n.....\n.....\n.....\n.....\n.....\n"
                                  << "line 8: U+0041 needs seven rows";
        QTest::newRow("short row") << QString(a).replace("#...#\n#####", "#..#\n#####")
                                   << "line 4: U+0041 needs seven rows";
        QTest::newRow("other mark")
            << QString(a).replace("#####", "##o##") << "line 5: U+0041 needs seven rows";
        QTest::newRow("no header") << QString(a).mid(9) << "line 1: expected a line";
        QTest::newRow("header not hex") << "U+00G1\n" + a.mid(9) << "line 1: expected a line";
    }
    void glyphFileFaults() {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        QStringList problems;
        const GlyphTable table = GlyphTable::fromText(text, &problems);
        if (problem.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
            // The columns follow from the rows in a. Column 0 has dots in rows 1 to 6, giving
            // 0x7E. Column 1 has dots in rows 0 and 3, giving 0x01 | 0x08 = 0x09.
            QCOMPARE(*table.find(u'A'), (GlyphColumns{0x7E, 0x09, 0x09, 0x09, 0x7E}));
        } else {
            QVERIFY(!problems.isEmpty());
            // Only the start of the first problem is fixed, so each message may carry more text
            // after it.
            QVERIFY2(problems.first().startsWith(problem), qPrintable(problems.join('\n')));
        }
    }

    void characterTypes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("national");
        QTest::newRow("USA 5B") << 0 << 0x5B << "[" << false;
        QTest::newRow("France 40") << 1 << 0x40 << "à" << true;
        QTest::newRow("France 7B") << 1 << 0x7B << "é" << true;
        QTest::newRow("Germany 40") << Germany << 0x40 << "§" << true;
        QTest::newRow("Germany 5B") << Germany << 0x5B << "Ä" << true;
        QTest::newRow("Germany 7E") << Germany << 0x7E << "ß" << true;
        QTest::newRow("Germany 5E unchanged") << Germany << 0x5E << "^" << false;
        QTest::newRow("Germany 41") << Germany << 0x41 << "A" << false;
        QTest::newRow("U.K 23") << 3 << 0x23 << "£" << true;
        QTest::newRow("U.K 24 unchanged") << 3 << 0x24 << "$" << false;
        QTest::newRow("Denmark I 5C") << 4 << 0x5C << "Ø" << true;
        QTest::newRow("Sweden 24") << 5 << 0x24 << "¤" << true;
        QTest::newRow("Italy 7E") << 6 << 0x7E << "ì" << true;
        QTest::newRow("Spain 23") << 7 << 0x23 << "₧" << true;
        QTest::newRow("Spain 5D") << 7 << 0x5D << "¿" << true;
        QTest::newRow("Japan 5C") << 8 << 0x5C << "¥" << true;
        QTest::newRow("Norway 24") << 9 << 0x24 << "¤" << true;
        QTest::newRow("Denmark II 24 unchanged") << 10 << 0x24 << "$" << false;
        QTest::newRow("Denmark II 40") << 10 << 0x40 << "É" << true;
        QTest::newRow("Russia 5B as USA") << Russia << 0x5B << "[" << false;
        QTest::newRow("Latvian 7E as USA") << 15 << 0x7E << "~" << false;
    }
    void characterTypes() {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(QString, shown);
        QFETCH(bool, national);
        // A one-byte message yields one cell. A code the national set leaves alone, such as
        // Germany 5E, stays a plain Character.
        const PreviewCell cell = cellsFor({std::uint8_t(code)}, type).front();
        QCOMPARE(QString(QChar(cell.character)), shown);
        QCOMPARE(cell.content, national ? CellContent::NationalCharacter : CellContent::Character);
    }

    // A national set draws its own letter's dots, not those of the code's
    // USA/Europe character (dots as in the glyph file, written out here).
    void nationalCellsDrawTheirOwnDots_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<GlyphColumns>("dots");
        QTest::newRow("USA 5B [") << 0 << 0x5B << GlyphColumns{0x00, 0x7F, 0x41, 0x41, 0x00};
        QTest::newRow("Germany 5B Ä")
            << Germany << 0x5B << GlyphColumns{0x7D, 0x12, 0x12, 0x12, 0x7D};
        QTest::newRow("Germany 41 A")
            << Germany << 0x41 << GlyphColumns{0x7E, 0x11, 0x11, 0x11, 0x7E};
        QTest::newRow("U.K 23 £") << 3 << 0x23 << GlyphColumns{0x48, 0x3E, 0x49, 0x41, 0x22};
    }
    // QTEST fetches the "dots" column and compares it in one step.
    void nationalCellsDrawTheirOwnDots() {
        QFETCH(int, type);
        QFETCH(int, code);
        QTEST(cellsFor({std::uint8_t(code)}, type).front().dots, "dots");
    }

    void codesWithoutAKnownPicture_data() {
        QTest::addColumn<int>("code");
        // Controls, 7F and every code from 80 up. Even under a national set, they get no dots.
        for (int code : {0x00, 0x0A, 0x1F, 0x7F, 0x80, 0xA0, 0xC4, 0xFF})
            QTest::addRow("%02X", code) << code;
    }
    void codesWithoutAKnownPicture() {
        QFETCH(int, code);
        const PreviewCell cell = cellsFor({std::uint8_t(code)}, Germany).front();
        QCOMPARE(cell.content, CellContent::NotShown);
        QCOMPARE(cell.dots, GlyphColumns{});
        // The arguments are position 0, one line and 20 cells per line.
        QVERIFY(describeCell(cell, 0, 1, 20, Germany).contains("not shown"));
    }

    // A slot's pattern replaces its code, over a national character too; a
    // slot without a code, or with one outside 20 to 7E, binds nothing.
    void storedSlotsReplaceTheirCodes() {
        // Array index i holds slot i+1, so index 2 appears as slot 3 in the cells.
        StoredCharacters characters{};
        characters[2] = storedAt(0x41, Smiley);
        characters[4] = storedAt(0x5B, {0x7F, 0, 0, 0, 0x7F});
        characters[5] = storedAt(0x00, {0x7F, 0x7F, 0x7F, 0x7F, 0x7F});
        characters[6] = storedAt(0x7F, {0x7F, 0x7F, 0x7F, 0x7F, 0x7F});
        // 0x5B would be Germany's Ä, but slot 5 replaces it. 0x42 has no slot and stays a plain
        // Character. Slots bound to 00 and 7F fall outside 20 to 7E, so those codes stay NotShown.
        const auto cells = cellsFor({0x41, 0x5B, 0x42, 0x00, 0x7F}, Germany, characters);

        QCOMPARE(cells[0].content, CellContent::UserDefined);
        QCOMPARE(cells[0].slot, 3);
        QCOMPARE(cells[0].dots, Smiley);
        QCOMPARE(cells[1].content, CellContent::UserDefined);
        QCOMPARE(cells[1].slot, 5);
        QCOMPARE(cells[2].content, CellContent::Character);
        QCOMPARE(cells[3].content, CellContent::NotShown);
        QCOMPARE(cells[4].content, CellContent::NotShown);
    }

    void higherSlotWinsForTheSameCode() {
        StoredCharacters characters{};
        characters[1] = storedAt(0x41, {0x7F, 0, 0, 0, 0});
        // Slots 2 and 8 both bind 0x41. The cell takes slot 8 and its Smiley. Slot 9's 0x42 does
        // not affect code 0x41.
        characters[7] = storedAt(0x41, Smiley);
        characters[8] = storedAt(0x42, {0x01, 0, 0, 0, 0});
        const PreviewCell cell = cellsFor({0x41}, 0, characters).front();
        QCOMPARE(cell.slot, 8);
        QCOMPARE(cell.dots, Smiley);
    }

    void slotsReadFromTheImage() {
        SettingsImage image;
        // Slot 9 starts at 117. The byte at the base is the code, and the five bytes after it are
        // the columns. 0xFF is read as 0x7F, and an untouched slot reads code 0.
        const int base = layout::slotBase(9);
        image[base] = 0x7E;
        image[base + 1] = 0xFF; // bit 7 is no dot
        image[base + 5] = 0x40;
        const StoredCharacters characters = storedCharacters(image);
        QCOMPARE(characters[8].code, 0x7E);
        QCOMPARE(characters[8].columns, (GlyphColumns{0x7F, 0, 0, 0, 0x40}));
        QCOMPARE(characters[0].code, 0);
    }

    void tooltips_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tooltip");
        // The index counts from 0, so index 2 is position 3. With a single line, no line or column
        // is given.
        QTest::newRow("letter") << 0x41 << 2 << 1 << 0 << "Position 3, code 41: the letter A";
        QTest::newRow("digit") << 0x34 << 0 << 1 << 0 << "Position 1, code 34: the digit 4";
        QTest::newRow("space") << 0x20 << 0 << 1 << 0 << "Position 1, code 20: a space";
        QTest::newRow("sign") << 0x2A << 0 << 1 << 0 << "Position 1, code 2A: the sign *";
        QTest::newRow("national, line 2")
            << 0x5B << 24 << 2 << Germany
            << "Position 25 (line 2, column 5), code 5B: Ä, a national character of GERMANY "
               "(USA/Europe shows [ here)";
        // characters[3], which is slot 4, binds 0x42, so code 42 is named as that slot.
        QTest::newRow("user-defined")
            << 0x42 << 19 << 1 << 0 << "Position 20, code 42: User Defined Character 4";
        // For a type that selects a whole code page, the tooltip gains a second line.
        QTest::newRow("whole code page")
            << 0x41 << 0 << 1 << Russia
            << "Position 1, code 41: the letter A\nRUSSIA chooses a whole code page; codes 20 "
               "to 7E are assumed to look as in USA/Europe.";
        QTest::newRow("not shown") << 0x00 << 0 << 1 << 0
                                   << "Position 1, code 00: not shown: what the display draws "
                                      "for this code depends on its character table";
    }
    void tooltips() {
        QFETCH(int, code);
        QFETCH(int, index);
        QFETCH(int, lines);
        QFETCH(int, type);
        QFETCH(QString, tooltip);
        StoredCharacters characters{};
        characters[3] = storedAt(0x42, Smiley);
        const PreviewCell cell = cellsFor({std::uint8_t(code)}, type, characters).front();
        QCOMPARE(describeCell(cell, index, lines, 20, type), tooltip);
    }

    void lineTextForScreenReaders() {
        StoredCharacters characters{};
        characters[1] = storedAt(0x43, Smiley);
        const auto cells =
            cellsFor({0x5B, 0x20, 0x43, 0x00, 0x85, 0x21, 0x00}, Germany, characters);
        // 0x5B shows as Germany's Ä and 0x43 as slot 2 in brackets. Adjacent 00 and 85 share one
        // not-shown bracket. After '!' breaks the run, the last 00 gets its own bracket.
        QCOMPARE(lineText(cells),
                 QStringLiteral("Ä [User Defined Character 2][not shown: 00 85]![not shown: 00]"));
    }

    void noteForASlotNotStored_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("storedCode");
        QTest::addColumn<bool>("dotsAsStored");
        QTest::addColumn<QString>("codeOnScreen");
        QTest::addColumn<QString>("note");
        // The screen counts as stored when its code matches without regard to case ("7e") or
        // leading zeros ("5"), or is empty for a slot with code 00. It must also have the stored
        // dots.
        QTest::newRow("as stored") << 3 << 0x41 << true << "41"
                                   << "";
        QTest::newRow("lower case") << 3 << 0x7E << true << "7e"
                                    << "";
        QTest::newRow("stray code") << 3 << 0x05 << true << "5"
                                    << "";
        QTest::newRow("empty slot") << 3 << 0x00 << true << ""
                                    << "";
        QTest::newRow("dots changed")
            << 3 << 0x41 << false << "41"
            << "User Defined Character 3 is not stored yet: press << or >>";
        QTest::newRow("code changed")
            << 3 << 0x41 << true << "42"
            << "User Defined Character 3 is not stored yet: press << or >>";
        // Slot 1 is offered only >> and slot 9 only <<. A slot without a code first asks for one.
        QTest::newRow("slot 1 without code")
            << 1 << 0x00 << false << ""
            << "User Defined Character 1 is not stored yet: type its code, then press >>";
        QTest::newRow("slot 9") << 9 << 0x41 << false << "41"
                                << "User Defined Character 9 is not stored yet: press <<";
    }
    void noteForASlotNotStored() {
        QFETCH(int, slot);
        QFETCH(int, storedCode);
        QFETCH(bool, dotsAsStored);
        QFETCH(QString, codeOnScreen);
        QFETCH(QString, note);
        const StoredCharacter stored = storedAt(std::uint8_t(storedCode), Smiley);
        // The stored pattern is always Smiley. dotsAsStored selects whether the screen shows it or
        // a different pattern.
        const GlyphColumns onScreen = dotsAsStored ? Smiley : GlyphColumns{0x7F, 0, 0, 0, 0};
        QCOMPARE(unstoredSlotNote(slot, stored, onScreen, codeOnScreen), note);
    }
};

QTEST_GUILESS_MAIN(TestPreviewCells)
#include "test_preview_cells.moc"
