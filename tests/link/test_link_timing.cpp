// The time limits of the transactions in real time, over a pseudo-terminal with
// the display emulator. Each case takes seconds, so each runs as a ctest entry
// of its own and ctest -j runs them side by side.

#include "EmulatorProcess.h"
#include "EmulatorSetup.h"
#include "Link.h"
#include "ProcessCpuTime.h"

#include <QtTest>

#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using namespace vez;
using namespace linktest;

namespace {

// How much later than its limit a wait may end on a busy machine.
constexpr int Slack = 300;

QString millis(qint64 ms) {
    return QStringLiteral("%1 ms").arg(ms);
}

// A pseudo-terminal of the test's own: the test writes on the master what the
// port is to receive, and watches the device end through a second descriptor.
class TestTerminal {
public:
    TestTerminal() {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_devicePath = QString::fromLocal8Bit(::ptsname(m_master));
        m_watcher = ::open(::ptsname(m_master), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    }
    ~TestTerminal() {
        for (const int descriptor : {m_watcher, m_master}) {
            if (descriptor >= 0)
                ::close(descriptor);
        }
    }
    TestTerminal(const TestTerminal&) = delete;
    TestTerminal& operator=(const TestTerminal&) = delete;

    bool isValid() const { return m_master >= 0 && m_watcher >= 0; }
    QString devicePath() const { return m_devicePath; }

    // Writes the bytes towards the device end and returns once they wait there
    // to be read.
    bool deliver(const QByteArray& bytes) {
        if (::write(m_master, bytes.constData(), size_t(bytes.size())) != bytes.size())
            return false;
        pollfd watched{m_watcher, POLLIN, 0};
        return ::poll(&watched, 1, 5000) == 1;
    }

private:
    int m_master = -1;
    int m_watcher = -1;
    QString m_devicePath;
};

} // namespace

class TestLinkTiming : public QObject {
    Q_OBJECT

private slots:
    // The answer byte that arrives after the caller last looked, but before its
    // wait begins, ends the wait at once; input the caller has been told of
    // does not.
    void inputThatCameBeforeTheWaitEndsItAtOnce() {
        TestTerminal terminal;
        QVERIFY(terminal.isValid());
        SerialPort port;
        QVERIFY(!port.open(terminal.devicePath(), LineSettings{}).failed());
        QCOMPARE(port.bytesWaiting(), 0);

        QVERIFY(terminal.deliver(QByteArray(1, char(131))));
        QElapsedTimer clock;
        clock.start();
        port.waitForMoreInput(protocol::AnswerLimitMs);
        const qint64 took = clock.elapsed();
        QVERIFY2(took < protocol::AnswerLimitMs / 2, qPrintable(millis(took)));
        QCOMPARE(port.bytesWaiting(), 1);

        clock.restart();
        port.waitForMoreInput(300);
        QVERIFY2(clock.elapsed() >= 250, qPrintable(millis(clock.elapsed())));
        QCOMPARE(port.readAll(), QByteArray(1, char(131)));
    }

    // The port's settings go back to what they were before only once what was
    // sent may have crossed the line: no line is faster than its rate, and a
    // pseudo-terminal, as a USB adapter, takes bytes long before they are on it.
    void closingWaitsUntilTheSentBytesHaveCrossed() {
        TestTerminal terminal;
        QVERIFY(terminal.isValid());
        SerialPort port;
        QVERIFY(!port.open(terminal.devicePath(), LineSettings{}).failed());
        constexpr int Sent = 60;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < Sent; ++i)
            QVERIFY(!port.sendByte(std::uint8_t(i)).failed());
        port.close();
        const qint64 took = clock.elapsed();
        QVERIFY2(took >= lineTimeMs(Sent, LineSettings{}), qPrintable(millis(took)));
    }

    // A display at a line rate takes the line's time for every byte, its
    // request's and its reply's: also for a request after a pause.
    void everyReplyTakesItsLineTime_data() {
        QTest::addColumn<int>("rate");
        QTest::newRow("9600") << 9600;
        QTest::newRow("19200") << 19200;
    }

    void everyReplyTakesItsLineTime() {
        QFETCH(int, rate);
        EmulatorProcess display(EmulatorPath, {"--rate", QString::number(rate)});
        QVERIFY(!display.device().isEmpty());
        LineSettings settings;
        settings.baudRate = rate;
        SerialPort port;
        QVERIFY(!port.open(display.device(), settings).failed());
        // Request and reply; a millisecond off for rounding on each side.
        const int lineMs = lineTimeMs(2 + protocol::ReplySize, settings) - 2;
        for (const int pauseMs : {0, 300}) {
            Delay(pauseMs);
            QElapsedTimer clock;
            clock.start();
            QVERIFY(!port.sendByte(protocol::Escape).failed());
            QVERIFY(!port.sendByte(protocol::ReadRequest).failed());
            WaitForInput(port, protocol::ReplySize, protocol::ReplyLimitMs);
            const qint64 took = clock.elapsed();
            QCOMPARE(port.readAll().size(), protocol::ReplySize);
            QVERIFY2(took >= lineMs,
                     qPrintable(QStringLiteral("%1 after a pause of %2, line time %3")
                                    .arg(millis(took), millis(pauseMs), millis(lineMs))));
        }
    }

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
