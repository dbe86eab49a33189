// The link end to end: SerialPort on a pseudo-terminal with the display emulator
// at the other end.

#include "EmulatorProcess.h"
#include "EmulatorSetup.h"
#include "Link.h"
#include "ProcessCpuTime.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vez;
using namespace linktest;

namespace {

// Byte i is (i * 29 + seed) cut to eight bits; seed 3 gives 3, 32, 61, … and at i = 9 gives 264,
// stored as 8. Different seeds give different records, so a test can tell a fresh record from a
// stale one.
Record patternRecord(int seed) {
    Record record{};
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(i * 29 + seed);
    return record;
}

// Turns a byte span into a QByteArray so QCOMPARE can print both sides when they differ.
QByteArray asBytes(std::span<const std::uint8_t> bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// Copies the reply from layout::RecordFirst to its end into a Record, starting at the Record's
// first byte, so a Record must be at least as long as that tail.
Record recordOf(const ReadBackReply& reply) {
    Record record{};
    std::copy(reply.begin() + layout::RecordFirst, reply.end(), record.begin());
    return record;
}

} // namespace

// Each slot starts its own emulator process, so no display state carries from one test to the
// next.
class TestLinkPty : public QObject {
    Q_OBJECT

private slots:
    // What a read-back brings is what the display holds, and a download of it
    // (reserved bytes included) lands in the display byte for byte.
    void readBackAndDownloadCarryTheRecordExactly() {
        // The record file is written before the emulator starts so that the first read-back has a
        // known pattern to match.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString recordPath = dir.filePath(QStringLiteral("record.bin"));
        const Record held = patternRecord(3);
        QFile seed(recordPath);
        QVERIFY(seed.open(QIODevice::WriteOnly));
        seed.write(asBytes(held));
        seed.close();

        // With --record the emulator keeps its record in this file, which lets the test read it
        // back from disk after the download.
        EmulatorProcess display(EmulatorPath, {"--record", recordPath, "--date", DisplayDateText});
        // An empty device name means the emulator gave no pseudo-terminal, and nothing after this
        // could run.
        QVERIFY(!display.device().isEmpty());
        SerialPort port;
        const PortChoice choice{display.device(), EightNOne};

        // runReadBack opens the port and closes it again itself, which is why the port is expected
        // to be closed afterwards.
        const ReadBackResult first = runReadBack(port, choice);
        QCOMPARE(first.outcome, ReadBackOutcome::Succeeded);
        QVERIFY(!port.isOpen());
        QCOMPARE(first.reply[layout::ReadBackMarker], layout::ReadBackMarkerValue);
        QCOMPARE(asBytes(recordOf(first.reply)), asBytes(held));

        // Record index = Message1First - RecordFirst + i, because record byte 0 is reply byte
        // RecordFirst; message 1 becomes 'A', 'B', 'C', …
        Record changed = recordOf(first.reply);
        for (int i = 0; i < layout::Message1Length; ++i)
            changed[layout::Message1First - layout::RecordFirst + i] =
                static_cast<std::uint8_t>('A' + i);
        const DownloadResult download = runDownload(port, choice, DisplayDate, changed);
        QCOMPARE(download.outcome, DownloadOutcome::Succeeded);
        QVERIFY(!port.isOpen());
        // The file is read only after the emulator has logged that it stored the download, so the
        // test does not race the other process.
        QVERIFY(display.waitForLog(QStringLiteral("download accepted: 126 bytes stored")));

        QFile stored(recordPath);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), asBytes(changed));

