// vez470 end to end: the program itself, run as a user runs it, against display
// emulators on pseudo-terminals.

#include "CliRun.h"
#include "EmulatorProcess.h"
#include "TerminalRate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Paths of the command-line program and of the display emulator, both supplied at build time
// through macros.
const QString CliPath = QStringLiteral(VEZ_CLI_PATH);
const QString EmulatorPath = QStringLiteral(VEZ_EMULATOR_PATH);

// Size of a settings file in bytes. A display's read-back reply is 127 bytes, as the emulator log
// and the find messages below expect.
constexpr int RecordLength = 126;
// File offsets of fields that the tests change.
constexpr int CharacterTypeOffset = 3;
constexpr int Message1Offset = 6;
// Evaluates to 80. sampleRecord puts six bytes there, and a change two bytes further in is
// reported as user-defined character 3, column 2.
constexpr int Slot3Offset = 68 + 2 * 6;

using namespace vez::test;

// Runs the command-line program with the test's own environment and the 20-second limit of
// runProgram.
Run vez470(const QStringList& arguments) {
    return runProgram(CliPath, arguments);
}

// Starts an emulator with the arguments of each case: the arguments of a find
// that tries them all, none when one did not start.
template <typename Cases>
QStringList startForFind(const Cases& cases,
                         std::vector<std::unique_ptr<EmulatorProcess>>& devices) {
    // Ports are added in the order of the cases, so devices[i] and the i-th --port belong to
    // cases[i]. The emulators live as long as the caller's vector.
    QStringList arguments{"find"};
    for (const auto& device : cases) {
        devices.push_back(
            std::make_unique<EmulatorProcess>(EmulatorPath, device.emulatorArguments));
        // An emulator that got no device makes the whole list empty. The callers check for that
        // before running find.
        if (devices.back()->device().isEmpty())
            return {};
        arguments << "--port" << devices.back()->device();
    }
    return arguments;
}

// The factory choices, both messages and a character in slot 3, reserved bytes set.
QByteArray sampleRecord() {
    // Starts from 126 zero bytes, so every field that is not set below stays zero.
    QByteArray record(RecordLength, '\0');
    record[1] = 0;  // display baud rate
    record[3] = 2;  // character type GERMANY
    record[5] = 1;  // command mode
    record[67] = 0; // passthru mode
    // Message 1 takes its full 20 bytes and ends in a line feed, which show prints as a line-feed
    // symbol.
    record.replace(Message1Offset, 20, QByteArray("HELLO SHOP 12      \n"));
    // Message 2 starts right after message 1, at offset 26, and fills 11 of its 20 bytes; show
    // lists the other 9 as 00.
    record.replace(Message1Offset + 20, 11, QByteArray("THANK YOU \x85"));
    record.replace(Slot3Offset, 6, QByteArray("A\x7E\x09\x09\x09\x7E"));
    // Bytes 0 and 125 belong to no field the tests name. show lists them as reserved bytes that
    // are not zero.
    record[0] = 0x5A;
    record[125] = char(0xFF);
    return record;
}

} // namespace

