// The trace end to end: vez470 --trace against a display emulator that acts
// out a fault, then the emulator replaying that trace: the tool meets the same
// outcome from the replay as from the display it traced. And the window
// program's --trace.

#include "CliRun.h"
#include "EmulatorProcess.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// The paths of the built programs come from macros set at build time.
const QString CliPath = QStringLiteral(VEZ_CLI_PATH);
const QString WindowPath = QStringLiteral(VEZ_WINDOW_PATH);
const QString EmulatorPath = QStringLiteral(VEZ_EMULATOR_PATH);

using namespace vez::test;

// A 126-byte record, written as the download file in initTestCase.
QByteArray sampleRecord() {
    QByteArray record(126, '\0');
    record[3] = 2; // GERMANY
    record.replace(6, 15, QByteArray("SHOP 12 WELCOME"));
    return record;
}

// The programs remember the last trace in a cache folder of the test's own.
QProcessEnvironment environmentWithCache(const QString& cacheFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheFolder);
    return environment;
}

} // namespace

class TestTraceReplay : public QObject {
    Q_OBJECT

private:
    // One temporary folder for the whole test case holds the record, every trace and the cache
    // folders.
    QTemporaryDir m_dir;
    QString m_file;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_file = path(QStringLiteral("shop.vfd"));
        QVERIFY(writeFile(m_file, sampleRecord()));
    }

    // Faults are the emulator's arguments; FILE in the command is replaced with the record's path
    // before the run.
    void replayGivesTheSameOutcome_data() {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QStringList>("command"); // before --port
        QTest::addColumn<QString>("outcome");

        const QString file = QStringLiteral("FILE");
        QTest::newRow("good display, download and verify")
            << QStringList{} << QStringList{"download", file, "--verify"} << "verified";
        QTest::newRow("wrong handshake answer")
            << QStringList{"--wrong-answer"} << QStringList{"download", file} << "wrong-answer";
        QTest::newRow("short reply")
            << QStringList{"--short", "5"} << QStringList{"read-back"} << "short-reply";
        QTest::newRow("wrong marker")
            << QStringList{"--wrong-marker"} << QStringList{"read-back"} << "wrong-marker";
        QTest::newRow("hang-up in the reply")
            << QStringList{"--hangup-after", "40"} << QStringList{"read-back"} << "port-failed";
        QTest::newRow("silent display")
            << QStringList{"--silent"} << QStringList{"read-back"} << "no-answer";
    }

    void replayGivesTheSameOutcome() {
        QFETCH(QStringList, faults);
        QFETCH(QStringList, command);
        QFETCH(QString, outcome);
        command.replaceInStrings(QStringLiteral("FILE"), m_file);
        // Each row writes its own trace, named by its data tag.
        const QString trace = path(QStringLiteral("%1.jsonl").arg(QTest::currentDataTag()));
        const auto environment = environmentWithCache(path(QStringLiteral("cache")));

        Run traced;
        {
            // The block ends this emulator before the replay emulator starts.
            EmulatorProcess display(EmulatorPath, faults);
            QVERIFY(!display.device().isEmpty());
            traced = runProgram(
                CliPath,
                command + QStringList{"--port", display.device(), "--json", "--trace", trace},
                environment);
        }
        const QList<QJsonObject> first = jsonLines(traced.out);
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first().value("outcome").toString(), outcome);
        // The traced run records the trace's path in the cache, followed by a newline.
        QCOMPARE(readFile(path(QStringLiteral("cache/vez470/last-trace"))).trimmed(),
                 trace.toUtf8());

        EmulatorProcess replay(EmulatorPath, {"--replay", trace});
        QVERIFY(!replay.device().isEmpty());
        // The replayed run has neither --trace nor the test cache, so it changes no pointer.
        const Run replayed =
            runProgram(CliPath, command + QStringList{"--port", replay.device(), "--json"});
        QCOMPARE(replayed.exitCode, traced.exitCode);
        const QList<QJsonObject> second = jsonLines(replayed.out);
        QCOMPARE(second.size(), 1);
        // A key missing from both objects compares equal, so only keys a row produces can differ.
        for (const char* key : {"outcome", "message", "record", "downloaded"})
            QCOMPARE(second.first().value(QLatin1String(key)),
                     first.first().value(QLatin1String(key)));
        // The replaying emulator must not report that it departed from the trace.
        QVERIFY2(!replay.log().join(u'\n').contains(QStringLiteral("answering as traced all the "
                                                                   "same")),
                 qPrintable(replay.log().join(u'\n')));
    }

    // The window program takes --trace too, and refuses it before the window
    // opens when it cannot write the file.
    void windowProgramTraces() {
        const auto environment = environmentWithCache(path(QStringLiteral("window-cache")));
        // --trace without a file name is exit status 2.
        QCOMPARE(runProgram(WindowPath, {"--trace"}, environment).exitCode, 2);
        const Run refused = runProgram(
            WindowPath, {"--trace", path(QStringLiteral("no-folder/t.jsonl"))}, environment);
        QCOMPARE(refused.exitCode, 3);
        QVERIFY2(refused.err.startsWith(QStringLiteral("vez470-setup: cannot write the trace")),
                 qPrintable(refused.err));

        const QString trace = path(QStringLiteral("window.jsonl"));
        QProcess window;
        QProcessEnvironment offscreen = environment;
        // The offscreen platform lets the window program run with no display.
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        window.setProcessEnvironment(offscreen);
        window.start(WindowPath, {"--trace", trace});
        const QString pointer = path(QStringLiteral("window-cache/vez470/last-trace"));
        // The test polls every 50 ms, for up to 10 s, until the trace header names the window
        // program and the pointer ends in a newline, that is, until it is fully written.
        const QDeadlineTimer deadline(10000);
        while (!(readFile(trace).contains("\"program\":\"vez470-setup\"") &&
                 readFile(pointer).endsWith('\n')) &&
               !deadline.hasExpired())
            QThread::msleep(50);
        // The window never exits by itself; it is killed once the files are checked or the time
        // runs out.
        window.kill();
        window.waitForFinished();
        QVERIFY(readFile(trace).startsWith("{\"event\":\"trace\""));
        QCOMPARE(readFile(pointer).trimmed(), trace.toUtf8());
    }
};

QTEST_GUILESS_MAIN(TestTraceReplay)
#include "test_trace_replay.moc"
