// Displays as configuration, end to end: show --json, make and --set give the
// settings in words and back, and apply changes a display only where it holds
// other settings, against display emulators on pseudo-terminals.

#include "CliRun.h"
#include "EmulatorProcess.h"

#include <QJsonArray>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using namespace vez::test;

namespace {

const QString CliPath = QStringLiteral(VEZ_CLI_PATH);
const QString EmulatorPath = QStringLiteral(VEZ_EMULATOR_PATH);

constexpr int RecordLength = 126;
constexpr int Message1Offset = 6;

Run vez470(const QStringList& arguments) {
    return runProgram(CliPath, arguments);
}

// GERMANY, a message with a control code, a character in slot 3, reserved bytes.
QByteArray shopRecord() {
    // Zero-filled, so every byte not set below is 0; the reserved byte at offset 4 stays 00, which
    // the wrong-byte display in applyChangesOnlyWhatDiffers is checked against.
    QByteArray record(RecordLength, '\0');
    // Byte 3 holds the character type; value 2 is shown back as GERMANY.
    record[3] = 2;
    // Byte 5 holds the command mode; madeFromADescriptionWithSetAndFrom expects --set
    // command-mode=CD5220 to turn this 1 into 7.
    record[5] = 1;
    // Message 1 fills exactly 20 bytes, space-padded and ending in a newline; show and read-back
    // must give these characters back unchanged.
    record.replace(Message1Offset, 20, QByteArray("HELLO SHOP 12      \n"));
    // The 11 bytes right after message 1, at offsets 26 to 36, end with a byte above the printable
    // range.
    record.replace(Message1Offset + 20, 11, QByteArray("THANK YOU \x85"));
    record.replace(68 + 2 * 6, 6, QByteArray("A\x7E\x09\x09\x09\x7E"));
    // The first and last bytes of the record are set nonzero, so every comparison of whole records
    // also covers both ends.
    record[0] = 0x5A;
    record[125] = char(0xFF);
    return record;
}

// Gives the character type in lower case and leaves most fields out; make then takes those from
// its base record, which is why the factory welcome-message-2 shows up after make.
const char* const ShopDescription =
    "{\"character-type\": \"germany\",\n"
    " \"welcome-message-1\": \"SHOP 12 WELCOME\",\n"
    " \"user-defined-character-1\": {\"code\": \"23\", \"rows\":\n"
    "     [\".#.#.\", \"#####\", \".#.#.\", \"#####\", \".#.#.\", \".....\", \".....\"]}}\n";

} // namespace

class TestCliConfig : public QObject {
    Q_OBJECT

private:
    // Every file a test writes or expects lives in this folder; rows of one data-driven test reuse
    // the same names and overwrite each other.
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A file with content, and its path.
    QString file(const QString& name, const QByteArray& content) const {
        // Aborts the whole run when the file cannot be written, since every later comparison would
        // read stale or absent content.
        const QString filePath = path(name);
        if (!writeFile(filePath, content))
            qFatal("cannot write %s", qPrintable(filePath));
        return filePath;
    }

private slots:
    // Without a usable temporary folder no slot can create its files, so the case fails here
    // first.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // show --json and then make give the same 126 bytes back, for the
    // settings files that the suite keeps.
    void showJsonThenMakeGivesTheFileBack_data() {
        QTest::addColumn<QString>("settingsFile");
        // The shop record is written fresh for this row; the other two rows come from the corpus
        // folder the build names.
        QTest::newRow("shop") << file("shop.vfd", shopRecord());
        const QString corpus = QStringLiteral(VEZ_SETTINGS_FILE_CORPUS);
        QTest::newRow("factory") << corpus + QStringLiteral("/factory");
        QTest::newRow("longer than a record") << corpus + QStringLiteral("/longer");
    }

    void showJsonThenMakeGivesTheFileBack() {
        QFETCH(QString, settingsFile);
        // The JSON that show prints is used verbatim as the description for make, so stderr must
        // stay empty and the exit code 0.
        const Run show = vez470({"show", settingsFile, "--json"});
        QCOMPARE(show.exitCode, 0);
        QCOMPARE(show.err, QString());
        const QString description = file("round-trip.json", show.out.toUtf8());
        const QString made = path("round-trip.vfd");
        // No --from is given, so this also checks that show's JSON names every field; any field it
        // left out would come from the base record and break the comparison.
        const Run make = vez470({"make", description, "--output", made});
        QCOMPARE(make.exitCode, 0);
        // left(RecordLength) is the whole file for 126-byte sources and the first 126 bytes for
        // the longer one.
        QCOMPARE(readFile(made), readFile(settingsFile).left(RecordLength));
    }

