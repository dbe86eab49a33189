// The shop's letters: which code shows each character under a character type
// and the stored user-defined characters, what would show those that none
// does, which free code a new user-defined character takes, the glyph
// library, and the description forms {"text": ...} and {"glyph": ...}.

#include "DisplayGlyphs.h"
#include "FactoryRecord.h"
#include "GlyphLibrary.h"
#include "SettingsDescription.h"
#include "ShopText.h"

#include <QFile>
#include <QtTest>

using namespace vez;

namespace {

// Positions in the character-type list, as the problem texts below name them; 0 is USA/Europe.
constexpr int Usa = 0;
constexpr int France = 1;
constexpr int Germany = 2;
constexpr int Uk = 3;
constexpr int Sweden = 5;
constexpr int Spain = 7;
constexpr int Japan = 8;
constexpr int Norway = 9;
constexpr int DenmarkII = 10;

using Kind = ShopRemedy::Kind;

// Builds the two message grids from text; message 2 is empty unless given.
QList<ShopCells> texts(const QString& message1, const QString& message2 = {}) {
    return {shopCellsForText(message1), shopCellsForText(message2)};
}

// Views the analysed codes as a QByteArray, so that they compare with byte-string literals such as
// "Gr}~e".
QByteArray bytesOf(const QList<std::uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Callers pass only characters that have a pattern, since the result is dereferenced without a
// check.
GlyphColumns pattern(char32_t character) {
    return *glyphs::patternFor(character);
}

// Slot numbers start at 1 and are stored at index slot - 1. The other eight slots stay
// default-constructed.
StoredCharacters withSlot(int slot, std::uint8_t code, const GlyphColumns& dots) {
    StoredCharacters stored{};
    stored[std::size_t(slot - 1)] = {code, dots};
    return stored;
}

// Collects the character types offered by SwitchType remedies, in the order offered, and skips
// every other kind of remedy.
QList<int> typesOf(const ShopProblem& problem) {
    QList<int> types;
    for (const ShopRemedy& remedy : problem.remedies) {
        if (remedy.kind == Kind::SwitchType)
            types.append(remedy.characterType);
    }
    return types;
}

// Expects JSON that parses, because std::get throws if the parse returned an error. A refused
// description stops the run with qFatal.
Record recordFrom(const QByteArray& json) {
    const auto made = settingsFromDescription(std::get<QJsonObject>(parseSettingsDescription(json)),
                                              factoryRecord());
    if (const auto* error = std::get_if<DescriptionError>(&made))
        qFatal("refused: %s", qPrintable(error->text()));
    return std::get<Record>(made);
}

// first is a layout index, so subtracting layout::RecordFirst turns it into an offset into the
// record's data.
QByteArray recordBytes(const Record& record, int first, int length) {
    return QByteArray(reinterpret_cast<const char*>(record.data()) + first - layout::RecordFirst,
                      length);
}

} // namespace

class TestShopText : public QObject {
    Q_OBJECT

private slots:
    // Each character takes the code its type or a stored slot shows it with.
    void textsThatShow_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<StoredCharacters>("stored");
        QTest::addColumn<QByteArray>("bytes");

        // Each row gives the text, the character type, the stored slots and the codes that message
        // 1 must come out as.
        QTest::newRow("ASCII") << "SHOP 12" << Usa << StoredCharacters{} << QByteArray("SHOP 12");
        // Under GERMANY, ü becomes 7D '}', ß becomes 7E '~' and ö becomes 7C '|', so "Köln"
        // becomes "K|ln".
        QTest::newRow("German") << "Grüße aus Köln" << Germany << StoredCharacters{}
                                << QByteArray("Gr}~e aus K|ln");
        // Under FRANCE, é is '{' and à is '@'. The € has no code of its own, so it takes code 0x23
        // ('#') from slot 4.
        QTest::newRow("French") << "Café à 2€" << France << withSlot(4, 0x23, pattern(U'€'))
                                << QByteArray("Caf{ @ 2#");
        QTest::newRow("Spanish") << "¡Feliz Año!" << Spain << StoredCharacters{}
                                 << QByteArray("[Feliz A|o!");
        QTest::newRow("pound") << "£3.50" << Uk << StoredCharacters{} << QByteArray("#3.50");
        // JAPAN draws ¥ at the backslash code, 0x5C.
        QTest::newRow("yen") << "¥500" << Japan << StoredCharacters{} << QByteArray("\\500");
        // A raw line feed stays 0x0A. U+240A, the symbol for line feed, is taken as that same
        // code.
        QTest::newRow("control code kept")
            << "A\nB\u240A" << Usa << StoredCharacters{} << QByteArray("A\nB\n");
        // When both the type's own code and a stored slot show ä, the type's code 0x7B '{' is
        // used, not the slot's 0x60.
        QTest::newRow("native code before a slot with the same letter")
            << "ä" << Germany << withSlot(1, 0x60, pattern(U'ä')) << QByteArray("{");
    }
    void textsThatShow() {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(StoredCharacters, stored);
        QFETCH(QByteArray, bytes);
        // With no problems, the first entry of analysis.bytes holds message 1's codes.
        const ShopAnalysis analysis = analyseShopText(texts(text), type, stored);
        QVERIFY(analysis.problems.isEmpty());
        QCOMPARE(bytesOf(analysis.bytes[0]), bytes);
    }

