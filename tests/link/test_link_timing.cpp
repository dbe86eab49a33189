// The time limits of the transactions in real time, over a pseudo-terminal with
// the display emulator. Each case takes seconds, so each runs as a ctest entry
// of its own and ctest -j runs them side by side.

#include "EmulatorProcess.h"
#include "EmulatorSetup.h"
#include "Link.h"
#include "ProcessCpuTime.h"

#include <QtTest>

using namespace vez;
using namespace linktest;

namespace {

// How much later than its limit a wait may end on a busy machine.
constexpr int Slack = 300;

QString millis(qint64 ms) {
    return QStringLiteral("%1 ms").arg(ms);
}

} // namespace

class TestLinkTiming : public QObject {
    Q_OBJECT

private slots:
    // The answer ends WaitForInput(1, 2000) when it comes, not at the limit.
    void answerAfter1500msEndsTheWaitThen() {
        EmulatorProcess display(EmulatorPath, {"--delay", "1500", "--date", DisplayDateText});
        QVERIFY(!display.device().isEmpty());
        SerialPort port;
        QElapsedTimer clock;
        clock.start();
        const DownloadResult result =
            runDownload(port, {display.device(), EightNOne}, DisplayDate, Record{});
        const qint64 took = clock.elapsed();
        QCOMPARE(result.outcome, DownloadOutcome::Succeeded);
        QVERIFY2(took >= 1500 && took < 1500 + Slack, qPrintable(millis(took)));
        QVERIFY(!port.isOpen());
    }

    // Silence ends the wait a little after 2000 ms, while the application keeps
    // processing its events at no cost in CPU. The answer that comes too late
    // then waits in the line and must not count for the next download.
    void silenceEndsTheWaitAndALateAnswerIsDiscarded() {
        EmulatorProcess display(EmulatorPath, {"--delay", "2500", "--date", DisplayDateText});
        QVERIFY(!display.device().isEmpty());
        SerialPort port;
        const PortChoice choice{display.device(), EightNOne};

        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start(50);
        const double cpuBefore = processCpuMs();
        QElapsedTimer clock;
        clock.start();
        const DownloadResult silent = runDownload(port, choice, DisplayDate, Record{});
        const qint64 took = clock.elapsed();
        const double cpuUsed = processCpuMs() - cpuBefore;
        ticker.stop();
        QCOMPARE(silent.outcome, DownloadOutcome::NoAnswer);
        QVERIFY2(took > 2000 && took < 2000 + Slack, qPrintable(millis(took)));
        QVERIFY2(ticks >= 30, qPrintable(QString::number(ticks)));
        QVERIFY2(cpuUsed < 50, qPrintable(QStringLiteral("%1 ms of CPU").arg(cpuUsed)));
        QVERIFY(!port.isOpen());

        Delay(700); // the right answer arrives meanwhile, with the port closed
        const DownloadResult next = runDownload(port, choice, DisplayDate, Record{});
        QCOMPARE(next.outcome, DownloadOutcome::NoAnswer);
        QVERIFY(!port.isOpen());
    }

    // 100 bytes after nearly 2000 ms: the read-back ends a little after 5000 ms.
    void shortReplyEndsTheReadBackAfterFiveSecondsAtTheLatest() {
        EmulatorProcess display(EmulatorPath, {"--delay", "1900", "--short", "27"});
        QVERIFY(!display.device().isEmpty());
        SerialPort port;
        const double cpuBefore = processCpuMs();
        QElapsedTimer clock;
        clock.start();
        const ReadBackResult result = runReadBack(port, {display.device(), EightNOne});
        const qint64 took = clock.elapsed();
        const double cpuUsed = processCpuMs() - cpuBefore;
        QCOMPARE(result.outcome, ReadBackOutcome::ShortReply);
        QVERIFY2(took > 4900 && took < 5000 + Slack, qPrintable(millis(took)));
        QVERIFY2(cpuUsed < 50, qPrintable(QStringLiteral("%1 ms of CPU").arg(cpuUsed)));
        QVERIFY(!port.isOpen());
        QVERIFY(display.waitForLog(QStringLiteral("read-back: sent 100 bytes, short by 27")));
    }

    void silentDisplayGivesNoAnswerToARead() {
        EmulatorProcess display(EmulatorPath, {"--silent"});
        QVERIFY(!display.device().isEmpty());
        SerialPort port;
        QElapsedTimer clock;
        clock.start();
        const ReadBackResult result = runReadBack(port, {display.device(), EightNOne});
        const qint64 took = clock.elapsed();
        QCOMPARE(result.outcome, ReadBackOutcome::NoAnswer);
        QVERIFY2(took > 2000 && took < 2000 + Slack, qPrintable(millis(took)));
        QVERIFY(!port.isOpen());
        QVERIFY(display.waitForLog(QStringLiteral("read-back: stayed silent")));
    }
};

QTEST_GUILESS_MAIN(TestLinkTiming)
#include "test_link_timing.moc"