    void madeFromADescriptionWithSetAndFrom() {
        const QString description = file("shop.json", ShopDescription);
        const QString made = path("made.vfd");
        // Over the factory record.
        QCOMPARE(vez470({"make", description, "--output", made}).exitCode, 0);
        const QString json = vez470({"show", made, "--json"}).out;
        // The description's lower-case "germany" comes back as "GERMANY"; the whole JSON is
        // printed if the check fails.
        QVERIFY2(json.contains("\"character-type\": \"GERMANY\""), qPrintable(json));
        QVERIFY(json.contains("\"welcome-message-1\": \"SHOP 12 WELCOME\""));
        QVERIFY(json.contains("\"welcome-message-2\": \"**HAVE A NICE DAY AND THANK YOU**\""));
        // The character code is written back as hex text.
        QVERIFY(json.contains("\"code\": \"23\""));

        // Over a settings file, with one-off changes; the last --set of a field wins.
        const Run run =
            vez470({"make", description, "--output", made, "--from", file("base.vfd", shopRecord()),
                    "--set", "welcome-message-1=SHOP 14", "--set", "welcome-message-1-hex=53 34",
                    "--set", "command-mode=CD5220", "--set", "reserved={\"122\":\"07\"}"});
        // The --set options apply in order, so "welcome-message-1-hex=53 34" overrides "SHOP 14";
        // fields the description leaves out come from the --from record here, not from the
        // factory.
        QCOMPARE(run.exitCode, 0);
        QByteArray expected = shopRecord();
        // The description's germany matches the base, so byte 3 stays 2.
        expected[3] = 2;
        expected[5] = 7;
        // Hex 53 34 is "S4"; the rest of the 20-byte line is NUL, not spaces.
        expected.replace(Message1Offset, 20, QByteArray("S4").leftJustified(20, '\0'));
        // The description's character 1, with code 23, lands in slot 1 at offset 68; slot 3 at
        // offset 80 keeps what the base record held.
        expected.replace(68, 6, QByteArray("#\x0A\x1F\x0A\x1F\x0A")); // slot 1
        // The reserved object is keyed by the decimal file offset, and each value is one hex byte.
        expected[122] = 0x07;
        QCOMPARE(readFile(made), expected);

        // A settings file changed by --set alone.
        QCOMPARE(vez470({"make", file("base.vfd", shopRecord()), "--output", made, "--set",
                         "user-defined-character-3=null"})
                     .exitCode,
                 0);
        // Setting user-defined-character-3 to null zeroes its six bytes at 80 and leaves every
        // other byte of the source as it was.
        expected = shopRecord();
        expected.replace(68 + 2 * 6, 6, QByteArray(6, '\0'));
        QCOMPARE(readFile(made), expected);
    }