    // A character no code shows is named with its place and what would show it.
    void charactersThatDoNotShow() {
        // Under USA/Europe, ü (position 3), ß (position 4) and € (position 7) of message 1 do not
        // show, so there are three problems. The @ of message 2 does show.
        const ShopAnalysis analysis = analyseShopText(texts("Grüße €", "a@b"), Usa, {});
        QCOMPARE(analysis.problems.size(), 3);

        // Positions count from 1, so the ü of "Grüße" is at 3.
        const ShopProblem& u = analysis.problems[0];
        QCOMPARE(u.place.message, 1);
        QCOMPARE(u.place.position, 3);
        QCOMPARE(u.place.character, U'ü');
        // Type switches are offered in list order, and they come before the user-defined remedy.
        QCOMPARE(typesOf(u), (QList<int>{Germany, Sweden, Norway, DenmarkII}));
        const ShopRemedy& germany = u.remedies[0];
        // GERMANY draws ü at 7D.
        QCOMPARE(germany.code, 0x7D);
        // GERMANY draws § where USA/Europe draws @.
        QCOMPARE(germany.lost.size(), 1);
        // Switching would lose the @ at message 2, position 2.
        QCOMPARE(germany.lost[0].message, 2);
        QCOMPARE(germany.lost[0].position, 2);
        QCOMPARE(germany.fix.characterType, std::optional<int>(Germany));
        // The user-defined remedy comes last. It takes the first free slot, 1, and code 0x7E, with
        // the library pattern for ü as its dots.
        const ShopRemedy& slot = u.remedies.back();
        QCOMPARE(slot.kind, Kind::UserDefined);
        QCOMPARE(slot.slot, 1);
        QCOMPARE(slot.code, 0x7E); // ~, the sign shops need least
        QCOMPARE(slot.fix.slot->dots, pattern(U'ü'));

        // The € is at index 2, after ü and ß. No type has it, so a user-defined character is its
        // only remedy.
        const ShopProblem& euro = analysis.problems[2];
        QCOMPARE(euro.place.position, 7);
        QCOMPARE(euro.remedies.size(), 1);
        QCOMPARE(euro.remedies[0].kind, Kind::UserDefined);
        // The caller supplies the message names, and the text names the place by the first of
        // them.
        QCOMPARE(shopProblemText(euro, Usa, {"Welcome Msg 1", "Welcome Msg 2 "}),
                 QStringLiteral("€ at Welcome Msg 1, position 7 is not in USA/Europe: no "
                                "character type has it; use a user-defined character"));
        QCOMPARE(shopProblemText(u, Usa, {"Welcome Msg 1", "Welcome Msg 2"}),
                 QStringLiteral("ü at Welcome Msg 1, position 3 is not in USA/Europe: GERMANY, "
                                "SWEDEN, NORWAY, DENMARK II have it, or use a user-defined "
                                "character"));

        // Nothing draws it: no remedy at all.
        const ShopAnalysis unknown = analyseShopText(texts("\u6F22"), Usa, {});
        QCOMPARE(unknown.problems.size(), 1);
        QVERIFY(unknown.problems[0].remedies.isEmpty());
    }

    // A slot that takes the code of a national letter hides that letter.
    void slotHidingANationalLetter() {
        // GERMANY draws ß at 7E, and slot 3 has been given that code for €.
        const ShopAnalysis analysis =
            analyseShopText(texts("ß"), Germany, withSlot(3, 0x7E, pattern(U'€')));
        QCOMPARE(analysis.problems.size(), 1);
        // hidingSlot names the slot whose code covers the letter. GERMANY itself is not offered as
        // a switch.
        QCOMPARE(analysis.problems[0].hidingSlot, 3);
        QVERIFY(!typesOf(analysis.problems[0]).contains(Germany));
    }