// Each test starts emulators that expose a pseudo-terminal device and runs the real program
// against those devices.
class TestCli : public QObject {
    Q_OBJECT

private:
    // One folder for the whole run; the tests' records and saved files go into it.
    QTemporaryDir m_dir;
    // Written once by initTestCase and only read afterwards, so every test starts from the same
    // record.
    QString m_file; // sampleRecord()

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Stops the whole run early if the temporary folder could not be created.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_file = path(QStringLiteral("shop.vfd"));
        QVERIFY(writeFile(m_file, sampleRecord()));
    }

    // The display ends up holding the file byte for byte, and says so when read back.
    void downloadAndVerifyRoundTrip() {
        // The emulator takes its starting record from this file when the file exists, and writes
        // what it holds into it.
        const QString held = path(QStringLiteral("round-trip-display.bin"));
        EmulatorProcess display(EmulatorPath, {"--record", held});
        QVERIFY(!display.device().isEmpty());

        const Run run = vez470({"download", m_file, "--port", display.device(), "--verify"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        // With --verify, one line after the port's name carries both the download's answer and the
        // read-back's answer.
        QVERIFY2(run.out.startsWith(display.device() +
                                    QStringLiteral(": ok: Download O.K ! Please restart ! Upload "
                                                   "O.K! The display holds the file's 126 bytes "
                                                   "exactly.\n")),
                 qPrintable(run.out));
        QVERIFY(run.out.contains(QStringLiteral("Summary: 1 of 1 port succeeded.")));
        QCOMPARE(readFile(held), sampleRecord());
        // The read-back that --verify makes was answered with a 127-byte reply.
        QVERIFY(display.waitForLog(QStringLiteral("read-back: sent 127 bytes")));

        // What read-back brings is what was downloaded, saved whole or shown in words.
        const QString saved = path(QStringLiteral("read-back.vfd"));
        // With --output, the record read back is saved whole and must equal the file that was
        // downloaded.
        const Run save = vez470({"read-back", "--port", display.device(), "--output", saved});
        QCOMPARE(save.exitCode, 0);
        QCOMPARE(readFile(saved), sampleRecord());
        // Without --output, the same record is described in words, its character type by number
        // and by name.
        const Run show = vez470({"read-back", "--port", display.device()});
        QCOMPARE(show.exitCode, 0);
        QVERIFY2(show.out.contains(QStringLiteral("Character type      2 'GERMANY'")),
                 qPrintable(show.out));
    }

    void differencesAreReportedByField_data() {
        QTest::addColumn<QStringList>("emulatorArguments");
        QTest::addColumn<QByteArray>("displayHolds"); // at start; empty for the factory record
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("difference");

        // Message1Offset + 4 is offset 10, the 'O' (4F) of HELLO. The emulator stores that byte
        // changed. Positions are counted from 1, hence position 5, and the display's byte is 50.
        QTest::newRow("download stores one byte changed")
            << QStringList{"--store-changed", QString::number(Message1Offset + 4)} << QByteArray()
            << "download"
            << "welcome message 1, position 5: file 4F 'O', display 50 'P'";
        // Byte 82 becomes 0F where the file has 09. The emulator starts out holding this record,
        // so verify alone finds the difference.
        QByteArray otherColumn = sampleRecord();
        otherColumn[Slot3Offset + 2] = 0x0F;
        QTest::newRow("display holds another character")
            << QStringList{} << otherColumn << "verify"
            << "user-defined character 3, column 2: file 09, display 0F";
        // Character type 0 where the file has 2; both values are reported with their names from
        // the list.
        QByteArray otherType = sampleRecord();
        otherType[CharacterTypeOffset] = 0;
        QTest::newRow("display holds another character type")
            << QStringList{} << otherType << "verify"
            << "character type: file 2 'GERMANY', display 0 'USA/Europe  (Default)'";
    }

    void differencesAreReportedByField() {
        QFETCH(QStringList, emulatorArguments);
        QFETCH(QByteArray, displayHolds);
        QFETCH(QString, command);
        QFETCH(QString, difference);
        const QString held = path(QStringLiteral("differences-display.bin"));
        // Removed first, so a record left by an earlier row is not taken as this row's starting
        // record.
        QFile::remove(held);
        if (!displayHolds.isEmpty())
            QVERIFY(writeFile(held, displayHolds));
        EmulatorProcess display(EmulatorPath, emulatorArguments + QStringList{"--record", held});
        QVERIFY(!display.device().isEmpty());

        QStringList arguments{command, m_file, "--port", display.device()};
        // A download finds differences only through its read-back, so it needs --verify.
        if (command == QLatin1String("download"))
            arguments << "--verify";
        const Run run = vez470(arguments);
        // A difference must end the run with status 1, like the other port failures in these
        // tests.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains(display.device() + QStringLiteral(": DIFFERS: ")),
                 qPrintable(run.out));
        // In text, the difference sits on its own line, indented by six spaces, under the port's
        // DIFFERS line.
        QVERIFY2(run.out.contains(QStringLiteral("      ") + difference + u'\n'),
                 qPrintable(run.out));

        // Runs the same arguments again with --json against the same emulator. The output is one
        // object for the one port, and its single difference has the same text as the line above.
        const QList<QJsonObject> json = jsonLines(vez470(arguments << "--json").out);
        QCOMPARE(json.size(), 1);
        QCOMPARE(json[0]["outcome"].toString(), QStringLiteral("different"));
        const QJsonArray differences = json[0]["differences"].toArray();
        QCOMPARE(differences.size(), 1);
        QCOMPARE(differences[0].toObject()["text"].toString(), difference);
    }

    // Each port gets its own outcome, in the window's words, and the silent ones
    // wait their two seconds side by side.
    void mixedPortsEachGetTheirOwnOutcome() {
        struct Case {
            QStringList emulatorArguments;
            QString outcome;
            QString message;
        };
        // One display that answers correctly, two that stay silent, one that hangs up after 10
        // bytes and one that answers wrongly. Each case names its expected outcome and a part of
        // its message.
        const std::array<Case, 5> cases = {{
            {{},
             "verified",
             "Download O.K ! Please restart ! Upload O.K! The display holds the file's 126 bytes "
             "exactly."},
            {{"--silent"}, "no-answer", "Download Fail ! Please retry again !"},
            {{"--silent"}, "no-answer", "Download Fail ! Please retry again !"},
            {{"--hangup-after", "10"}, "port-failed", "The connection on the serial port "},
            {{"--wrong-answer"}, "wrong-answer", "IRC check error ! Please retry again !"},
        }};
        // Runs twice, JSON first and then text. Each pass has fresh emulators, because the vector
        // is declared inside the loop.
        for (const bool json : {true, false}) {
            std::vector<std::unique_ptr<EmulatorProcess>> displays;
            QStringList arguments{"download", m_file, "--verify"};
            for (const Case& display : cases) {
                displays.push_back(
                    std::make_unique<EmulatorProcess>(EmulatorPath, display.emulatorArguments));
                QVERIFY(!displays.back()->device().isEmpty());
                arguments << "--port" << displays.back()->device();
            }
            if (json)
                arguments << "--json";

            QElapsedTimer clock;
            clock.start();
            const Run run = vez470(arguments);
            QCOMPARE(run.exitCode, 1);
            // Each silent port costs two seconds. Waited for one after the other, the two would
            // take at least 4 s, so a run under 3.8 s shows they were waited for together.
            QVERIFY2(clock.elapsed() < 3800,
                     "the two silent displays were waited for one after the other");

            if (json) {
                const QList<QJsonObject> objects = jsonLines(run.out);
                QCOMPARE(objects.size(), qsizetype(cases.size()));
                for (std::size_t i = 0; i < cases.size(); ++i) {
                    // The order of the JSON lines is not fixed, so each case's object is looked up
                    // by its port.
                    const auto found =
                        std::find_if(objects.begin(), objects.end(), [&](const QJsonObject& o) {
                            return o["port"].toString() == displays[i]->device();
                        });
                    QVERIFY(found != objects.end());
                    QCOMPARE((*found)["device"].toString(), displays[i]->device());
                    QCOMPARE((*found)["outcome"].toString(), cases[i].outcome);
                    QVERIFY2((*found)["message"].toString().contains(cases[i].message),
                             qPrintable((*found)["message"].toString()));
                    // Only the first case downloaded, and no port, failed or not, reports any
                    // differences.
                    QCOMPARE((*found)["downloaded"].toBool(), i == 0);
                    QVERIFY((*found)["differences"].toArray().isEmpty());
                }
            } else {
                // In text, the summary counts the four failures. Each failed port (indexes 1 to 4)
                // has a line made of two spaces, its name and its message.
                QVERIFY2(run.out.contains(
                             QStringLiteral("Summary: 1 of 5 ports succeeded, 4 failed:\n")),
                         qPrintable(run.out));
                for (std::size_t i = 1; i < cases.size(); ++i)
                    QVERIFY2(run.out.contains(QStringLiteral("  %1: ").arg(displays[i]->device()) +
                                              cases[i].message),
                             qPrintable(run.out));
            }
        }
    }

    // Each way a read-back fails has its own outcome name for scripts.
    void readBackFailuresAreNamed() {
        // Each case pairs emulator arguments with the outcome name expected in JSON for that port.
        const QList<QPair<QStringList, QString>> cases = {
            {{"--short", "27"}, "short-reply"},
            {{"--wrong-marker"}, "wrong-marker"},
            {{"--silent"}, "no-answer"},
        };
        std::vector<std::unique_ptr<EmulatorProcess>> displays;
        QStringList arguments{"verify", m_file, "--json"};
        for (const auto& [emulatorArguments, outcome] : cases) {
            displays.push_back(std::make_unique<EmulatorProcess>(EmulatorPath, emulatorArguments));
            QVERIFY(!displays.back()->device().isEmpty());
            arguments << "--port" << displays.back()->device();
        }
        const Run run = vez470(arguments);
        QCOMPARE(run.exitCode, 1);
        QMap<QString, QString> outcomeOfPort;
        for (const QJsonObject& object : jsonLines(run.out))
            outcomeOfPort.insert(object["port"].toString(), object["outcome"].toString());
        // value() gives an empty string for a port with no JSON line, which then fails the
        // comparison.
        for (std::size_t i = 0; i < displays.size(); ++i)
            QCOMPARE(outcomeOfPort.value(displays[i]->device()), cases[qsizetype(i)].second);
    }

    // After the download the display is given the window's second to store
    // the record before it is asked for it.
    void verifyWaitsASecondAfterTheDownload() {
        // Timed from the emulator's own log: from the line for the accepted download to its
        // read-back line.
        EmulatorProcess display(EmulatorPath);
        QVERIFY(!display.device().isEmpty());
        QProcess cli;
        cli.start(CliPath, {"download", m_file, "--port", display.device(), "--verify"});
        QVERIFY(display.waitForLog(QStringLiteral("download accepted"), 5000));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(display.waitForLog(QStringLiteral("read-back: sent"), 5000));
        // At least 900 ms must pass between the two log lines as the test sees them, and the
        // program must still finish with status 0.
        QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(cli.waitForFinished(5000));
        QCOMPARE(cli.exitCode(), 0);
    }

    // Displays that hear the line at their own rate, each byte in its time, on
    // ports that another program left at another rate: found at their rate,
    // and every download (three at once), verification and apply reaches them
    // whole, the last bytes included, before the port's settings go back.
    void displaysAtTheirLinesPaceGetEveryByte_data() {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("rateBefore");
        // Each row sets the emulators to one rate and their ports first to the other, so the
        // program must set the rate itself.
        QTest::newRow("9600 on a port left at 19200") << 9600 << 19200;
        QTest::newRow("19200 on a port left at 9600") << 19200 << 9600;
    }

    void displaysAtTheirLinesPaceGetEveryByte() {
        QFETCH(int, rate);
        QFETCH(int, rateBefore);
        const QString line = QStringLiteral("%1,n,8,1").arg(rate);
        std::vector<std::unique_ptr<EmulatorProcess>> displays;
        QStringList held;
        QStringList ports;
        // Three emulators at the row's rate, each recording into its own file, their ports left at
        // the other rate by setTerminalRate.
        for (int i = 0; i < 3; ++i) {
            held << path(QStringLiteral("paced-%1-%2.bin").arg(rate).arg(i));
            QFile::remove(held.last());
            displays.push_back(std::make_unique<EmulatorProcess>(
                EmulatorPath,
                QStringList{"--rate", QString::number(rate), "--record", held.last()}));
            QVERIFY(!displays.back()->device().isEmpty());
            QVERIFY(setTerminalRate(displays.back()->device(), rateBefore));
            ports << "--port" << displays.back()->device();
        }
        // Gathers every emulator's log under its device name, for use in failure messages.
        const auto logs = [&] {
            QString text;
            for (const auto& display : displays)
                text +=
                    QStringLiteral("\n%1:\n%2").arg(display->device(), display->log().join(u'\n'));
            return text;
        };

        // find must report each display at the row's line settings, for example "9600,n,8,1".
        const Run find = vez470(QStringList{"find"} + ports);
        QCOMPARE(find.exitCode, 0);
        for (const auto& display : displays)
            QVERIFY2(find.out.contains(display->device() +
                                       QStringLiteral(": found: a display at %1").arg(line)),
                     qPrintable(find.out));

        // All three downloads go in one run. Each emulator must log the accepted download and hold
        // the file byte for byte.
        const Run download = vez470(QStringList{"download", m_file, "--line", line} + ports);
        QCOMPARE(download.exitCode, 0);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(displays[std::size_t(i)]->waitForLog(QStringLiteral("download accepted")),
                     qPrintable(logs()));
            QCOMPARE(readFile(held[i]), sampleRecord());
        }
        const Run verify = vez470(QStringList{"verify", m_file, "--line", line} + ports);
        QCOMPARE(verify.exitCode, 0);

        // A second record that differs in the first ten bytes of message 1, so apply has something
        // to change on all three displays.
        QByteArray other = sampleRecord();
        other.replace(Message1Offset, 10, QByteArray("OTHER SHOP"));
        const QString otherFile = path(QStringLiteral("paced-other.vfd"));
        QVERIFY(writeFile(otherFile, other));
        const Run apply = vez470(QStringList{"apply", otherFile, "--line", line} + ports);
        QVERIFY2(apply.exitCode == 0, qPrintable(apply.out + logs()));
        QVERIFY2(apply.out.contains(QStringLiteral("Changed: 3 ports")), qPrintable(apply.out));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(readFile(held[i]), other);
    }

    // On a terminal each port has a line that is redrawn in place as the
    // transfer goes on, and ends with the outcome.
    void liveLinesOnATerminal() {
        // script runs the command in a pseudo-terminal: -q for quiet, -e to return the command's
        // exit status, -c for the command, and /dev/null as the typescript. The captured output is
        // what the terminal received.
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        if (script.isEmpty())
            QSKIP("script (util-linux) is not installed: no terminal to run in");
        // A delayed emulator, so the live line is redrawn while the program waits for it.
        EmulatorProcess display(EmulatorPath, {"--delay", "300"});
        QVERIFY(!display.device().isEmpty());

        const QString command =
            QStringLiteral("'%1' download '%2' --port '%3'").arg(CliPath, m_file, display.device());
        const Run run = runProgram(script, {"-qec", command, "/dev/null"});
        QCOMPARE(run.exitCode, 0);
        // \x1b[1A moves the cursor up one row, and \r\x1b[2K returns to column 0 and erases the
        // row. Together they redraw a line in place.
        QVERIFY2(run.out.contains(QStringLiteral("\x1b[1A")), qPrintable(run.out));
        const QString line = QStringLiteral("\r\x1b[2K") + display.device() + QStringLiteral("  ");
        QVERIFY2(run.out.contains(line + QStringLiteral("download: waiting for the answer (10 of "
                                                        "138 bytes)")),
                 qPrintable(run.out));
        QVERIFY2(run.out.contains(line + QStringLiteral("ok: Download O.K ! Please restart !")),
                 qPrintable(run.out));
    }

    // More ports than the terminal has rows: as many live lines as fit and a
    // count of the rest, nothing stale left in the scrollback, and at the end
    // every port's outcome whole, however wide (a real terminal, tmux, of 80
    // columns and 5 rows).
    void liveBoardFitsASmallTerminal() {
        // Needs a real terminal of a chosen size, which tmux provides; without tmux the test is
        // skipped.
        const QString tmux = QStandardPaths::findExecutable(QStringLiteral("tmux"));
        if (tmux.isEmpty())
            QSKIP("tmux is not installed: no terminal of a chosen size to run in");
        std::vector<std::unique_ptr<EmulatorProcess>> displays;
        QStringList command{CliPath, QStringLiteral("download"), m_file,
                            QStringLiteral("--verify")};
        for (int i = 0; i < 8; ++i) {
            displays.push_back(
                std::make_unique<EmulatorProcess>(EmulatorPath, QStringList{"--delay", "200"}));
            QVERIFY(!displays.back()->device().isEmpty());
            command << QStringLiteral("--port") << displays.back()->device();
        }
        // Uses a tmux server of its own, on a socket named after the test's process id and with no
        // configuration file, so a user's tmux sessions are left alone.
        const QString socket =
            QStringLiteral("vez470-test-%1").arg(QCoreApplication::applicationPid());
        const QString status = path(QStringLiteral("board-status"));
        const auto tmuxRun = [&](const QStringList& arguments) {
            return runProgram(tmux, QStringList{"-L", socket, "-f", "/dev/null"} + arguments);
        };
        // Kills that server however the test ends, including when a QCOMPARE fails.
        const auto stopServer = qScopeGuard([&] { tmuxRun({"kill-server"}); });
        // The pane runs the download, writes its exit status to a file and signals the channel
        // "ended". It then sleeps, so the pane and its history stay until captured.
        const QString shell = QStringLiteral("'%1'; echo $? > '%2'; tmux -L %3 wait-for -S ended; "
                                             "exec sleep 60")
                                  .arg(command.join(QStringLiteral("' '")), status, socket);
        // A detached session 80 columns wide and 5 rows high. wait-for then blocks until the shell
        // signals "ended".
        QCOMPARE(tmuxRun({"new-session", "-d", "-x", "80", "-y", "5", shell}).exitCode, 0);
        QCOMPARE(tmuxRun({"wait-for", "ended"}).exitCode, 0);
        QCOMPARE(readFile(status).trimmed(), QByteArray("0"));

        // The whole history. A line that did not fit is broken between words
        // into rows within the width, its rows after the first indented.
        const Run pane = tmuxRun({"capture-pane", "-p", "-S", "-"});
        // capture-pane -p -S - printed the whole history from its first line. Rows that start with
        // a space continue the previous line and are joined to it with one space. Blank rows are
        // dropped, and no row may be wider than 80 columns.
        QStringList lines;
        for (const QString& row : pane.out.split(u'\n')) {
            QVERIFY2(row.size() <= 80, qPrintable(row));
            if (row.trimmed().isEmpty())
                continue;
            if (row.startsWith(u' ') && !lines.isEmpty())
                lines.last() += u' ' + row.trimmed();
            else
                lines.append(row.trimmed());
        }
        // Port names are padded to the longest one, as the final board prints them.
        qsizetype nameWidth = 0;
        for (const auto& display : displays)
            nameWidth = std::max(nameWidth, display->device().size());
        QStringList expected;
        for (const auto& display : displays)
            expected << display->device().leftJustified(nameWidth) +
                            QStringLiteral("  ok: Download O.K ! Please restart ! Upload O.K! The "
                                           "display holds the file's 126 bytes exactly.");
        expected << QStringLiteral("Summary: 8 of 8 ports succeeded.");
        // Only the final outcomes, one per port, and the summary may remain, so no progress line
        // was left in the scrollback.
        QCOMPARE(lines, expected);
    }

    // Every port runs from the start, so the line that counts the ports
    // without a row of their own says they run, not that they wait.
    void liveBoardCountsTheRestAsRunning() {
        const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
        if (script.isEmpty())
            QSKIP("script (util-linux) is not installed: no terminal to run in");
        std::vector<std::unique_ptr<EmulatorProcess>> displays;
        // stty sets the pseudo-terminal to 5 rows and 80 columns before the program starts.
        QString command =
            QStringLiteral("stty rows 5 cols 80; '%1' download '%2'").arg(CliPath, m_file);
        for (int i = 0; i < 8; ++i) {
            displays.push_back(
                std::make_unique<EmulatorProcess>(EmulatorPath, QStringList{"--delay", "400"}));
            QVERIFY(!displays.back()->device().isEmpty());
            command += QStringLiteral(" --port '%1'").arg(displays.back()->device());
        }
        const Run run = runProgram(script, {"-qec", command, "/dev/null"});
        QCOMPARE(run.exitCode, 0);
        // With 8 ports and a count that names 5, three ports have rows of their own, and the other
        // 5 are counted as running.
        QVERIFY2(run.out.contains(QStringLiteral("5 more: 0 done, 5 running")),
                 qPrintable(run.out));
    }

    // A lock file that another user planted where the tool looks (a FIFO that
    // would block its open, a link to an endless device) is no information:
    // the holder is still found, and the run ends in its normal time.
    void plantedLockFilesDoNotStopTheDoctor_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
    }

    void plantedLockFilesDoNotStopTheDoctor() {
        QFETCH(QString, kind);
        // A slow display keeps the first read-back, and with it the port, busy while the second
        // run starts.
        EmulatorProcess display(EmulatorPath, {"--delay", "4000"});
        QVERIFY(!display.device().isEmpty());
        // Other programs name a lock after the device node's name: LCK..7 for /dev/pts/7.
        const QByteArray planted = QFile::encodeName(QStringLiteral("/var/lock/LCK..") +
                                                     display.device().section(u'/', -1));
        ::unlink(planted.constData());
        // The row plants either a FIFO, whose open waits for a writer, or a link to /dev/zero,
        // which never runs out of bytes.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(planted.constData(), 0666), 0);
        else
            QCOMPARE(::symlink("/dev/zero", planted.constData()), 0);
        const auto removePlanted = qScopeGuard([&] { ::unlink(planted.constData()); });

        // Another vez470 holds the port while its display takes its time.
        QProcess holder;
        holder.start(CliPath, {"read-back", "--port", display.device()});
        // The lock the holder is expected to create: the device path without "/dev/", with its
        // slashes turned into underscores. For example, /dev/pts/7 gives /var/lock/LCK..pts_7.
        const QString qtLock =
            QStringLiteral("/var/lock/LCK..") + display.device().mid(5).replace(u'/', u'_');
        // Waits up to 3 s for that lock, so the second run meets a held port.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(qtLock), 3000);

        QElapsedTimer clock;
        clock.start();
        const Run run = vez470({"read-back", "--port", display.device()});
        QCOMPARE(run.exitCode, 1);
        // Despite the planted file, the second run must name the holder and its process id.
        QVERIFY2(
            run.out.contains(QStringLiteral("is in use by another program: vez470 (process %1)")
                                 .arg(holder.processId())),
            qPrintable(run.out + run.err));
        // The run must take under 5 s, so neither the FIFO nor /dev/zero held it up.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        holder.waitForFinished(10000);
    }

    void badInputIsRefusedBeforeAnythingIsSent_data() {
        // Exit status 2 marks misused arguments and 3 a file that cannot be used, as the rows
        // expect.
        QTest::addColumn<QStringList>("arguments"); // {port}, {file}, {dir} are filled in
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");

        const QString file = QStringLiteral("{file}");
        QTest::newRow("no command") << QStringList{} << 2 << "no command given";
        QTest::newRow("unknown command")
            << QStringList{"upload"} << 2 << "unknown command \"upload\"";
        QTest::newRow("unknown option")
            << QStringList{"download", file, "--port", "{port}", "--fast"} << 2
            << "Unknown option 'fast'";
        QTest::newRow("option of another command")
            << QStringList{"verify", file, "--port", "{port}", "--verify"} << 2
            << "verify has no option --verify";
        QTest::newRow("no file") << QStringList{"download", "--port", "{port}"} << 2
                                 << "download needs a settings file";
        QTest::newRow("no port") << QStringList{"download", file} << 2
                                 << "download needs the display's port";
        QTest::newRow("missing file")
            << QStringList{"download", "{dir}/none.vfd", "--port", "{port}"} << 3
            << "cannot use the settings file";
        QTest::newRow("short file") << QStringList{"verify", "{dir}/short.vfd", "--port", "{port}"}
                                    << 3 << "the file holds 125 bytes, a settings file holds 126";
        QTest::newRow("invalid file")
            << QStringList{"download", "{dir}/type16.vfd", "--port", "{port}"} << 3
            << "its character type is 16, which is no entry of its list (0 to 15)";
        QTest::newRow("bad line settings")
            << QStringList{"download", file, "--port", "{port}", "--line", "9600,x,8,1"} << 2
            << "the line settings \"9600,x,8,1\" are not understood";
        QTest::newRow("not a port")
            << QStringList{"download", file, "--port", "{port}", "--port", "Com 9"} << 2
            << "\"Com 9\" is not a serial port";
        QTest::newRow("same port twice")
            << QStringList{"download", file, "--port", "{port}", "--port", "{port}"} << 2
            << "are the same device";
        QTest::newRow("same device by a link")
            << QStringList{"download", file, "--port", "{port}", "--port", "{link}"} << 2
            << "are the same device";
        QTest::newRow("output that cannot be written")
            << QStringList{"read-back", "--port", "{port}", "--output", "/proc/vez470-none.vfd"}
            << 3 << "cannot save to \"/proc/vez470-none.vfd\"";
        QTest::newRow("read-back of two ports")
            << QStringList{"read-back", "--port", "{port}", "--port", "Com 1"} << 2
            << "give one --port";
        QTest::newRow("output into no folder")
            << QStringList{"read-back", "--port", "{port}", "--output", "{dir}/none/out.vfd"} << 3
            << "does not exist";
        QTest::newRow("show of a short file")
            << QStringList{"show", "{dir}/short.vfd"} << 3 << "the file holds 125 bytes";
        QTest::newRow("output under the reserved name")
            << QStringList{"read-back", "--port", "{port}", "--output", "{dir}/VFD.vfd"} << 3
            << "the name VFD.vfd is reserved";
        QTest::newRow("find without ports")
            << QStringList{"find"} << 2 << "find needs the ports to try: --port P, or --all";
        QTest::newRow("find with --all and --port")
            << QStringList{"find", "--all", "--port", "{port}"} << 2 << "not both";
        QTest::newRow("find --yes without --all")
            << QStringList{"find", "--port", "{port}", "--yes"} << 2 << "--yes confirms --all";
        // Standard input is a pipe here: nobody could be asked.
        QTest::newRow("find --all without a terminal or --yes")
            << QStringList{"find", "--all"} << 2 << "Add --yes to try them all";
    }

    // A display is started for each row, and its received-byte count must be zero at the end,
    // whatever the refusal.
    void badInputIsRefusedBeforeAnythingIsSent() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        // Each row gets a 125-byte file, one byte short of a record, and a record whose character
        // type is 16, one past the list's 0 to 15.
        QVERIFY(writeFile(path("short.vfd"), sampleRecord().left(RecordLength - 1)));
        QByteArray type16 = sampleRecord();
        type16[CharacterTypeOffset] = 16;
        QVERIFY(writeFile(path("type16.vfd"), type16));
        EmulatorProcess display(EmulatorPath);
        QVERIFY(!display.device().isEmpty());
        // A second name of the display's device, as a by-id link is.
        const QString link =
            QStringLiteral("/dev/shm/vez470-test-%1").arg(QCoreApplication::applicationPid());
        // Any link left by an earlier run is removed before a new one is made. The guard removes
        // the new one when the row ends.
        QFile::remove(link);
        QVERIFY(QFile::link(display.device(), link));
        const auto removeLink = qScopeGuard([&] { QFile::remove(link); });
        // Placeholders are replaced inside each argument, so one argument can hold both a folder
        // and a file name, as {dir}/short.vfd does.
        for (QString& argument : arguments) {
            argument.replace(QStringLiteral("{port}"), display.device());
            argument.replace(QStringLiteral("{link}"), link);
            argument.replace(QStringLiteral("{file}"), m_file);
            argument.replace(QStringLiteral("{dir}"), m_dir.path());
        }

        const Run run = vez470(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // A refusal prints nothing on standard output and exactly one line on standard error,
        // starting with "vez470: ".
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(QStringLiteral("vez470: ")) && run.err.count(u'\n') == 1,
                 qPrintable(run.err));
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        // Not a byte reached the display, not even half a request.
        QCOMPARE(display.stopAndCountReceived(), 0);
    }

    // One run finds a display at 9600 and one at 19200, each at its rate, and
    // tells a silent port and devices that are no display from them; a
    // transaction that meets no answer points to the search.
    void findTellsEachPortWhatAnswers() {
        // The second display holds this record, so find must quote its message 1 and return its
        // bytes in JSON.
        QByteArray shop = sampleRecord();
        shop[1] = 1; // the display was switched to 19200
        const QString shopRecord = path(QStringLiteral("find-shop.bin"));
        QVERIFY(writeFile(shopRecord, shop));
        struct Case {
            QStringList emulatorArguments;
            QString outcome;
            QString line; // after the port's name
        };
        // Five devices: displays at 9600 and 19200, a silent port, a device that sends a short
        // reply and one that sends without end. Each line is the text expected after the port's
        // name.
        const std::array<Case, 5> cases = {{
            {{"--rate", "9600"},
             "found",
             "found: a display at 9600,n,8,1, welcome message 1 \"VFD DISPLAY VEZ-470 \""},
            {{"--rate", "19200", "--record", shopRecord},
             "found",
             "found: a display at 19200,n,8,1, welcome message 1 \"HELLO SHOP 12      \u240A\""},
            {{"--silent"},
             "no-display",
             "no display: At 9600,n,8,1 no answer; at 19200,n,8,1 no answer."},
            {{"--other-device", "reply"},
             "no-display",
             "no display: At 9600,n,8,1 9 bytes, fewer than the 127 of a settings record; at "
             "19200,n,8,1 9 bytes, fewer than the 127 of a settings record."},
            {{"--other-device", "stream"},
             "no-display",
             "no display: At 9600,n,8,1 bytes without end, as no display sends them; at "
             "19200,n,8,1 bytes without end, as no display sends them."},
        }};
        std::vector<std::unique_ptr<EmulatorProcess>> devices;
        QStringList arguments = startForFind(cases, devices);
        QVERIFY(!arguments.isEmpty());

        const Run run = vez470(arguments);
        // find ends with status 0 here, although three of its five ports hold no display.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        for (std::size_t i = 0; i < cases.size(); ++i)
            QVERIFY2(run.out.contains(devices[i]->device() + QStringLiteral(": ") + cases[i].line +
                                      u'\n'),
                     qPrintable(run.out));
        QVERIFY2(run.out.contains(QStringLiteral("Found 2 displays on 5 ports:\n")),
                 qPrintable(run.out));

        // Runs again with --json: one object per port, each looked up by its port.
        const QList<QJsonObject> json = jsonLines(vez470(arguments << "--json").out);
        QCOMPARE(json.size(), qsizetype(cases.size()));
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const auto found = std::find_if(json.begin(), json.end(), [&](const QJsonObject& o) {
                return o["port"].toString() == devices[i]->device();
            });
            QVERIFY(found != json.end());
            QCOMPARE((*found)["outcome"].toString(), cases[i].outcome);
        }
        const auto at19200 = std::find_if(json.begin(), json.end(), [&](const QJsonObject& o) {
            return o["port"].toString() == devices[1]->device();
        });
        // The display at 19200 reports the line it answered on, its record as upper-case hex, and
        // two attempts, one for each rate tried.
        QCOMPARE((*at19200)["lineSettings"].toString(), QStringLiteral("19200,n,8,1"));
        QCOMPARE((*at19200)["record"].toString().toLatin1(), shop.toHex().toUpper());
        QCOMPARE((*at19200)["attempts"].toArray().size(), 2);

        // The display at 19200 heard the request at 9600 as noise and answered nothing.
        QVERIFY(devices[1]->waitForLog(QStringLiteral("noise to a display at 19200,n,8,1")));
        // The silent emulator logged nothing but silences.
        for (const QString& line : devices[2]->log())
            QCOMPARE(line, QStringLiteral("read-back: stayed silent"));

        // A transaction on the silent port must point the user to find, which also tries the other
        // rate.
        const Run readBack = vez470({"read-back", "--port", devices[2]->device()});
        QCOMPARE(readBack.exitCode, 1);
        QVERIFY2(readBack.out.contains(QStringLiteral("can't be open !! \"vez470 find --port %1\" "
                                                      "also tries the display's other line rate.")
                                           .arg(devices[2]->device())),
                 qPrintable(readBack.out));
    }

    // A display answers when asked: a device that sends records on its own is
    // none, and a display that answers late is found at its own rate, or,
    // when later than the search waits, not at all, while read-back reads it.
    void findTakesOnlyAnAnswerToItsRequest() {
        struct Case {
            QStringList emulatorArguments;
            QString line; // the start of the line after the port's name
        };
        // Unsolicited records at two paces, and two real displays at 9600 that answer late. The
        // later one answers only while 19200 is being tried.
        const std::array<Case, 4> cases = {{
            {{"--other-device", "records:50"},
             "no display: At 9600,n,8,1 bytes without end, as no display sends them; at "
             "19200,n,8,1 bytes without end, as no display sends them."},
            {{"--other-device", "records:500"}, "no display: "},
            {{"--rate", "9600", "--delay", "300"},
             "found: a display at 9600,n,8,1, welcome message 1 \"VFD DISPLAY VEZ-470 \""},
            // Its answer comes while 19200 is tried, and is not taken for one at that rate.
            {{"--rate", "9600", "--delay", "800"}, "no display: At 9600,n,8,1 no answer; "},
        }};
        std::vector<std::unique_ptr<EmulatorProcess>> devices;
        QStringList arguments = startForFind(cases, devices);
        QVERIFY(!arguments.isEmpty());

        const Run run = vez470(arguments);
        QCOMPARE(run.err, QString());
        // Status 0, although find took a display on only one of the four ports.
        QCOMPARE(run.exitCode, 0);
        for (std::size_t i = 0; i < cases.size(); ++i)
            QVERIFY2(run.out.contains(devices[i]->device() + QStringLiteral(": ") + cases[i].line),
                     qPrintable(run.out));
        QVERIFY2(run.out.contains(QStringLiteral("Found 1 display on 4 ports:\n")),
                 qPrintable(run.out));

        // The same late display answers a read-back, so read-back waits longer than find did for
        // it.
        const Run readBack = vez470({"read-back", "--port", devices[3]->device()});
        QCOMPARE(readBack.exitCode, 0);
        QVERIFY2(readBack.out.contains(QStringLiteral("Upload O.K!")), qPrintable(readBack.out));
    }

    // A port that another program holds is reported with that program and not
    // touched at all.
    void findLeavesAHeldPortAlone() {
        EmulatorProcess display(EmulatorPath);
        QVERIFY(!display.device().isEmpty());
        QProcess holder;
        // A probe program opens the port and prints "held" once it has it.
        holder.start(QStringLiteral(VEZ_OPEN_PROBE_PATH), {"--hold", display.device()});
        QVERIFY(holder.waitForReadyRead(5000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
        const QString holderId = QString::number(holder.processId());

        const Run run = vez470({"find", "--port", display.device()});
        // The probe's input is closed, and the probe must then end within 5 s.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(5000));
        // find reports the busy port with status 1, naming the probe and its process id.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(
            run.out.contains(QStringLiteral("%1: busy: The serial port %1 is in use by another "
                                            "program: link_open_probe (process %2) holds it.")
                                 .arg(display.device(), holderId)),
            qPrintable(run.out));
        QVERIFY(!display.waitForLog(QString(), 300));
    }

    // In words: the list entries, the messages with stand-ins for control codes
    // and as hex, the character as dots, the reserved bytes that are set.
    void showDescribesTheRecord() {
        // Each expected line must appear whole, followed by a line feed.
        const Run run = vez470({"show", m_file});
        QCOMPARE(run.exitCode, 0);
        const QStringList expected = {
            "Display baud rate   0 '9600,n,8,1 (Default)'",
            "Character type      2 'GERMANY'",
            "Command mode        1 'EPSON (Default)'",
            "Passthru mode       0 'None     (Default)'",
            "Welcome message 1   \"HELLO SHOP 12      \u240A\"",
            "                    48 45 4C 4C 4F 20 53 48 4F 50 20 31 32 20 20 20 20 20 20 0A",
            "Welcome message 2   \"THANK YOU \u2885\"",
            "                    54 48 41 4E 4B 20 59 4F 55 20 85 00 00 00 00 00 00 00 00 00",
            "  3: 41 'A'",
            "  .###.",
            "  #...#",
            "  #####",
            "Reserved bytes that are not zero (file offset: value): offset 0: 5A, offset 125: FF",
        };
        for (const QString& line : expected)
            QVERIFY2(run.out.contains(line + u'\n'),
                     qPrintable(line + QStringLiteral("\nnot in:\n") + run.out));
    }

    void helpAndVersionNeedNoDisplay_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");
        // The window program, also given by a build macro; both programs must answer --help and
        // --version.
        const QString window = QStringLiteral(VEZ_WINDOW_PATH);
        QTest::newRow("vez470 --help") << CliPath << "--help"
                                       << "Exit status:\n  0  every port succeeded";
        QTest::newRow("vez470 --version") << CliPath << "--version"
                                          << "vez470 2.3.0\n";
        QTest::newRow("vez470-setup --help") << window << "--help"
                                             << "Usage: vez470-setup [options]\n";
        QTest::newRow("vez470-setup --version") << window << "--version"
                                                << "vez470-setup 2.3.0\n";
    }

    void helpAndVersionNeedNoDisplay() {
        QFETCH(QString, program);
        QFETCH(QString, option);
        QFETCH(QString, expected);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removes DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, so no display server can be
        // reached. Both programs must still answer with status 0 and nothing on standard error.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        const Run run = runProgram(program, {option}, environment);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        QVERIFY2(run.out.contains(expected), qPrintable(run.out));
    }
};

// A core application only: these tests start programs and open no window themselves.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
