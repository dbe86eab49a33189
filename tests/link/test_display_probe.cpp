// Finding the display on one port, over scripted devices on a virtual clock:
// what each kind of device or fault ends in, that only a whole settings record
// counts as a display, that nothing but the read request is ever sent, and
// that every probe ends within its bound.

#include "DisplayProbe.h"
#include "LineSettings.h"
#include "ScriptedPort.h"

#include <QtTest>

#include <functional>

using namespace vez;

Q_DECLARE_METATYPE(vez::ProbeOutcome)
Q_DECLARE_METATYPE(QList<vez::ProbeAnswer>)

namespace {

using Script = std::function<void(ScriptedPort&)>;

const QString Nine600 = QStringLiteral("9600,n,8,1");
const QString Nineteen200 = QStringLiteral("19200,n,8,1");
const QByteArray ReadRequest("\x1b\xee", 2);

// A display's reply: the marker, then a record with the factory's choices and
// "SHOP 7" as welcome message 1.
QByteArray displayReply(int marker = 170, int characterType = 0) {
    QByteArray reply(protocol::ReplySize, '\0');
    reply[0] = char(marker);
    reply[layout::CharacterType] = char(characterType);
    reply[layout::CommandMode] = 1;
    reply.replace(layout::Message1First, 6, "SHOP 7");
    return reply;
}

// Bytes that no display sends: a ramp that starts with no marker.
QByteArray noise(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}

QList<ProbeAnswer> answersOf(const ProbeResult& result) {
    QList<ProbeAnswer> answers;
    for (const ProbeAttempt& attempt : result.attempts)
        answers.append(attempt.answer);
    return answers;
}

// The longest a probe of both rates may take: per rate the answer wait, the
// reply's line time at 9600 and its margin, and the check for a stream.
constexpr qint64 ProbeBoundMs =
    2 * (probe::AnswerWaitMs + 133 + probe::ReplyMarginMs + 17 + probe::StreamCheckMs);

} // namespace

class TestDisplayProbe : public QObject {
    Q_OBJECT

private slots:
    void eachDeviceEndsWithItsOwnOutcome_data() {
        QTest::addColumn<Script>("script");
        QTest::addColumn<ProbeOutcome>("outcome");
        QTest::addColumn<QList<ProbeAnswer>>("answers");
        QTest::addColumn<QString>("message"); // a part of describeProbeResult

        using A = ProbeAnswer;
        QTest::newRow("display at 9600") << Script([](ScriptedPort& p) {
            p.replyAfterSent(2, displayReply(), 3);
            p.replyAfterSent(4, displayReply(), 3);
        }) << ProbeOutcome::Found << QList<A>{A::Record}
                                         << "a display at 9600,n,8,1, welcome message 1 \"SHOP 7\"";
        QTest::newRow("display at 19200, noise at 9600") << Script([](ScriptedPort& p) {
            p.replyAfterSent(2, noise(127), 3);
            p.replyAfterSent(4, displayReply(), 3);
            p.replyAfterSent(6, displayReply(), 3);
        }) << ProbeOutcome::Found << QList<A>{A::NotARecord, A::Record}
                                                         << "a display at 19200,n,8,1";
        QTest::newRow("reply with extra bytes, as the read-back takes it")
            << Script([](ScriptedPort& p) {
                   p.replyAfterSent(2, displayReply() + QByteArray(3, char(0xFF)));
                   p.replyAfterSent(4, displayReply() + QByteArray(3, char(0xFF)));
               })
            << ProbeOutcome::Found << QList<A>{A::Record} << "at 9600,n,8,1";
        QTest::newRow("silence") << Script([](ScriptedPort&) {}) << ProbeOutcome::NoDisplay
                                 << QList<A>{A::Silence, A::Silence}
                                 << "At 9600,n,8,1 no answer; at 19200,n,8,1 no answer.";
        QTest::newRow("short answer")
            << Script([](ScriptedPort& p) { p.replyAfterSent(2, displayReply().left(100)); })
            << ProbeOutcome::NoDisplay << QList<A>{A::ShortAnswer, A::Silence}
            << "At 9600,n,8,1 100 bytes, fewer than the 127 of a settings record";
        QTest::newRow("wrong marker")
            << Script([](ScriptedPort& p) { p.replyAfterSent(2, displayReply(171)); })
            << ProbeOutcome::NoDisplay << QList<A>{A::NotARecord, A::Silence}
            << "127 bytes that are no settings record";
        QTest::newRow("a list position outside its list")
            << Script([](ScriptedPort& p) { p.replyAfterSent(4, displayReply(170, 16)); })
            << ProbeOutcome::NoDisplay << QList<A>{A::Silence, A::NotARecord}
            << "at 19200,n,8,1 127 bytes that are no settings record";
        QTest::newRow("a record that was waiting before the request is no answer")
            << Script([](ScriptedPort& p) { p.waitingAtOpen = displayReply(); })
            << ProbeOutcome::NoDisplay << QList<A>{A::Silence, A::Silence} << "no answer";
        QTest::newRow("endless stream") << Script([](ScriptedPort& p) {
            for (int atMs = 0; atMs < 20000; atMs += 10)
                p.arriveAt(atMs, noise(12));
        }) << ProbeOutcome::NoDisplay << QList<A>{A::Stream, A::Stream}
                                        << "bytes without end";
        QTest::newRow("port refuses 19200")
            << Script([](ScriptedPort& p) { p.refusedBaudRate = 19200; }) << ProbeOutcome::NoDisplay
            << QList<A>{A::Silence, A::RateRefused}
            << "at 19200,n,8,1 the port does not take this rate";
        QTest::newRow("port vanishes while waiting")
            << Script([](ScriptedPort& p) { p.linkLostAtMs = 50; }) << ProbeOutcome::PortFailed
            << QList<A>{} << "was lost";
        QTest::newRow("port vanishes in the middle of the reply") << Script([](ScriptedPort& p) {
            p.replyAfterSent(2, displayReply().left(60), 2);
            p.linkLostAtMs = 40;
        }) << ProbeOutcome::PortFailed << QList<A>{} << "was lost";
        QTest::newRow("port goes away while the request is sent")
            << Script([](ScriptedPort& p) { p.linkLostAtByte = 2; }) << ProbeOutcome::PortFailed
            << QList<A>{} << "was lost";
        QTest::newRow("port is missing")
            << Script([](ScriptedPort& p) { p.openFailure = PortFailure::NotFound; })
            << ProbeOutcome::CannotOpen << QList<A>{} << "does not exist";
        QTest::newRow("port is held by another program")
            << Script([](ScriptedPort& p) { p.openFailure = PortFailure::Busy; })
            << ProbeOutcome::Busy << QList<A>{} << "in use by another program";
        QTest::newRow("stopped while waiting") << Script([](ScriptedPort& p) { p.stopAtMs = 100; })
                                               << ProbeOutcome::Stopped << QList<A>{} << "stopped";
    }