    // Each fault names its field, exits with 3 and leaves the output file as it was.
    void badDescriptionsNameTheirField_data() {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QString>("error");

        // Rows added through this lambda pass no --set; the --set rows at the end add their own
        // lists.
        const auto row = [](const char* name, const char* description, const char* error) {
            QTest::newRow(name) << QByteArray(description) << QStringList{} << QString(error);
        };
        // Truncated JSON.
        row("not JSON", "{\"character-type\": ", "it is not JSON");
        row("not an object", "[]", "a settings description is a JSON object");
        row("unknown field", "{\"welcome-mesage-1\": \"A\"}",
            "welcome-mesage-1: no such field in a settings description");
        row("unknown entry", "{\"character-type\": \"GERMAN\"}",
            "character-type: \"GERMAN\" is no entry of its list; give one of USA/Europe, FRANCE");
        // The expected text holds "%1 %3" literally, so the value must reach the message without
        // being treated as placeholders.
        row("entry that looks like a placeholder", "{\"command-mode\": \"%1 %3\"}",
            "command-mode: \"%1 %3\" is no entry of its list; give one of VEZ-470, EPSON");
        // A field may also be given by its position in its list; position 3 is past this list's
        // end.
        row("position past the list", "{\"passthru-mode\": 3}",
            "passthru-mode: 3 is no entry of its list");
        // 25 characters against the 20 that welcome-message-1 holds.
        row("message longer than its line",
            "{\"welcome-message-1\": \"THIS TEXT IS FAR TOO LONG\"}",
            "welcome-message-1: it holds 25 characters, but its line holds 20");
        // The temporary QByteArray lives until the end of the full expression, and row copies its
        // bytes into its own QByteArray first; 41 'A's exceed the 40 of message 2's two lines.
        row("message longer than its lines",
            QByteArray("{\"welcome-message-2\": \"")
                .append(QByteArray(41, 'A'))
                .append("\"}")
                .constData(),
            "welcome-message-2: it holds 41 characters, but its two lines hold 40");
        // Positions count from 1: P R I C E, space, 5, space puts the euro sign at position 9.
        row("character outside the set", "{\"welcome-message-1\": \"PRICE 5 \u20AC\"}",
            "welcome-message-1: the character \"\u20AC\" (U+20AC) at position 9 is not in the "
            "message character set");
        row("message as bad hex", "{\"welcome-message-2-hex\": \"41 4G\"}",
            "welcome-message-2-hex: \"41 4G\" is not hex");
        // When both forms of one message are given, the error names the hex form.
        row("message in both forms",
            "{\"welcome-message-1\": \"A\", \"welcome-message-1-hex\": \"41\"}",
            "welcome-message-1-hex: give either welcome-message-1 or welcome-message-1-hex");
        // Codes must lie from 20 to 7E hex, inclusive; 1F is one below that range.
        row("code below 20",
            "{\"user-defined-character-4\": {\"code\": \"1F\", \"rows\": [\".....\", \".....\", "
            "\".....\", \".....\", \".....\", \".....\", \".....\"]}}",
            "user-defined-character-4.code: 1F is outside 20 to 7E");
        // The lower-case hex "7f" is accepted as hex and reported in upper case as 7F.
        row("code above 7E",
            "{\"user-defined-character-4\": {\"code\": \"7f\", \"rows\": [\".....\", \".....\", "
            "\".....\", \".....\", \".....\", \".....\", \".....\"]}}",
            "user-defined-character-4.code: 7F is outside 20 to 7E");
        row("code not hex",
            "{\"user-defined-character-4\": {\"code\": \"A!\", \"rows\": [\".....\", \".....\", "
            "\".....\", \".....\", \".....\", \".....\", \".....\"]}}",
            "user-defined-character-4.code: \"A!\" is not hex");
        // Rows are numbered from 1; the third row holds an "o", which is neither "." nor "#".
        row("malformed dot row",
            "{\"user-defined-character-9\": {\"code\": \"41\", \"rows\": [\".....\", \".....\", "
            "\"..o..\", \".....\", \".....\", \".....\", \".....\"]}}",
            "user-defined-character-9.rows: row 3, \"..o..\", is not five of \"#\"");
        row("six rows",
            "{\"user-defined-character-9\": {\"code\": \"41\", \"rows\": [\".....\", \".....\", "
            "\".....\", \".....\", \".....\", \".....\"]}}",
            "user-defined-character-9.rows: wants seven rows");
        row("no rows", "{\"user-defined-character-2\": {\"code\": \"41\"}}",
            "user-defined-character-2.rows: missing");
        // Offset 6 is where message 1 starts, so it is no reserved byte.
        row("offset of no reserved byte", "{\"reserved\": {\"6\": \"01\"}}",
            "reserved.6: no reserved byte has this file offset");

        // --set errors begin with "--set" and the field; "SHOP 12 WELCOME TO ALL" has 22
        // characters.
        QTest::newRow("--set too long")
            << QByteArray("{}") << QStringList{"welcome-message-1=SHOP 12 WELCOME TO ALL"}
            << "--set welcome-message-1: it holds 22 characters, but its line holds 20";
        QTest::newRow("--set unknown entry") << QByteArray("{}") << QStringList{"command-mode=ESC"}
                                             << "--set command-mode: \"ESC\" is no entry";
        QTest::newRow("--set unknown field")
            << QByteArray("{}") << QStringList{"colour=green"} << "--set colour: no such field";
        // The text after "=" for a character field is read as JSON; an unquoted key is not JSON.
        QTest::newRow("--set character not JSON")
            << QByteArray("{}") << QStringList{"user-defined-character-1={code: 41}"}
            << "--set user-defined-character-1: the value {code: 41} is not JSON";
    }