        // A second read-back on the same SerialPort object shows that the display now hands out
        // the downloaded record and that the port can be reused.
        const ReadBackResult second = runReadBack(port, choice);
        QCOMPARE(second.outcome, ReadBackOutcome::Succeeded);
        QCOMPARE(asBytes(recordOf(second.reply)), asBytes(changed));
        QVERIFY(!port.isOpen());
    }

    // Outcome is a plain int because download and read-back rows share one column although they
    // use two different enums.
    void displayFaults_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("download"); // else a read-back
        QTest::addColumn<int>("outcome");   // DownloadOutcome or ReadBackOutcome
        QTest::addColumn<PortFailure>("failure");
        QTest::addColumn<QString>("logged");

        const auto down = [](DownloadOutcome outcome) {
            return int(outcome);
        };
        const auto read = [](ReadBackOutcome outcome) {
            return int(outcome);
        };
        QTest::newRow("wrong answer")
            << QStringList{"--wrong-answer"} << true << down(DownloadOutcome::WrongAnswer)
            << PortFailure::None << "download aborted: the tool sent 85 after answer 136";
        // Bytes after the answer do not spoil a download: it still succeeds.
        QTest::newRow("answer with extra bytes")
            << QStringList{"--extra", "3"} << true << down(DownloadOutcome::Succeeded)
            << PortFailure::None << "download accepted";
        // 130 is the read-back's 127 bytes (see busyAndMissingPortsAreToldApart) plus the 3 extra
        // bytes.
        QTest::newRow("reply with extra bytes")
            << QStringList{"--extra", "3"} << false << read(ReadBackOutcome::Succeeded)
            << PortFailure::None << "read-back: sent 130 bytes";
        QTest::newRow("wrong marker")
            << QStringList{"--wrong-marker"} << false << read(ReadBackOutcome::WrongMarker)
            << PortFailure::None << "marker 171";
        // The hang-up comes before the answer, so it must be reported as the link lost rather than
        // as a missing answer.
        QTest::newRow("hang-up before the answer")
            << QStringList{"--hangup-after", "10"} << true << down(DownloadOutcome::PortFailed)
            << PortFailure::LinkLost << "hang-up after 10 bytes";
        QTest::newRow("hang-up in the reply")
            << QStringList{"--hangup-after", "52"} << false << read(ReadBackOutcome::PortFailed)
            << PortFailure::LinkLost << "hang-up after 52 bytes";
    }

    // None of these waits for a time limit.
    void displayFaults() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, download);
        QFETCH(QString, logged);
        // Every row also passes --date DisplayDateText on top of its own arguments.
        EmulatorProcess display(EmulatorPath, arguments + QStringList{"--date", DisplayDateText});
        QVERIFY(!display.device().isEmpty());
        SerialPort port;
        const PortChoice choice{display.device(), EightNOne};

        // The 1500 ms bound below shows that each fault ends the transaction by itself, without
        // running to a time limit.
        QElapsedTimer clock;
        clock.start();
        int outcome = -1;
        PortError error;
        // The reply is filled only on the read-back branch and stays zeroed for downloads.
        ReadBackReply reply{};
        if (download) {
            const DownloadResult result = runDownload(port, choice, DisplayDate, patternRecord(5));
            outcome = int(result.outcome);
            error = result.error;
        } else {
            const ReadBackResult result = runReadBack(port, choice);
            outcome = int(result.outcome);
            error = result.error;
            reply = result.reply;
        }
        QTEST(outcome, "outcome");
        QTEST(error.failure, "failure");
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!port.isOpen());
        // If the expected line never appears, the emulator's whole log is printed.
        QVERIFY2(display.waitForLog(logged), qPrintable(display.log().join(u'\n')));
        // The !download guard matters because a DownloadOutcome may share its int value with
        // WrongMarker.
        if (outcome == int(ReadBackOutcome::WrongMarker) && !download)
            QCOMPARE(reply[layout::ReadBackMarker], 171);
        // A lost link must name the device that was in use.
        if (error.failure == PortFailure::LinkLost)
            QCOMPARE(error.device, display.device());
    }

    // The first error of a hang-up ends the wait and closes the port: no storm of
    // errors, no CPU spent, and the next transaction works.
    void hangUpIsReportedOnceWithoutSpinning() {
        // The port is declared outside the block, so it outlives the first emulator and is reused
        // with a fresh one.
        SerialPort port;
        {
            EmulatorProcess display(EmulatorPath, {"--hangup-after", "2"});
            QVERIFY(!display.device().isEmpty());
            // CPU time is sampled before the read-back and again 300 ms after it ends; a loop
            // spinning on repeated errors would show up in that window.
            const double cpuBefore = processCpuMs();
            QElapsedTimer clock;
            clock.start();

            const ReadBackResult result = runReadBack(port, {display.device(), EightNOne});
            QCOMPARE(result.outcome, ReadBackOutcome::PortFailed);
            QCOMPARE(result.error.failure, PortFailure::LinkLost);
            QVERIFY(clock.elapsed() < 1000);
            QVERIFY(!port.isOpen());
            Delay(300);
            const double cpuUsed = processCpuMs() - cpuBefore;
            QVERIFY2(cpuUsed < 100, qPrintable(QStringLiteral("%1 ms of CPU").arg(cpuUsed)));
            // The emulator that hung up must exit, and it is destroyed at the end of the block
            // before the fresh one starts.
            QVERIFY(display.waitForExit(3000));
        }
        EmulatorProcess fresh(EmulatorPath);
        QVERIFY(!fresh.device().isEmpty());
        const ReadBackResult next = runReadBack(port, {fresh.device(), EightNOne});
        QCOMPARE(next.outcome, ReadBackOutcome::Succeeded);
        QVERIFY(!port.isOpen());
    }

    // Once a hang-up has closed the port, what had arrived is read without a
    // read on the closed device, which would put Qt's own warning on the
    // user's standard error.
    void readingAfterAHangUpWarnsNothing() {
        // The request is sent by hand instead of through runReadBack, so the port can be inspected
        // after the hang-up has closed it.
        EmulatorProcess display(EmulatorPath, {"--hangup-after", "10"});
        QVERIFY(!display.device().isEmpty());
        SerialPort port;
        QVERIFY(!port.open(display.device(), {}).failed());
        QVERIFY(!port.sendByte(protocol::Escape).failed());
        QVERIFY(!port.sendByte(protocol::ReadRequest).failed());
        // The hang-up closes the port while WaitForInput is still waiting for the full reply.
        WaitForInput(port, protocol::ReplySize, 3000);
        QVERIFY(!port.isOpen());
        QCOMPARE(port.linkError().failure, PortFailure::LinkLost);

        // From here on, any warning at all fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        const int waiting = port.bytesWaiting();
        QVERIFY(waiting <= 8); // the reply's first eight bytes, as far as they came
        // readAll must hand over exactly what bytesWaiting reported, and a second call must find
        // nothing left.
        QCOMPARE(port.readAll().size(), waiting);
        QVERIFY(port.readAll().isEmpty());
    }

    void busyAndMissingPortsAreToldApart() {
        EmulatorProcess display(EmulatorPath);
        QVERIFY(!display.device().isEmpty());
        // The holder keeps the device open, so the second SerialPort must be refused with Busy.
        SerialPort holder;
        QVERIFY(!holder.open(display.device(), {}).failed());

        SerialPort port;
        const PortChoice choice{display.device(), EightNOne};
        const ReadBackResult busy = runReadBack(port, choice);
        QCOMPARE(busy.outcome, ReadBackOutcome::PortFailed);
        QCOMPARE(busy.error.failure, PortFailure::Busy);
        QCOMPARE(busy.error.device, display.device());
        QVERIFY(!port.isOpen());

        holder.close();
        QCOMPARE(runReadBack(port, choice).outcome, ReadBackOutcome::Succeeded);
        QVERIFY(display.waitForLog(QStringLiteral("read-back: sent 127 bytes")));
        // Only the read-back after holder.close() reached the display.
        QCOMPARE(display.log().size(), 1); // nothing reached the display while it was busy

        // A path that does not exist must give NotFound, not Busy, and a download goes through the
        // same check.
        const PortChoice missing{QStringLiteral("/dev/vez470-no-such-port"), EightNOne};
        const DownloadResult notFound = runDownload(port, missing, DisplayDate, patternRecord(1));
        QCOMPARE(notFound.outcome, DownloadOutcome::PortFailed);
        QCOMPARE(notFound.error.failure, PortFailure::NotFound);
        QVERIFY(!port.isOpen());
    }

    // A stable name is a link to the device: whoever holds the device through
    // either name keeps the other out, and the link works once it is free.
    void stableNameAndDeviceShareOneLock() {
        EmulatorProcess display(EmulatorPath);
        QVERIFY(!display.device().isEmpty());
        // A port name lies under /dev/; /dev/shm is the one place there a test may write.
        QTemporaryDir dir(QStringLiteral("/dev/shm/vez470-by-id-XXXXXX"));
        if (!dir.isValid())
            QSKIP("/dev/shm is not writable here");
        const QString stableName = dir.filePath(QStringLiteral("usb-Maker_Serial-if00-port0"));
        // A symbolic link under a /dev path stands for the stable name.
        QVERIFY(QFile::link(display.device(), stableName));

        SerialPort holder;
        QVERIFY(!holder.open(display.device(), {}).failed());
        SerialPort port;
        const PortChoice throughLink{stableName, EightNOne};
        const ReadBackResult busy = runReadBack(port, throughLink);
        QCOMPARE(busy.outcome, ReadBackOutcome::PortFailed);
        QCOMPARE(busy.error.failure, PortFailure::Busy);
        // The error names the port as the user gave it (the link), not the device it leads to.
        QCOMPARE(busy.error.device, stableName);
        holder.close();

        // The reverse case: holding the port through the link must also keep the device name out.
        QVERIFY(!holder.open(stableName, {}).failed());
        QCOMPARE(runReadBack(port, {display.device(), EightNOne}).error.failure, PortFailure::Busy);
        holder.close();
        QCOMPARE(runReadBack(port, throughLink).outcome, ReadBackOutcome::Succeeded);
    }

    // A device node the user may not open is not "busy": the remedy differs.
    void deviceWithoutAccessIsPermissionDenied() {
        EmulatorProcess display(EmulatorPath);
        QVERIFY(!display.device().isEmpty());
        PortFailure failure = PortFailure::None;
        // With effective user 0 the chmod path would prove nothing, because root can open the node
        // anyway.
        if (::geteuid() == 0) {
            // Root may open anything: try as the unprivileged user "nobody" instead.
            QProcess probe;
            // This runs in the child before exec. It drops the supplementary groups first, then
            // the group, then the user; once the user is dropped the group can no longer be
            // changed. Any failure exits with 126.
            probe.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(126);
            });
            probe.start(QStringLiteral(VEZ_OPEN_PROBE_PATH), {display.device()});
            QVERIFY(probe.waitForFinished(10000));
            if (probe.exitCode() != 0)
                QSKIP("The probe cannot run as the user nobody here");
            // The probe prints the failure as a number on standard output, and that number is cast
            // back to PortFailure.
            failure = static_cast<PortFailure>(probe.readAllStandardOutput().trimmed().toInt());
        } else {
            // Mode 0 takes every permission off the device node, so a non-root user cannot open
            // it.
            QVERIFY(::chmod(QFile::encodeName(display.device()).constData(), 0) == 0);
            SerialPort port;
            failure = port.open(display.device(), {}).failure;
        }
        QCOMPARE(failure, PortFailure::PermissionDenied);
    }
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestLinkPty)
#include "test_link_pty.moc"
