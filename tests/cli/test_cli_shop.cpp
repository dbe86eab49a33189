// Shop texts end to end: each goes from the shop's text through a settings
// description, make and a settings file into an emulated display and back,
// and the display then shows the shop's text, with no more user-defined
// characters than needed. Texts that cannot be shown are refused with the
// character and its position, and nothing is written.

#include "CliRun.h"
#include "EmulatorProcess.h"
#include "GlyphLibrary.h"
#include "NationalCharacters.h"
#include "PreviewCells.h"
#include "ShopText.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace vez;
using namespace vez::test;

namespace {

// Both paths are fixed at build time through compiler definitions.
const QString CliPath = QStringLiteral(VEZ_CLI_PATH);
const QString EmulatorPath = QStringLiteral(VEZ_EMULATOR_PATH);

// The run returns its exit code together with its standard output and error text.
Run vez470(const QStringList& arguments) {
    return runProgram(CliPath, arguments);
}

// The description a technician would write for the texts: the type that
// leaves the fewest characters over, and a user-defined character for each.
QByteArray describeShopTexts(const QString& message1, const QString& message2, const TypeFit& fit) {
    // For example, "Baguette €2.10" under USA/Europe needs one slot, which gives
    // "user-defined-character-1": {"glyph": "€", "code": "auto"} next to the two texts.
    QJsonObject description{
        {"character-type", fit.characterType},
        {"welcome-message-1", QJsonObject{{"text", message1}}},
        {"welcome-message-2", QJsonObject{{"text", message2}}},
    };
    // Slot keys are numbered from 1 in the order of needingSlots.
    for (qsizetype i = 0; i < fit.needingSlots.size(); ++i)
        description.insert(
            QStringLiteral("user-defined-character-%1").arg(i + 1),
            QJsonObject{{"glyph", QString::fromUcs4(&fit.needingSlots[i], 1)}, {"code", "auto"}});
    return QJsonDocument(description).toJson();
}

// A message of a record as the preview shows it, without the empty cells after it.
QString shownText(const QByteArray& file, int message) {
    // Only the first record.size() bytes of the file are used, as written by read-back.
    SettingsImage image;
    Record record{};
    std::copy_n(file.begin(), record.size(), record.begin());
    image.setRecord(record);
    std::span<const std::uint8_t> bytes = message == 1 ? image.message1() : image.message2();
    // Trailing zero bytes are unused cells. Dropping them makes a 15-character text in a
    // 20-position message compare equal to the shop's text.
    while (!bytes.empty() && bytes.back() == 0)
        bytes = bytes.first(bytes.size() - 1);
    // The preview takes the stored user-defined characters and the character type, so slot codes
    // are rendered as their glyphs and national codes as the type's characters.
    return lineText(previewCells(bytes, storedCharacters(image), image[layout::CharacterType]));
}

} // namespace