    // With all nine slots taken, a user-defined character is offered but cannot be had.
    void allSlotsTaken() {
        StoredCharacters stored{};
        // Fills all nine slots with codes 0x41 to 0x49 and a single dot column each.
        for (int slot = 0; slot < 9; ++slot)
            stored[std::size_t(slot)] = {std::uint8_t(0x41 + slot), {1, 0, 0, 0, 0}};
        const ShopAnalysis analysis = analyseShopText(texts("€"), Usa, stored);
        const ShopRemedy& remedy = analysis.problems[0].remedies[0];
        // A slot value of 0 means no slot is free, and possible() then reports the remedy cannot
        // be applied.
        QCOMPARE(remedy.slot, 0);
        QVERIFY(!remedy.possible());
        QVERIFY(shopProblemText(analysis.problems[0], Usa, {"Welcome Msg 1", "Welcome Msg 2"})
                    .endsWith(QStringLiteral("(but all nine user-defined characters are taken)")));
    }

    // The window's bytes: switching the type rewrites the letters it has to
    // its codes and leaves the rest; a Latin-1 letter the display does not
    // draw; one typed for a user-defined character that a slot now shows.
    void bytesHeldByTheWindow() {
        // The window holds Latin-1 bytes: 0xFC is ü and 0xDF is ß; @ and 0xE9 (é) follow.
        const std::uint8_t usa[] = {'G', 'r', 0xFC, 0xDF, '@', 0xE9};
        const ShopAnalysis switching =
            analyseShopText({shopCellsForBytes(usa, Usa, {}), {}}, Usa, {});
        const ShopFix& toGermany = switching.problems[0].remedies[0].fix;
        QCOMPARE(toGermany.characterType, std::optional<int>(Germany));
        // Switching rewrites ü at position 3 to 7D and ß to 7E. The @ and é are left as they are.
        QCOMPARE(toGermany.rewrites.size(), 2); // ü and ß; @ and é stay
        QCOMPARE(toGermany.rewrites[0].position, 3);
        QCOMPARE(toGermany.rewrites[0].code, 0x7D);
        QCOMPARE(toGermany.rewrites[1].code, 0x7E);

        // Under GERMANY, 0xFC is still read as the Latin-1 ü, while 0x7E is read as what GERMANY
        // draws there.
        const std::uint8_t held[] = {'G', 'r', 0xFC, 0x7E};
        const ShopCells cells = shopCellsForBytes(held, Germany, {});
        QCOMPARE(cells[2].character, U'ü');
        QCOMPARE(cells[3].character, U'ß'); // what GERMANY draws at 7E

        const ShopAnalysis analysis = analyseShopText({cells, {}}, Germany, {});
        QCOMPARE(analysis.problems.size(), 1);
        const ShopProblem& problem = analysis.problems[0];
        // The ü still counts as a problem because its byte is not the type's code, but it is
        // showable by rewriting position 3 to 7D.
        QVERIFY(problem.showable());
        QCOMPARE(problem.remedies[0].code, 0x7D);
        QCOMPARE(problem.remedies[0].fix.rewrites.size(), 1);
        QCOMPARE(problem.remedies[0].fix.rewrites[0].position, 3);

        // A cell typed as € with byte 0 is waiting for a user-defined character.
        ShopCells typed = {{U'€', std::uint8_t(0)}};
        const ShopAnalysis again =
            analyseShopText({typed, {}}, Usa, withSlot(2, 0x60, pattern(U'€')));
        // Slot 2 now shows € at 0x60, so the remedy points to that slot and code.
        QVERIFY(again.problems[0].showable());
        QCOMPARE(again.problems[0].remedies[0].slot, 2);
        QCOMPARE(again.problems[0].remedies[0].code, 0x60);
    }