    void eachDeviceEndsWithItsOwnOutcome() {
        QFETCH(Script, script);
        QFETCH(ProbeOutcome, outcome);
        QFETCH(QList<ProbeAnswer>, answers);
        QFETCH(QString, message);

        ScriptedPort port;
        script(port);
        QStringList steps;
        const ProbeResult result = probeForDisplay(
            port, QStringLiteral("Com 2"), QStringLiteral("/dev/ttyS1"),
            [&](const ProbeProgress& progress) { steps.append(describeProbeProgress(progress)); });

        QCOMPARE(result.outcome, outcome);
        QCOMPARE(answersOf(result), answers);
        const QString text = describeProbeResult(result);
        QVERIFY2(text.contains(message), qPrintable(text));
        QCOMPARE(result.found(), outcome == ProbeOutcome::Found);
        if (result.found())
            QCOMPARE(result.lineSettings, result.attempts.last().lineSettings);

        // Nothing but read requests, one per rate that opened and one more to
        // confirm a display, and the port closed.
        QVERIFY2(ReadRequest.repeated(3).startsWith(port.sent), port.sent.toHex(' ').constData());
        QVERIFY(!port.isOpen());
        QVERIFY2(port.now <= ProbeBoundMs, qPrintable(QString::number(port.now)));
        QVERIFY(steps.isEmpty() || steps.first() == QStringLiteral("9600,n,8,1: opening the port"));
    }