    void badDescriptionsNameTheirField() {
        QFETCH(QByteArray, description);
        QFETCH(QStringList, sets);
        QFETCH(QString, error);
        const QString output = file("kept.vfd", shopRecord());
        QStringList arguments{"make", file("bad.json", description), "--output", output};
        // Each --set follows the output option, in list order.
        for (const QString& set : sets)
            arguments << "--set" << set;

        const Run run = vez470(arguments);
        // Exit code 3 marks a refused description.
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.out, QString());
        // The error is exactly one line, prefixed with the program name.
        QVERIFY2(run.err.startsWith(QStringLiteral("vez470: ")) && run.err.count(u'\n') == 1,
                 qPrintable(run.err));
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        QCOMPARE(readFile(output), shopRecord());
    }

    // A display that holds the settings gets only the read request; one that
    // holds others is downloaded and verified; one that stores a wrong byte
    // and a silent one fail, each in its own words.
    void applyChangesOnlyWhatDiffers() {
        const QString source = file("apply.vfd", shopRecord());
        const QString holds = file("holds.bin", shopRecord());
        const QString factory = path("factory.bin");
        QFile::remove(factory);
        std::vector<std::unique_ptr<EmulatorProcess>> displays;
        // The order fixes the indices used below: 0 already holds the source, 1 holds the factory
        // settings, 2 stores byte 4 wrongly, and 3 never answers.
        for (const QStringList& arguments :
             {QStringList{"--record", holds}, QStringList{"--record", factory},
              QStringList{"--store-changed", "4"}, QStringList{"--silent"}}) {
            // The vector owns each emulator, so all four keep running until the test returns.
            displays.push_back(std::make_unique<EmulatorProcess>(EmulatorPath, arguments));
            // An empty device name means the emulator gave no pseudo-terminal.
            QVERIFY(!displays.back()->device().isEmpty());
        }
        // One apply run serves every port; --json gives one JSON object per line for each port.
        QStringList arguments{"apply", source, "--json"};
        for (const auto& display : displays)
            arguments << "--port" << display->device();

        const Run run = vez470(arguments);
        // Exit 1, as the wrong-byte display and the silent display fail.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QString());
        // Keyed by port, so the checks below do not depend on the order of the lines.
        QMap<QString, QJsonObject> byPort;
        for (const QJsonObject& object : jsonLines(run.out))
            byPort.insert(object["port"].toString(), object);
        QCOMPARE(byPort.size(), 4);

        const QJsonObject unchanged = byPort[displays[0]->device()];
        QCOMPARE(unchanged["outcome"].toString(), QStringLiteral("unchanged"));
        // toBool(true) makes an absent key read as true, so the check fails unless the key is
        // present and false.
        QCOMPARE(unchanged["changed"].toBool(true), false);
        QCOMPARE(unchanged["downloaded"].toBool(true), false);
        QVERIFY(unchanged["changes"].toArray().isEmpty());
        // Display 0 logs the read request only: no download within 300 ms, and a log of exactly
        // one entry.
        QVERIFY(displays[0]->waitForLog(QStringLiteral("read-back: sent 127 bytes")));
        QVERIFY(!displays[0]->waitForLog(QStringLiteral("download"), 300));
        QCOMPARE(displays[0]->log().size(), 1);

        const QJsonObject changed = byPort[displays[1]->device()];
        QCOMPARE(changed["outcome"].toString(), QStringLiteral("changed"));
        QCOMPARE(changed["changed"].toBool(), true);
        QVERIFY2(changed["message"].toString().startsWith(
                     "Download O.K ! Please restart ! Upload O.K! The display holds the file's 126 "
                     "bytes exactly. Changed: character-type, welcome-message-1, "
                     "welcome-message-2, user-defined-character-3, reserved."),
                 qPrintable(changed["message"].toString()));
        // Changes come in field order: character-type is at 0, so welcome-message-1 is at 1.
        const QJsonObject change = changed["changes"].toArray().at(1).toObject();
        QCOMPARE(change["field"].toString(), QStringLiteral("welcome-message-1"));
        // The factory message is 20 characters, ending in a space.
        QCOMPARE(change["before"].toString(), QStringLiteral("VFD DISPLAY VEZ-470 "));
        QCOMPARE(change["after"].toString(), QStringLiteral("HELLO SHOP 12      \n"));
        QCOMPARE(changed["settings"].toObject()["character-type"].toString(),
                 QStringLiteral("GERMANY"));
        // The emulator wrote what it accepted to its record file, and that file now equals the
        // source.
        QCOMPARE(readFile(factory), shopRecord());
        QVERIFY(displays[1]->waitForLog(QStringLiteral("download accepted")));

        // --store-changed 4 makes the emulator hold a different byte at offset 4, so the read-back
        // after download differs from the file there.
        const QJsonObject wrongByte = byPort[displays[2]->device()];
        QCOMPARE(wrongByte["outcome"].toString(), QStringLiteral("different"));
        QCOMPARE(wrongByte["changed"].toBool(), true);
        QCOMPARE(wrongByte["differences"].toArray().at(0).toObject()["text"].toString(),
                 QStringLiteral("reserved byte at file offset 4: file 00, display 01"));

        const QJsonObject silent = byPort[displays[3]->device()];
        QCOMPARE(silent["outcome"].toString(), QStringLiteral("no-answer"));
        QCOMPARE(silent["changed"].toBool(true), false);
        // A port that never answers reports the device followed by " can't be open !!".
        QCOMPARE(silent["message"].toString(), displays[3]->device() + " can't be open !!");

        // Now all that answer hold the settings; the second display is left alone.
        const Run again = vez470(
            {"apply", source, "--port", displays[0]->device(), "--port", displays[1]->device()});
        QCOMPARE(again.exitCode, 0);
        QVERIFY2(again.out.contains(displays[1]->device() + ": unchanged: "),
                 qPrintable(again.out));
        // The summary line counts the unchanged ports.
        QVERIFY2(again.out.contains("Unchanged: 2 ports ("), qPrintable(again.out));

        // read-back --json says what a display holds in the same words.
        const QList<QJsonObject> readBack =
            jsonLines(vez470({"read-back", "--port", displays[1]->device(), "--json"}).out);
        QCOMPARE(readBack.size(), 1);
        QCOMPARE(readBack[0]["settings"].toObject()["welcome-message-1"].toString(),
                 QStringLiteral("HELLO SHOP 12      \n"));
    }

    // --check reads and tells what would change, field by field with --diff,
    // and sends nothing.
    void applyCheckSendsNothing() {
        const QString held = path("check.bin");
        QFile::remove(held);
        EmulatorProcess display(EmulatorPath, {"--record", held});
        QVERIFY(!display.device().isEmpty());
        const QString description = file("check.json", ShopDescription);

        // --check only reads; --diff adds the before -> after lines, and the --set adds
        // welcome-message-2 as a fourth change.
        const Run run = vez470({"apply", description, "--port", display.device(), "--check",
                                "--diff", "--set", "welcome-message-2=THANK YOU"});
        QCOMPARE(run.exitCode, 1);
        // Each expected line must appear whole, ended by a newline; on failure the whole output is
        // printed.
        for (const QString& line :
             {display.device() + ": would change: Upload O.K! The display holds other settings; "
                                 "apply would change character-type, welcome-message-1, "
                                 "welcome-message-2, user-defined-character-1. Nothing was sent.",
              QStringLiteral("Would change: 1 port (%1).").arg(display.device()),
              QStringLiteral("What apply would change on %1 (before -> after):")
                  .arg(display.device()),
              QStringLiteral("  character-type: \"USA/Europe (Default)\" -> \"GERMANY\""),
              QStringLiteral("  welcome-message-2: \"**HAVE A NICE DAY AND THANK YOU**\" -> "
                             "\"THANK YOU\""),
              QStringLiteral("  user-defined-character-1: null -> {\"code\":\"23\",\"rows\":"
                             "[\".#.#.\",\"#####\",\".#.#.\",\"#####\",\".#.#.\",\".....\","
                             "\".....\"]}")})
            QVERIFY2(run.out.contains(line + u'\n'), qPrintable(line + "\nnot in:\n" + run.out));
        // Only the read request reached the display: no download within 300 ms, and no record file
        // written.
        QVERIFY(display.waitForLog(QStringLiteral("read-back: sent 127 bytes")));
        QVERIFY(!display.waitForLog(QStringLiteral("download"), 300));
        QVERIFY(!QFile::exists(held));

        const QList<QJsonObject> json = jsonLines(
            vez470({"apply", description, "--port", display.device(), "--check", "--json"}).out);
        QCOMPARE(json.size(), 1);
        QCOMPARE(json[0]["outcome"].toString(), QStringLiteral("would-change"));
        QCOMPARE(json[0]["changed"].toBool(), true);
        // toBool(true) makes an absent key fail the check.
        QCOMPARE(json[0]["downloaded"].toBool(true), false);
        QCOMPARE(json[0]["changes"].toArray().size(), 3);
        // The second check also sends no download.
        QVERIFY(!display.waitForLog(QStringLiteral("download"), 300));
    }
};

// Runs the slots without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCliConfig)
#include "test_cli_config.moc"