    void freeCodes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("used");
        QTest::addColumn<int>("code");
        // With nothing in use, USA/Europe gives 0x7E. If ~ is in use, 0x60 comes next.
        QTest::newRow("USA/Europe") << Usa << QByteArray() << 0x7E;
        QTest::newRow("~ in use") << Usa << QByteArray("~") << 0x60;
        // GERMANY's 7E is ß: a sign it draws as USA/Europe comes first.
        QTest::newRow("GERMANY") << Germany << QByteArray() << 0x60;
        // With all of these signs in use, the result is 0: no code is free.
        QTest::newRow("every sign in use")
            << Usa << QByteArray("~`^|\\{}[]_@#<>*=+$%&\"';:?!/-,.()") << 0;
    }
    void freeCodes() {
        QFETCH(int, type);
        QFETCH(QByteArray, used);
        QFETCH(int, code);
        QList<std::uint8_t> bytes(used.begin(), used.end());
        // The used bytes form a single message, and no slots are stored.
        QCOMPARE(freeCharacterCode({bytes}, type, {}), code);
    }

    // The type that leaves the fewest characters to user-defined ones comes first.
    void typesByFit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("best");
        QTest::addColumn<QString>("needingSlots");
        // GERMANY fits "Grüße, 3€" best, leaving only € for a slot.
        QTest::newRow("German with a euro") << "Grüße, 3€" << Germany << "€";
        QTest::newRow("French") << "Bienvenue au Café" << France << "";
        QTest::newRow("Spanish") << "¡Feliz Año!" << Spain << "";
        // A text the default type already shows fully stays on USA/Europe.
        QTest::newRow("ASCII keeps USA/Europe") << "SHOP [12]" << Usa << "";
    }
    void typesByFit() {
        QFETCH(QString, text);
        QFETCH(int, best);
        QFETCH(QString, needingSlots);
        // Only the first, best-fitting entry is checked. needingSlots holds UCS-4 characters,
        // hence fromUcs4.
        const TypeFit fit = characterTypesByFit(texts(text)).front();
        QCOMPARE(fit.characterType, best);
        QCOMPARE(QString::fromUcs4(fit.needingSlots.data(), fit.needingSlots.size()), needingSlots);
    }

    // The library reads cleanly, has what shops write, and each pattern is
    // one character's only, so a slot's dots name the character they draw.
    void glyphLibrary() {
        QFile file(QStringLiteral(":/vez/glyph-library.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList problems;
        // Every issue found while reading the library text goes into problems, which must stay
        // empty.
        const GlyphTable table = GlyphTable::fromText(QString::fromUtf8(file.readAll()), &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

        // Every character here must have a library pattern. All are in the Basic Multilingual
        // Plane, so iterating by QChar is enough.
        const QString wanted = QStringLiteral("€£¥¢§°±µ½←↑→↓ÄÖÜäöüßàâçéèêëîïôùûÿœáíóúñÑ¿¡åæøÅÆØ…");
        for (const QChar character : wanted)
            QVERIFY2(table.find(character.unicode()), qPrintable(QString(character)));

        const GlyphTable& display = GlyphTable::builtIn();
        for (const char16_t character : table.characters()) {
            const GlyphColumns dots = *table.find(character);
            // characterOfPattern maps each pattern back to its own character, so no two characters
            // share dots.
            QVERIFY2(glyphs::characterOfPattern(dots) == character, qPrintable(QChar(character)));
            // A letter the display also draws looks the same as a user-defined character.
            if (const GlyphColumns* national = display.find(character))
                QVERIFY2(*national == dots, qPrintable(QChar(character)));
        }
    }

    // {"text": ...} takes the codes of the type; {"glyph": ..., "code": "auto"}
    // a free one, which the text's € then takes.
    void descriptionInTheShopsLetters() {
        // The record is built on the factory record, with GERMANY as the character type.
        const Record record = recordFrom(R"({"character-type": "GERMANY",
            "welcome-message-1": {"text": "Grüße aus Köln"},
            "welcome-message-2": {"text": "Kaffee 3,50 €"},
            "user-defined-character-4": {"glyph": "€", "code": "auto"},
            "user-defined-character-5": {"glyph": "¥", "code": "5F"}})");
        // Message 1 gets GERMANY's codes, padded with 00 to its 20 bytes.
        QCOMPARE(recordBytes(record, layout::Message1First, 20),
                 QByteArray("Gr}~e aus K|ln").leftJustified(20, '\0'));
        // The € of message 2 becomes '`' (0x60), the code slot 4 got from "auto". Under GERMANY,
        // 7E is ß, so 0x60 is the first free code. The message is padded to 40 bytes.
        QCOMPARE(recordBytes(record, layout::Message2First, 40),
                 QByteArray("Kaffee 3,50 `").leftJustified(40, '\0'));
        const GlyphColumns euro = pattern(U'€');
        // Slot 4 holds its code byte followed by the five column bytes of the euro pattern.
        QCOMPARE(recordBytes(record, layout::slotBase(4), 6),
                 QByteArray("`") + QByteArray(reinterpret_cast<const char*>(euro.data()), 5));
        // A code given in hex, such as 5F, is stored as written.
        QCOMPARE(record[std::size_t(layout::slotBase(5) - layout::RecordFirst)], 0x5F);
    }

    void descriptionErrors_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // Each row pairs a description with a piece of the error text it must produce. Positions
        // count from 1, and each advice names the next free slot.
        QTest::newRow("umlaut without its type")
            << QByteArray(R"({"welcome-message-1": {"text": "Grüße"}})")
            << R"(welcome-message-1: "ü" (U+00FC) at position 3 is not in USA/Europe: GERMANY, )"
               R"(SWEDEN, NORWAY, DENMARK II have it, or give it a user-defined character: )"
               R"("user-defined-character-1": {"glyph": "ü", "code": "auto"}; "ß" (U+00DF) at )"
               R"(position 4 is not in USA/Europe: GERMANY has it, or give it a user-defined )"
               R"(character: "user-defined-character-2": {"glyph": "ß", "code": "auto"})";
        QTest::newRow("switching would lose another character")
            << QByteArray(R"({"welcome-message-1": {"text": "ü"}, "welcome-message-2": "@"})")
            << R"(GERMANY has it (but not "@" (U+0040) in welcome-message-2 at position 1))";
        QTest::newRow("euro without a user-defined character")
            << QByteArray(R"({"welcome-message-2": {"text": "3,50 €"}})")
            << R"(welcome-message-2: "€" (U+20AC) at position 6 is not in USA/Europe: give it a )"
               R"(user-defined character: "user-defined-character-1": {"glyph": "€", "code": )"
               R"("auto"})";
        QTest::newRow("a glyph's code hides a letter")
            << QByteArray(R"({"character-type": "GERMANY", "welcome-message-1": {"text": "ß"},
                 "user-defined-character-1": {"glyph": "€", "code": "7E"}})")
            << R"("ß" (U+00DF) at position 1 is not shown: GERMANY has it at a code that )"
               R"(user-defined-character-1 takes)";
        QTest::newRow("all nine slots taken")
            << QByteArray(R"({"welcome-message-1": {"text": "€"},
                 "user-defined-character-1": {"hex": "41 00 00 00 00 01"},
                 "user-defined-character-2": {"hex": "42 00 00 00 00 01"},
                 "user-defined-character-3": {"hex": "43 00 00 00 00 01"},
                 "user-defined-character-4": {"hex": "44 00 00 00 00 01"},
                 "user-defined-character-5": {"hex": "45 00 00 00 00 01"},
                 "user-defined-character-6": {"hex": "46 00 00 00 00 01"},
                 "user-defined-character-7": {"hex": "47 00 00 00 00 01"},
                 "user-defined-character-8": {"hex": "48 00 00 00 00 01"},
                 "user-defined-character-9": {"hex": "49 00 00 00 00 01"}})")
            << "a user-defined character would show it, but all nine are taken";
        QTest::newRow("no pattern for the glyph")
            << QByteArray(R"({"user-defined-character-2": {"glyph": "漢", "code": "auto"}})")
            << R"(user-defined-character-2.glyph: the glyph library has no pattern for "漢" )"
               R"((U+6F22))";
        QTest::newRow("glyph of two characters")
            << QByteArray(R"({"user-defined-character-2": {"glyph": "ab", "code": "41"}})")
            << "user-defined-character-2.glyph: wants one character";
        QTest::newRow("glyph's code out of range")
            << QByteArray(R"({"user-defined-character-2": {"glyph": "€", "code": "7F"}})")
            << "user-defined-character-2.code: 7F is outside 20 to 7E";
        // "Grüße aus Köln am Rhein" has 23 characters, but the line holds 20.
        QTest::newRow("text too long")
            << QByteArray(R"({"welcome-message-1": {"text": "Grüße aus Köln am Rhein"}})")
            << "welcome-message-1: it holds 23 characters, but its line holds 20";
        QTest::newRow("text and hex")
            << QByteArray(R"({"welcome-message-1": {"text": "A"}, "welcome-message-1-hex": "41"})")
            << "welcome-message-1-hex: give either welcome-message-1 or welcome-message-1-hex";
        QTest::newRow("unknown part") << QByteArray(R"({"welcome-message-2": {"txt": "A"}})")
                                      << "welcome-message-2.txt: no such part of a message";
        QTest::newRow("text not a string") << QByteArray(R"({"welcome-message-2": {"text": 4}})")
                                           << "welcome-message-2.text: wants text";
    }
    void descriptionErrors() {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        const auto made = settingsFromDescription(
            std::get<QJsonObject>(parseSettingsDescription(json)), factoryRecord());
        // The result must be the error alternative, and its text only has to contain the expected
        // piece.
        QVERIFY(std::holds_alternative<DescriptionError>(made));
        const QString text = std::get<DescriptionError>(made).text();
        QVERIFY2(text.contains(error), qPrintable(text));
    }
};

// Runs the tests with a QCoreApplication, which is enough without a GUI.
QTEST_GUILESS_MAIN(TestShopText)
#include "test_shop_text.moc"