    // A display speaks only when asked, and answers each request alike: a
    // device that sends records on its own, or an answer that belongs to
    // another request, is no display at the rate where it happens to come.
    void onlyAnAnswerToTheRequestCounts_data() {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QList<ProbeAnswer>>("answers");
        QTest::addColumn<QString>("foundAt"); // empty when no display is found
        QTest::addColumn<QString>("message"); // a part of describeProbeResult

        using A = ProbeAnswer;
        const auto recordsEvery = [](int intervalMs) {
            return Script([intervalMs](ScriptedPort& p) {
                for (int atMs = 0; atMs < 20000; atMs += intervalMs)
                    p.arriveAt(atMs, displayReply());
            });
        };
        QTest::newRow("records sent unasked every 50 ms")
            << recordsEvery(50) << QList<A>{A::Stream, A::Stream} << QString()
            << "At 9600,n,8,1 bytes without end";
        QTest::newRow("records sent unasked every 500 ms")
            << recordsEvery(500) << QList<A>{A::Unconfirmed, A::Unconfirmed} << QString()
            << "At 9600,n,8,1 a settings record, but not again when asked a second time";
        QTest::newRow("an answer to the first request only")
            << Script([](ScriptedPort& p) { p.replyAfterSent(2, displayReply(), 3); })
            << QList<A>{A::Unconfirmed, A::Silence} << QString() << "not again";
        QTest::newRow("another record to the second request") << Script([](ScriptedPort& p) {
            p.replyAfterSent(2, displayReply(), 3);
            p.replyAfterSent(4, displayReply(170, 1), 3);
        }) << QList<A>{A::Unconfirmed, A::Silence} << QString()
                                                              << "not again";
        QTest::newRow("a display at 9600 answering after 300 ms") << Script([](ScriptedPort& p) {
            p.replyAfterSent(2, displayReply(), 300);
            p.replyAfterSent(4, displayReply(), 300);
        }) << QList<A>{A::Record} << Nine600 << "a display at 9600,n,8,1";
        // It comes after the request at 19200, to which a display at 9600 says nothing.
        QTest::newRow("a late answer at 9600 is not credited to 19200")
            << Script([](ScriptedPort& p) {
                   p.replyAfterSent(2, displayReply(), probe::AnswerWaitMs + probe::QuietMs + 30);
               })
            << QList<A>{A::Silence, A::Unconfirmed} << QString()
            << "at 19200,n,8,1 a settings record, but not again";
        // Slower than the answer wait: read-back, which waits 2 s, reads such a display.
        QTest::newRow("a display slower than the answer wait is not found")
            << Script([](ScriptedPort& p) {
                   p.replyAfterSent(2, displayReply(), probe::AnswerWaitMs + 200);
               })
            << QList<A>{A::Silence, A::Silence} << QString()
            << "At 9600,n,8,1 no answer; at 19200,n,8,1 no answer.";
        QTest::newRow("a stray byte as the port opens") << Script([](ScriptedPort& p) {
            p.arriveAt(5, QByteArray(1, char(0xFF)));
            p.replyAfterSent(2, displayReply(), 3);
            p.replyAfterSent(4, displayReply(), 3);
        }) << QList<A>{A::Record} << Nine600 << "a display at 9600,n,8,1";
    }

    void onlyAnAnswerToTheRequestCounts() {
        QFETCH(Script, script);
        QFETCH(QList<ProbeAnswer>, answers);
        QFETCH(QString, foundAt);
        QFETCH(QString, message);

        ScriptedPort port;
        script(port);
        const ProbeResult result =
            probeForDisplay(port, QStringLiteral("Com 2"), QStringLiteral("/dev/ttyS1"));

        QCOMPARE(result.outcome, foundAt.isEmpty() ? ProbeOutcome::NoDisplay : ProbeOutcome::Found);
        QCOMPARE(result.lineSettings, foundAt);
        QCOMPARE(answersOf(result), answers);
        const QString text = describeProbeResult(result);
        QVERIFY2(text.contains(message), qPrintable(text));
        // Nothing but read requests, at most two at each rate.
        QVERIFY2(ReadRequest.repeated(4).startsWith(port.sent) && port.sent.size() % 2 == 0,
                 port.sent.toHex(' ').constData());
        QVERIFY(!port.isOpen());
    }

    // The rates are tried at the line settings of the Buad Rate list, each
    // once, and the reply of a display at 9600 takes its line time there.
    void ratesAreTriedInTheirOrder() {
        QCOMPARE(probedLineSettings(), (QStringList{Nine600, Nineteen200}));
        ScriptedPort port;
        // The last of the 127 bytes comes 133 ms after the first, as at 9600 baud.
        port.replyAfterSent(2, displayReply().left(1), 4);
        port.replyAfterSent(2, displayReply().mid(1), 4 + lineTimeMs(126, {}));
        port.replyAfterSent(4, displayReply().left(1), 4);
        port.replyAfterSent(4, displayReply().mid(1), 4 + lineTimeMs(126, {}));
        const ProbeResult result = probeForDisplay(port, {}, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(result.outcome, ProbeOutcome::Found);
        QCOMPARE(port.openCount, 1);
        QCOMPARE(port.openedSettings, LineSettings{});
        QCOMPARE(port.sent, ReadRequest.repeated(2));
    }

    // A stop asked for before the probe begins sends nothing at all.
    void stopBeforeTheStartSendsNothing() {
        ScriptedPort port;
        port.requestStop();
        const ProbeResult result = probeForDisplay(port, {}, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(result.outcome, ProbeOutcome::Stopped);
        QCOMPARE(port.openCount, 0);
        QVERIFY(port.sent.isEmpty());
    }

    // A held port is reported with its holder, in the doctor's words.
    void busyPortNamesItsHolder() {
        PortFindings holder;
        holder.cause = PortFindings::Cause::HeldByProcess;
        holder.processId = 4242;
        holder.processName = QStringLiteral("minicom");
        const ProbeResult result =
            busyPortResult(QStringLiteral("Com 1"), QStringLiteral("/dev/ttyS0"), holder);
        QCOMPARE(result.outcome, ProbeOutcome::Busy);
        QCOMPARE(describeProbeResult(result, MessageAudience::CommandLine),
                 QStringLiteral("The serial port /dev/ttyS0 (\"Com 1\") is in use by another "
                                "program: minicom (process 4242) holds it. Close that program "
                                "and try again."));
    }
};

QTEST_GUILESS_MAIN(TestDisplayProbe)
#include "test_display_probe.moc"
