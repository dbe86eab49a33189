// vez470 end to end on ports it must leave alone or handle with care: a lock
// file that another user planted, a port that another program uses without a
// lock file, a device that is no serial line, and Ctrl-C in the middle of a
// run. Nothing here needs root.

#include "CliRun.h"
#include "EmulatorProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString CliPath = QStringLiteral(VEZ_CLI_PATH);
const QString EmulatorPath = QStringLiteral(VEZ_EMULATOR_PATH);
const QString OpenProbePath = QStringLiteral(VEZ_OPEN_PROBE_PATH);

using namespace vez::test;

// The lock file Qt Serial Port takes for a pseudo-terminal: LCK..pts_7.
QString qtLockFile(const QString& device) {
    return QStringLiteral("/var/lock/LCK..") + device.mid(5).replace(u'/', u'_');
}

using Plant = std::function<bool(const QByteArray& path)>;

} // namespace

Q_DECLARE_METATYPE(Plant)

class TestCliPortSafety : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_file; // the factory settings

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("shop.vfd"));
        QByteArray record(126, '\0');
        record[5] = 1; // command mode
        QVERIFY(writeFile(m_file, record));
        if (!QFileInfo(QStringLiteral("/var/lock")).isWritable())
            QSKIP("/var/lock, where Qt Serial Port puts its lock files, is not writable here");
    }

    // Whatever another user put where the port's lock file goes (a FIFO that
    // blocked the open for good, a link to an endless device, a folder), the
    // port is not opened, the run ends at once, and the message says what to
    // remove.
    void plantedLockFileKeepsThePortClosed_data() {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<QString>("what");

        QTest::newRow("FIFO") << Plant([](const QByteArray& path) {
            return ::mkfifo(path.constData(), 0666) == 0;
        }) << "there is a named pipe (FIFO)";
        QTest::newRow("link to /dev/zero") << Plant([](const QByteArray& path) {
            return ::symlink("/dev/zero", path.constData()) == 0;
        }) << "there is a symbolic link";
        QTest::newRow("folder") << Plant([](const QByteArray& path) {
            return ::mkdir(path.constData(), 0777) == 0;
        }) << "there is a folder";
    }

    void plantedLockFileKeepsThePortClosed() {
        QFETCH(Plant, plant);
        QFETCH(QString, what);
        EmulatorProcess display(EmulatorPath);
        QVERIFY(!display.device().isEmpty());
        const QString lock = qtLockFile(display.device());
        const QByteArray planted = QFile::encodeName(lock);
        QVERIFY(plant(planted));
        const auto removePlanted = qScopeGuard([&] {
            if (::unlink(planted.constData()) != 0)
                ::rmdir(planted.constData());
        });

        QElapsedTimer clock;
        clock.start();
        const Run run = runProgram(CliPath, {"download", m_file, "--port", display.device()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains(QStringLiteral("The serial port %1 was not opened: where its "
                                                 "lock file belongs, %2, %3")
                                      .arg(display.device(), lock, what)),
                 qPrintable(run.out + run.err));
        QVERIFY2(run.out.contains(QStringLiteral("remove it with \"sudo rm ")),
                 qPrintable(run.out));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!display.waitForLog(QString(), 200)); // nothing reached the display
    }

    // A till program that has the port open without a lock file, with only an
    // advisory lock, is named, and gets nothing: neither from a search nor
    // from a download.
    void portInUseWithoutLockFileIsLeftAlone() {
        EmulatorProcess display(EmulatorPath);
        QVERIFY(!display.device().isEmpty());
        QProcess till;
        till.start(OpenProbePath, {"--hold-plain", display.device()});
        QVERIFY(till.waitForReadyRead(5000));
        QCOMPARE(till.readLine().trimmed(), QByteArray("held"));
        const auto endTill = qScopeGuard([&] {
            till.closeWriteChannel();
            till.waitForFinished(5000);
        });
        QVERIFY(!QFile::exists(qtLockFile(display.device())));
        const QString inUse =
            QStringLiteral("The serial port %1 is in use by another program: link_open_probe "
                           "(process %2) holds it.")
                .arg(display.device())
                .arg(till.processId());

        const Run find = runProgram(CliPath, {"find", "--port", display.device()});
        QCOMPARE(find.exitCode, 1);
        QVERIFY2(find.out.contains(QStringLiteral("%1: busy: %2").arg(display.device(), inUse)),
                 qPrintable(find.out + find.err));
        const Run download = runProgram(CliPath, {"download", m_file, "--port", display.device()});
        QCOMPARE(download.exitCode, 1);
        QVERIFY2(download.out.contains(inUse), qPrintable(download.out + download.err));
        QVERIFY(!display.waitForLog(QString(), 200));
    }

    // What is no serial line is refused as a usage error before anything is
    // sent; the emulator's pseudo-terminal is a serial line, as every other
    // test shows.
    void devicesThatAreNoSerialLineAreRefused_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("error");
        QTest::newRow("system console")
            << "/dev/console"
            << "/dev/console is the computer's console, not a serial port.";
        QTest::newRow("virtual console")
            << "/dev/tty0"
            << "/dev/tty0 is the computer's console, not a serial port.";
        QTest::newRow("own terminal")
            << "/dev/tty"
            << "/dev/tty stands for the terminal of whichever program opens it";
        QTest::newRow("pseudo-terminal multiplexer")
            << "/dev/ptmx"
            << "/dev/ptmx makes and controls pseudo-terminals";
        QTest::newRow("/dev/null") << "/dev/null"
                                   << "/dev/null is a device of another kind, not a serial port.";
    }

    void devicesThatAreNoSerialLineAreRefused() {
        QFETCH(QString, device);
        QFETCH(QString, error);
        if (!QFileInfo::exists(device))
            QSKIP("This system has no such device");
        for (const QStringList& arguments : {QStringList{"download", m_file, "--port", device},
                                             QStringList{"find", "--port", device}}) {
            const Run run = runProgram(CliPath, arguments);
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.err.startsWith(QStringLiteral("vez470: ") + error), qPrintable(run.err));
            QVERIFY2(run.err.contains(QStringLiteral("Check the port given with --port")),
                     qPrintable(run.err));
            QVERIFY(run.out.isEmpty());
        }
    }

    // Ctrl-C (or SIGTERM) while the display is awaited: the port is closed,
    // its lock file removed, nothing more is sent (not the read-back of
    // --verify either), and the status tells which signal it was.
    void aSignalStopsTheRunCleanly_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("name");
        QTest::newRow("Ctrl-C") << SIGINT << 130 << "SIGINT";
        QTest::newRow("SIGTERM") << SIGTERM << 143 << "SIGTERM";
    }

    void aSignalStopsTheRunCleanly() {
        QFETCH(int, signal);
        QFETCH(QString, name);
        EmulatorProcess silent(EmulatorPath, {"--silent"});
        QVERIFY(!silent.device().isEmpty());
        const QString lock = qtLockFile(silent.device());
        const auto removeLeftLock = qScopeGuard([&] { QFile::remove(lock); });

        QProcess run;
        run.start(CliPath, {"download", m_file, "--verify", "--port", silent.device()});
        QVERIFY(run.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 5000);
        // The request and the date digits take a few milliseconds; the answer
        // is awaited for two seconds.
        QTest::qWait(500);
        QCOMPARE(::kill(pid_t(run.processId()), signal), 0);
        QVERIFY(run.waitForFinished(10000));

        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QTEST(run.exitCode(), "status");
        QVERIFY(!QFile::exists(lock));
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        const QString err = QString::fromUtf8(run.readAllStandardError());
        QVERIFY2(out.contains(QStringLiteral("%1: stopped: Stopped before this port was done; "
                                             "nothing more was sent to it.")
                                  .arg(silent.device())),
                 qPrintable(out));
        QVERIFY2(err.contains(QStringLiteral("vez470: stopped by %1: every port was closed and "
                                             "its lock file removed")
                                  .arg(name)),
                 qPrintable(err));
        // The request (2 bytes) and the date digits (8), and nothing after them.
        QCOMPARE(silent.stopAndCountReceived(), 10);
    }
};

QTEST_GUILESS_MAIN(TestCliPortSafety)
#include "test_cli_port_safety.moc"