class TestCliShop : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each row gives the two texts, the character type expected to fit best and how many
    // user-defined characters that type still needs.
    void shopTextsReachTheDisplay_data() {
        QTest::addColumn<QString>("message1");
        QTest::addColumn<QString>("message2");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("userDefined"); // the fewest that show the texts

        QTest::newRow("English, pounds") << "Welcome to Bob's"
                                         << "Coffee £2.50  Tea £1"
                                         << "U.K" << 0;
        QTest::newRow("English, yen") << "Sushi Bar Tokyo"
                                      << "Nigiri ¥800 [2 pcs]"
                                      << "JAPAN" << 0;
        QTest::newRow("English, euros") << "Fresh bread daily"
                                        << "Baguette €2.10"
                                        << "USA/Europe" << 1;
        QTest::newRow("German") << "Grüße aus Köln"
                                << "Brötchen 0,45 € Kaffee 2,80 €"
                                << "GERMANY" << 1;
        QTest::newRow("German, three currencies") << "Wechselstube Süd"
                                                  << "1 € = 0,85 £ = 160 ¥"
                                                  << "GERMANY" << 3;
        QTest::newRow("French") << "Bienvenue au Café"
                                << "Crème brûlée 4,50 €"
                                << "FRANCE" << 2;
        QTest::newRow("French, no type has ë") << "Joyeux Noël !"
                                               << "Bûche 12 €"
                                               << "USA/Europe" << 3;
        QTest::newRow("Spanish") << "¡Feliz Año!"
                                 << "Churros 2,50 €"
                                 << "SPAIN" << 1;
        // FRANCE has é where SPAIN has ¿: four either way, and FRANCE comes first.
        QTest::newRow("Spanish, accents") << "¿Qué desea?"
                                          << "Menú del día 9 €"
                                          << "FRANCE" << 4;
    }
    void shopTextsReachTheDisplay() {
        QFETCH(QString, message1);
        QFETCH(QString, message2);
        QFETCH(QString, type);
        QFETCH(int, userDefined);

        // The types come back ordered by fit, so front() is the type that leaves the fewest
        // characters for user-defined slots; with a tie, the order of the list decides.
        const TypeFit fit =
            characterTypesByFit({shopCellsForText(message1), shopCellsForText(message2)}).front();
        QCOMPARE(characterTypeName(fit.characterType), type);
        QCOMPARE(fit.needingSlots.size(), userDefined);

        const QString description = path("shop.json");
        QVERIFY(writeFile(description, describeShopTexts(message1, message2, fit)));
        const QString made = path("shop.vfd");
        // Make turns the description into a settings file, and download and read-back then carry
        // that file through the emulated display.
        const Run make = vez470({"make", description, "--output", made});
        QVERIFY2(make.exitCode == 0, qPrintable(make.err));

        EmulatorProcess display(EmulatorPath);
        QVERIFY(!display.device().isEmpty());
        const Run download = vez470({"download", made, "--port", display.device()});
        // Download and read-back report on standard output, so on failure that output is printed.
        QVERIFY2(download.exitCode == 0, qPrintable(download.out));
        const QString back = path("back.vfd");
        const Run readBack = vez470({"read-back", "--port", display.device(), "--output", back});
        QVERIFY2(readBack.exitCode == 0, qPrintable(readBack.out));

        const QByteArray held = readFile(back);
        // What the display holds must match the made file byte for byte before the texts are
        // decoded.
        QCOMPARE(held, readFile(made));
        QCOMPARE(shownText(held, 1), message1);
        QCOMPARE(shownText(held, 2), message2);
        const Run show = vez470({"show", back});
        // Show gives the decoded welcome message 2 in double quotes.
        QVERIFY2(show.out.contains(QStringLiteral("On the display: \"%1\"").arg(message2)),
                 qPrintable(show.out));
    }

    // Refused with the character and its position; the file is left as it was.
    void textsThatCannotBeShown_data() {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("error");
        // With no character-type in the description, the error names USA/Europe. Positions count
        // characters from 1: in "Pizza 🍕", the pizza sits at position 7.
        QTest::newRow("no type and no pattern")
            << QByteArray(R"({"welcome-message-2": {"text": "Pizza 🍕 7 €"},
                 "user-defined-character-1": {"glyph": "€", "code": "auto"}})")
            << R"(welcome-message-2: "🍕" (U+1F355) at position 7 is not in USA/Europe: )"
               R"(no character type has it and the glyph library has no pattern for it)";
        // In "12 €", the euro sign is at position 4, but all nine slots already hold other glyphs.
        QTest::newRow("nine user-defined characters taken")
            << QByteArray(R"({"welcome-message-1": {"text": "12 €"},
                 "user-defined-character-1": {"glyph": "ä", "code": "auto"},
                 "user-defined-character-2": {"glyph": "ö", "code": "auto"},
                 "user-defined-character-3": {"glyph": "ü", "code": "auto"},
                 "user-defined-character-4": {"glyph": "Ä", "code": "auto"},
                 "user-defined-character-5": {"glyph": "Ö", "code": "auto"},
                 "user-defined-character-6": {"glyph": "Ü", "code": "auto"},
                 "user-defined-character-7": {"glyph": "ß", "code": "auto"},
                 "user-defined-character-8": {"glyph": "£", "code": "auto"},
                 "user-defined-character-9": {"glyph": "¥", "code": "auto"}})")
            << R"(welcome-message-1: "€" (U+20AC) at position 4 is not in USA/Europe: a )"
               R"(user-defined character would show it, but all nine are taken)";
    }
    void textsThatCannotBeShown() {
        QFETCH(QByteArray, description);
        QFETCH(QString, error);
        const QString source = path("bad.json");
        QVERIFY(writeFile(source, description));
        const QString output = path("kept.vfd");
        // The output is pre-filled with 126 bytes of 0x01, so any write, even a partial one, would
        // change it.
        const QByteArray before(126, '\x01');
        QVERIFY(writeFile(output, before));
        const Run run = vez470({"make", source, "--output", output});
        // Exit code 3 marks a refused text, apart from the 1 and 2 the port tests expect.
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        QCOMPARE(readFile(output), before);
    }

    // The library as text and, for scripts, as one JSON object per glyph.
    void glyphsListsTheLibrary() {
        const Run text = vez470({"glyphs"});
        QCOMPARE(text.exitCode, 0);
        // The text listing puts each character beside its U+ code point.
        QVERIFY2(text.out.contains(QStringLiteral("€ U+20AC")), qPrintable(text.out));

        const Run json = vez470({"glyphs", "--json"});
        QCOMPARE(json.exitCode, 0);
        // The JSON array must hold one element per character of the glyph library.
        const QJsonArray glyphs = QJsonDocument::fromJson(json.out.toUtf8()).array();
        QCOMPARE(glyphs.size(), glyphs::libraryCharacters().size());
        for (const QJsonValue& glyph : glyphs) {
            const QJsonObject object = glyph.toObject();
            // QJsonObject returns its keys sorted, so this checks that each glyph has exactly
            // these two keys and no others.
            QCOMPARE(object.keys(), (QStringList{"character", "rows"}));
            QCOMPARE(object["rows"].toArray().size(), 7);
        }
        QJsonObject euro;
        // If the euro sign is missing, euro stays empty and the check below fails.
        for (const QJsonValue& glyph : glyphs) {
            if (glyph["character"] == QStringLiteral("€"))
                euro = glyph.toObject();
        }
        // Rows are strings of '.' and '#', one per pixel row of the 7-row pattern; this is the
        // euro sign's top row.
        QCOMPARE(euro["rows"].toArray().first().toString(), QStringLiteral("..###"));
    }
};

QTEST_GUILESS_MAIN(TestCliShop)
#include "test_cli_shop.moc"
