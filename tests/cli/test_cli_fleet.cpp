// What an administrator of many tills needs beside apply, end to end against
// display emulators: the line rate found by --line auto, messages that say
// plainly what happened, --merge, --backup, the facts of "info", and sources
// that are refused before anything is sent or written.

#include "CliRun.h"
#include "EmulatorProcess.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace vez::test;

namespace {

const QString CliPath = QStringLiteral(VEZ_CLI_PATH);
const QString EmulatorPath = QStringLiteral(VEZ_EMULATOR_PATH);

constexpr int RecordLength = 126;
constexpr int Message1Offset = 6;

Run vez470(const QStringList& arguments) {
    return runProgram(CliPath, arguments);
}

// Yields an empty object unless stdout holds exactly one JSON line, so any lookup on it then fails
// the comparison that uses it.
QJsonObject onlyLine(const Run& run) {
    const QList<QJsonObject> lines = jsonLines(run.out);
    return lines.size() == 1 ? lines.first() : QJsonObject();
}

} // namespace

// Each slot starts its own emulators and runs the CLI as a separate process; all files share
// m_dir.
class TestCliFleet : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString file(const QString& name, const QByteArray& content) const {
        const QString filePath = path(name);
        if (!writeFile(filePath, content))
            qFatal("cannot write %s", qPrintable(filePath));
        return filePath;
    }

    // A settings file made from a description.
    QString made(const QString& name, const QByteArray& description) const {
        // Writes name.json and makes name.vfd from it; a failed make aborts the run with make's
        // stderr.
        const QString source = file(name + QStringLiteral(".json"), description);
        const QString output = path(name + QStringLiteral(".vfd"));
        const Run run = vez470({"make", source, "--output", output});
        if (run.exitCode != 0)
            qFatal("make failed: %s", qPrintable(run.err));
        return output;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // A description switched the display to 19200 baud and it was restarted:
    // at the default rate it does not answer, and says so plainly; --line auto
    // finds it there, and the same description converges.
    void lineAutoFindsTheDisplaysRate() {
        // The rate is given as line-settings text.
        const QByteArray description = "{\"display-baud-rate\": \"19200,n,8,1\"}";
        const QString held = made(QStringLiteral("fast"), description);
        // The emulator listens at 19200 and holds the record made from the same description, as a
        // display that took it and was restarted would.
        EmulatorProcess display(EmulatorPath, {"--rate", "19200", "--record", held});
        QVERIFY(!display.device().isEmpty());
        const QString source = file(QStringLiteral("fast-again.json"), description);

        // Without --line the CLI tries only 9600,n,8,1, so the display does not answer and the
        // exit code is 1.
        const Run given = vez470({"apply", source, "--port", display.device(), "--json"});
        QCOMPARE(given.exitCode, 1);
        const QJsonObject silent = onlyLine(given);
        QCOMPARE(silent["outcome"].toString(), QStringLiteral("no-answer"));
        QCOMPARE(silent["line-settings"].toString(), QStringLiteral("9600,n,8,1"));
        // The explanation names the device twice, once in the window's words and once in the
        // suggested find command.
        QCOMPARE(silent["explanation"].toString(),
                 QStringLiteral("The port opened, but no display answered the read request at "
                                "9600,n,8,1 within 2 s. A display set to another line rate does "
                                "not understand this one: try --line auto. %1 can't be open !! "
                                "\"vez470 find --port %1\" also tries the display's other line "
                                "rate.")
                     .arg(display.device()));

        const Run found =
            vez470({"apply", source, "--port", display.device(), "--line", "auto", "--json"});
        // The captured stdout and stderr are printed if the exit code is not 0.
        QVERIFY2(found.exitCode == 0, qPrintable(found.out + found.err));
        // The display holds what the same description makes, so nothing changes at the rate that
        // was found.
        const QJsonObject unchanged = onlyLine(found);
        QCOMPARE(unchanged["outcome"].toString(), QStringLiteral("unchanged"));
        QCOMPARE(unchanged["line-settings"].toString(), QStringLiteral("19200,n,8,1"));
        QVERIFY2(unchanged["explanation"].toString().startsWith(
                     "The display answered at 19200,n,8,1. Upload O.K!"),
                 qPrintable(unchanged["explanation"].toString()));

        // "AUTO" in upper case is accepted like "auto"; the text output has the form "<device>:
        // ok: <explanation>".
        const Run text = vez470({"read-back", "--port", display.device(), "--line", "AUTO"});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.contains(display.device() +
                                   ": ok: The display answered at 19200,n,8,1. Upload O.K!"),
                 qPrintable(text.out));
    }

    // Each failure's line begins with what happened in plain words; the
    // window's words follow as they are.
    void failuresSayFirstWhatHappened_data() {
        // emulator holds the emulator's options, command the CLI command to run, options what
        // follows the port, plain the expected opening words, and window the words that follow
        // them.
        QTest::addColumn<QStringList>("emulator");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("window");
        // Starts and ends with a space, so plain + other + window read as sentences joined by
        // single spaces.
        const QString other =
            " A display set to another line rate does not understand this one: try --line auto. ";
        QTest::newRow("silent, download")
            << QStringList{"--silent"} << "download" << QStringList{}
            << "The port opened, but no display answered the download's request at 9600,n,8,1 "
               "within 2 s." +
                   other
            << "Download Fail ! Please retry again !";
        QTest::newRow("wrong answer")
            << QStringList{"--wrong-answer"} << "download" << QStringList{}
            << "The port opened and something answered the download's request at 9600,n,8,1, but "
               "not as the display does: the settings were not sent." +
                   other
            << "IRC check error ! Please retry again !";
        // --short 27 makes the reply too short for a record.
        QTest::newRow("short reply")
            << QStringList{"--short", "27"} << "verify" << QStringList{}
            << "The port opened, but the reply to the read request at 9600,n,8,1 was too short "
               "for a settings record; nothing was changed." +
                   other
            << "Receive Check bit Error !!";
        QTest::newRow("wrong marker")
            << QStringList{"--wrong-marker"} << "apply" << QStringList{}
            << "The port opened, but the reply to the read request at 9600,n,8,1 did not begin "
               "as a settings record does; nothing was changed." +
                   other
            << "Receive Check bit Error !!";
        // With --line auto both rates are tried; the window part then lists each rate and its
        // result.
        QTest::newRow("silent, every rate")
            << QStringList{"--silent"} << "apply" << QStringList{"--line", "auto"}
            << "The port opened, but no display answered at any of its line rates. "
            << "At 9600,n,8,1 no answer; at 19200,n,8,1 no answer. Check that the display is "
               "connected, switched on and on this port.";
    }

    void failuresSayFirstWhatHappened() {
        QFETCH(QStringList, emulator);
        QFETCH(QString, command);
        QFETCH(QStringList, options);
        QFETCH(QString, plain);
        QFETCH(QString, window);
        EmulatorProcess display(EmulatorPath, emulator);
        QVERIFY(!display.device().isEmpty());
        // A 126-byte record of ones; each command accepts it, so the failure comes only from the
        // port.
        const QString settings = file(QStringLiteral("failures.vfd"), QByteArray(RecordLength, 1));
        const Run run =
            vez470(QStringList{command, settings, "--port", display.device()} + options);
        QCOMPARE(run.exitCode, 1);
        // Only the first line of stdout is checked.
        const QString line = run.out.section(u'\n', 0, 0);
        // The line is device, ": FAILED: ", the plain words, then the window's words as they are.
        QVERIFY2(line.startsWith(display.device() + ": FAILED: " + plain + window),
                 qPrintable(line));
    }

    // --merge lays the description over what the display holds; without it
    // the fields left out go back to the factory settings.
    void mergeKeepsWhatTheDisplayHolds() {
        const QString held = made(QStringLiteral("own"), "{\"welcome-message-1\": \"KEEP ME\"}");
        EmulatorProcess display(EmulatorPath, {"--record", held});
        QVERIFY(!display.device().isEmpty());
        const QString source = file(QStringLiteral("france.json"), "{\"character-type\": 1}");

        // Without --merge, the held welcome message goes back to factory, so the check finds two
        // changes.
        const Run whole =
            vez470({"apply", source, "--port", display.device(), "--check", "--json"});
        QCOMPARE(whole.exitCode, 1);
        QCOMPARE(onlyLine(whole)["changes"].toArray().size(), 2);

        // With --merge only the two given fields change; KEEP ME stays in message 1.
        const Run merged = vez470({"apply", source, "--port", display.device(), "--merge", "--set",
                                   "passthru-mode=1", "--json"});
        QCOMPARE(merged.exitCode, 0);
        const QJsonObject line = onlyLine(merged);
        QCOMPARE(line["outcome"].toString(), QStringLiteral("changed"));
        QStringList fields;
        for (const QJsonValue change : line["changes"].toArray())
            fields.append(change.toObject()["field"].toString());
        QCOMPARE(fields, (QStringList{"character-type", "passthru-mode"}));
        const QByteArray stored = readFile(held);
        QCOMPARE(stored.mid(Message1Offset, 7), QByteArray("KEEP ME"));
        QCOMPARE(int(stored[3]), 1);

        // --merge with a settings file as source exits 2, and the error names --merge.
        const Run fromFile = vez470({"apply", held, "--port", display.device(), "--merge"});
        QCOMPARE(fromFile.exitCode, 2);
        QVERIFY2(fromFile.err.contains("--merge"), qPrintable(fromFile.err));
    }

    // What a display held before apply changed it is kept, named after the
    // port and the time, and applying that file puts it back; a display that
    // holds the settings already, or --check, keeps nothing.
    void backupKeepsWhatTheDisplayHeld() {
        const QString held = made(QStringLiteral("before"), "{\"welcome-message-1\": \"OLD\"}");
        const QByteArray before = readFile(held);
        EmulatorProcess display(EmulatorPath, {"--record", held});
        QVERIFY(!display.device().isEmpty());
        // Three folder levels that do not exist yet; apply must create them itself.
        const QString backups = path(QStringLiteral("backups/of/tills"));
        const QString source = file(QStringLiteral("new.json"), "{\"welcome-message-1\": \"NEW\"}");

        // --check never takes a backup, and the folder is not created.
        const Run checked =
            vez470({"apply", source, "--port", display.device(), "--check", "--backup", backups});
        QCOMPARE(checked.exitCode, 1);
        QVERIFY(!QFileInfo::exists(backups));

        const Run changed =
            vez470({"apply", source, "--port", display.device(), "--backup", backups, "--json"});
        QCOMPARE(changed.exitCode, 0);
        // The backup name is pts-, a number, a time stamp of eight digits, T, six digits and Z,
        // and the suffix .vfd.
        const QString kept = onlyLine(changed)["backup-file"].toString();
        QVERIFY2(QRegularExpression(QStringLiteral("/backups/of/tills/pts-[0-9]+-[0-9]{8}T[0-9]{6}Z"
                                                   "\\.vfd$"))
                     .match(kept)
                     .hasMatch(),
                 qPrintable(kept));
        // The backup holds exactly the bytes the display held before.
        QCOMPARE(readFile(kept), before);
        QVERIFY(onlyLine(changed)["message"].toString().contains(
            QStringLiteral("What it held before is kept in \"%1\"").arg(kept)));

        // Nothing changes this time, so no backup-file key appears and the folder still holds one
        // file.
        const Run again =
            vez470({"apply", source, "--port", display.device(), "--backup", backups, "--json"});
        QCOMPARE(onlyLine(again)["outcome"].toString(), QStringLiteral("unchanged"));
        QVERIFY(!onlyLine(again).contains("backup-file"));
        QCOMPARE(QDir(backups).entryList(QDir::Files).size(), 1);

        // Applying the backup puts the old record back into the emulator's file.
        QCOMPARE(vez470({"apply", kept, "--port", display.device()}).exitCode, 0);
        QCOMPARE(readFile(held), before);
    }

    // A folder that cannot take backups is refused before anything is sent.
    void backupFolderIsCheckedFirst() {
        // An emulator with default options; it must never see a request.
        EmulatorProcess display(EmulatorPath);
        QVERIFY(!display.device().isEmpty());
        const QString notAFolder = file(QStringLiteral("plain-file"), "x");
        const QString source = file(QStringLiteral("any.json"), "{}");
        const Run run =
            vez470({"apply", source, "--port", display.device(), "--backup", notAFolder});
        // Exit 3; the plain file is refused as a folder, and no read-back reaches the display
        // within 300 ms.
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.err.contains("it is no folder"), qPrintable(run.err));
        QVERIFY(!display.waitForLog(QStringLiteral("read-back"), 300));
    }

    // info tells for each port whether a display answers, at which rate,
    // what it holds as a description that apply takes back, and the port.
    void infoTellsWhatEachPortHolds() {
        // display-baud-rate given by position 1, which the 19200 emulator matches; reserved byte
        // 122 is set to 5A so that info must report reserved bytes too.
        const QString held = made(QStringLiteral("facts"), "{\"display-baud-rate\": 1, "
                                                           "\"welcome-message-1\": \"TILL 7\", "
                                                           "\"reserved\": {\"122\": \"5A\"}}");
        EmulatorProcess fast(EmulatorPath, {"--rate", "19200", "--record", held});
        EmulatorProcess silent(EmulatorPath, {"--silent"});
        // other.bin does not exist yet; the emulator writes to it what apply sends.
        EmulatorProcess other(EmulatorPath, {"--record", path(QStringLiteral("other.bin"))});
        QVERIFY(!fast.device().isEmpty() && !silent.device().isEmpty() &&
                !other.device().isEmpty());

        // info is asked about two ports only; the silent one has no display, so the exit code is
        // 1.
        const Run run =
            vez470({"info", "--port", fast.device(), "--port", silent.device(), "--json"});
        QCOMPARE(run.exitCode, 1);
        QMap<QString, QJsonObject> byPort;
        for (const QJsonObject& object : jsonLines(run.out))
            byPort.insert(object["port"].toString(), object);
        const QJsonObject found = byPort[fast.device()];
        QCOMPARE(found["found"].toBool(), true);
        QCOMPARE(found["line-settings"].toString(), QStringLiteral("19200,n,8,1"));
        // Only the start is checked, since the message fills its whole line.
        QVERIFY(found["welcome-message-1"].toString().startsWith(QStringLiteral("TILL 7")));
        QCOMPARE(found["settings"].toObject()["reserved"].toObject()["122"].toString(),
                 QStringLiteral("5A"));
        QCOMPARE(found["identity"].toObject()["device"].toString(), fast.device());
        // identity names the device; by-id is null for these emulator ports.
        QVERIFY(found["identity"].toObject()["by-id"].isNull());
        QCOMPARE(byPort[silent.device()]["found"].toBool(true), false);
        QCOMPARE(byPort[silent.device()]["outcome"].toString(), QStringLiteral("no-display"));

        // What it holds, applied to another display, gives the same bytes.
        const QString captured =
            file(QStringLiteral("captured.json"),
                 QJsonDocument(found["settings"].toObject()).toJson(QJsonDocument::Compact));
        QCOMPARE(vez470({"apply", captured, "--port", other.device()}).exitCode, 0);
        QCOMPARE(readFile(path(QStringLiteral("other.bin"))), readFile(held));

        // With only the port that answers, the text form exits 0.
        const Run text = vez470({"info", "--port", fast.device()});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.contains("found: a display at 19200,n,8,1"), qPrintable(text.out));
        QVERIFY2(text.out.contains("Welcome message 1") && text.out.contains("\"TILL 7"),
                 qPrintable(text.out));

        // find writes the same keys, and its earlier ones beside them.
        const QJsonObject find = onlyLine(vez470({"find", "--port", fast.device(), "--json"}));
        QCOMPARE(find["line-settings"].toString(), QStringLiteral("19200,n,8,1"));
        QCOMPARE(find["lineSettings"].toString(), QStringLiteral("19200,n,8,1"));
        QCOMPARE(find["welcome-message-1"], find["welcomeMessage1"]);
        // The second attempt is the one at 19200,n,8,1.
        const QJsonObject attempt = find["attempts"].toArray().at(1).toObject();
        QCOMPARE(attempt["line-settings"].toString(), QStringLiteral("19200,n,8,1"));
        QCOMPARE(attempt["lineSettings"], attempt["line-settings"]);
    }

    // Sources that make and apply cannot use are refused, naming what is
    // wrong, before anything is written or sent.
    void refusedSources_data() {
        // The names SOURCE, BASE, TWICE and OUTPUT are replaced by real paths in both the
        // arguments and the expected error.
        QTest::addColumn<QStringList>("arguments"); // SOURCE, OUTPUT and BASE stand for files
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::newRow("make onto its description")
            << QStringList{"make", "SOURCE", "--output", "SOURCE"} << 3
            << "vez470: cannot save to \"SOURCE\": make reads its settings from there; give "
               "another name.";
        QTest::newRow("make onto its base")
            << QStringList{"make", "SOURCE", "--from", "BASE", "--output", "BASE"} << 3
            << "vez470: cannot save to \"BASE\": make reads its settings from there";
        QTest::newRow("make onto its settings file")
            << QStringList{"make", "BASE", "--output", "BASE", "--set", "character-type=1"} << 3
            << "vez470: cannot save to \"BASE\": make reads";
        // A dotted name such as reserved.122 is no field for --set, even over a settings file.
        QTest::newRow("a --set of no field, over a file")
            << QStringList{"make", "BASE", "--set", "reserved.122=00", "--output", "OUTPUT"} << 3
            << "vez470: --set reserved.122: no such field in a settings description";
        // The same key twice inside a --set value is refused.
        QTest::newRow("a --set with a key twice")
            << QStringList{"make",     "SOURCE",
                           "--set",    "reserved={\"122\": \"01\", \"122\": \"02\"}",
                           "--output", "OUTPUT"}
            << 3 << "vez470: --set reserved.122: given twice; give each field once.";
        // TWICE gives user-defined-character-1's code twice in the file itself.
        QTest::newRow("a field twice")
            << QStringList{"make", "TWICE", "--output", "OUTPUT"} << 3
            << "vez470: cannot use the settings description \"TWICE\": "
               "user-defined-character-1.code: given twice; give each field once.";
    }

    void refusedSources() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        const QByteArray description = "{\"welcome-message-1\": \"SHOP\"}";
        // SOURCE, BASE and TWICE are written for each row; OUTPUT is only a path and must never
        // come into being.
        const QMap<QString, QString> files = {
            {"SOURCE", file(QStringLiteral("source.json"), description)},
            {"BASE", file(QStringLiteral("base.vfd"), QByteArray(RecordLength, 0))},
            {"TWICE", file(QStringLiteral("twice.json"),
                           "{\"user-defined-character-1\": {\"code\": \"41\", \"code\": \"42\", "
                           "\"rows\": []}}")},
            {"OUTPUT", path(QStringLiteral("refused-output.vfd"))},
        };
        // Arguments that are no placeholder name stay as they are, through the default of value().
        for (QString& argument : arguments)
            argument = files.value(argument, argument);
        // Paths in the error are written with the platform's separators.
        for (auto it = files.begin(); it != files.end(); ++it)
            error.replace(it.key(), QDir::toNativeSeparators(it.value()));

        const Run run = vez470(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // Only the start of stderr is compared, so a row may give just the opening words of the
        // message.
        QVERIFY2(run.err.startsWith(error), qPrintable(run.err));
        // Neither input file has changed, and no output was written.
        QCOMPARE(readFile(files["SOURCE"]), description);
        QCOMPARE(readFile(files["BASE"]), QByteArray(RecordLength, 0));
        QVERIFY(!QFileInfo::exists(files["OUTPUT"]));
    }
};

// Runs the slots without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCliFleet)
#include "test_cli_fleet.moc"
