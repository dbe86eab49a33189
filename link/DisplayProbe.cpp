#include "DisplayProbe.h"

#include "LineSettings.h"
#include "MessageCharset.h"
#include "Protocol.h"
#include "TableText.h"
#include "Transactions.h"
#include "ValueTables.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace vez {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DisplayProbe)
};

// One rate to try: the choice as the user would make it, and its line settings.
struct Rate {
    PortChoice choice;
    LineSettings settings;
};

// What one rate ended in. Without an end the search goes on with the next rate.
struct RateResult {
    ProbeAttempt attempt;            // what the rate brought, unless it ended in a failure
    std::optional<ProbeOutcome> end; // Found, or why the probe ends here
    Record record{};                 // when Found
    PortError error;                 // when Busy, CannotOpen or PortFailed
};

// What one request brought.
struct Answer {
    ProbeAnswer kind = ProbeAnswer::Silence;
    int bytes = 0;
    std::optional<Record> record; // when kind is Record
    qint64 beganMs = 0;           // when its first byte had come
    PortError sendError;          // when the request could not be sent
};

// The line before a request.
struct Quiet {
    bool reached = false; // quiet for the time asked
    int heard = 0;        // bytes that came meanwhile, dropped
    qint64 sinceMs = 0;   // when the line fell quiet: its last byte, or the start
};

void tell(const ProbeListener& progress, const Rate& rate, ProbeProgress::Step step,
          int bytes = 0) {
    if (progress)
        progress({step, rate.choice.settingsText, bytes});
}

// The settings record of a reply that starts with one, when each setting is a
// position of its list.
std::optional<Record> settingsRecordIn(QByteArrayView reply) {
    if (reply.size() < protocol::ReplySize ||
        static_cast<std::uint8_t>(reply.at(layout::ReadBackMarker)) != protocol::RecordMarker)
        return std::nullopt;
    const Record record = recordInReply(reply);
    if (!recordHasValidOptionPositions(record))
        return std::nullopt;
    return record;
}

// How long a reply's bytes may take at this rate once the first has come.
int replyTimeMs(const Rate& rate) {
    return lineTimeMs(protocol::ReplySize, rate.settings) + probe::ReplyMarginMs;
}

// Waits until the line has been quiet for quietMs, dropping what comes
// meanwhile. Gives up once bytes have gone on for longer than spanLimitMs, or
// when the port closes or a stop is asked for.
Quiet awaitQuiet(Port& port, int quietMs, int spanLimitMs) {
    Quiet quiet;
    quiet.sinceMs = port.clockMs();
    qint64 firstHeardMs = -1;
    for (;;) {
        if (!port.isOpen() || port.stopRequested())
            return quiet;
        const qint64 quietFor = port.clockMs() - quiet.sinceMs;
        if (quietFor >= quietMs) {
            quiet.reached = true;
            return quiet;
        }
        WaitForInput(port, 1, static_cast<int>(quietMs - quietFor));
        if (port.bytesWaiting() == 0)
            continue;
        quiet.heard += static_cast<int>(port.readAll().size());
        quiet.sinceMs = port.clockMs();
        if (firstHeardMs < 0)
            firstHeardMs = quiet.sinceMs;
        if (quiet.sinceMs - firstHeardMs > spanLimitMs)
            return quiet;
    }
}

// Everything that comes within the reply's line time and the margin, or
// until a reply's worth has come.
QByteArray receiveReply(Port& port, const Rate& rate, const ProbeListener& progress) {
    const qint64 deadline = port.clockMs() + replyTimeMs(rate);
    for (;;) {
        const int waiting = port.bytesWaiting();
        tell(progress, rate, ProbeProgress::Step::Receiving, waiting);
        const qint64 left = deadline - port.clockMs();
        if (waiting >= protocol::ReplySize || left < 0 || !port.isOpen() || port.stopRequested())
            break;
        WaitForInput(port, waiting + 1, static_cast<int>(left));
        if (port.bytesWaiting() == waiting)
            break; // the time is up, or the port closed
    }
    return port.readAll();
}

// Sends the read request and takes what comes: an answer must begin within the
// answer wait and, when given, by beginByMs.
Answer ask(Port& port, const Rate& rate, const ProbeListener& progress,
           std::optional<qint64> beginByMs = std::nullopt) {
    Answer answer;
    for (const std::uint8_t byte : {protocol::Escape, protocol::ReadRequest}) {
        if (PortError error = port.sendByte(byte); error.failed()) {
            answer.sendError = withChoice(error, rate.choice);
            return answer;
        }
    }
    tell(progress, rate, ProbeProgress::Step::AwaitingAnswer);
    const qint64 sentMs = port.clockMs();
    qint64 deadline = sentMs + probe::AnswerWaitMs;
    if (beginByMs)
        deadline = std::min(deadline, *beginByMs);
    WaitForInput(port, 1, static_cast<int>(std::max<qint64>(0, deadline - sentMs)));
    if (port.bytesWaiting() == 0 || port.stopRequested())
        return answer;
    answer.beganMs = port.clockMs();

    const QByteArray reply = receiveReply(port, rate, progress);
    answer.bytes = static_cast<int>(reply.size());
    if (answer.bytes < protocol::ReplySize) {
        answer.kind = ProbeAnswer::ShortAnswer;
        return answer;
    }
    answer.record = settingsRecordIn(reply);
    if (answer.record) {
        answer.kind = ProbeAnswer::Record;
        return answer;
    }
    // Bytes that keep coming are a talking device, not a reply that went wrong.
    WaitForInput(port, 1,
                 lineTimeMs(probe::StreamCheckCharacters, rate.settings) + probe::StreamCheckMs);
    const int more = port.bytesWaiting();
    answer.kind = more > 0 ? ProbeAnswer::Stream : ProbeAnswer::NotARecord;
    answer.bytes += more;
    return answer;
}

RateResult attempted(const Rate& rate, ProbeAnswer answer, int bytes) {
    RateResult result;
    result.attempt = {rate.choice.settingsText, answer, bytes};
    return result;
}

RateResult ended(ProbeOutcome outcome, const PortError& error = {}) {
    RateResult result;
    result.end = outcome;
    result.error = error;
    return result;
}

// A stop or a port that went away ends the probe; otherwise the rate brought this.
RateResult brought(const Port& port, const Rate& rate, ProbeAnswer answer, int bytes) {
    if (port.stopRequested())
        return ended(ProbeOutcome::Stopped);
    if (const PortError lost = port.linkError(); lost.failed())
        return ended(ProbeOutcome::PortFailed, withChoice(lost, rate.choice));
    return attempted(rate, answer, bytes);
}

RateResult probeAtRate(Port& port, const Rate& rate, const ProbeListener& progress) {
    tell(progress, rate, ProbeProgress::Step::Opening);
    if (PortError error = openPort(port, rate.choice); error.failed()) {
        if (error.failure == PortFailure::UnsupportedSettings)
            return attempted(rate, ProbeAnswer::RateRefused, 0);
        return ended(error.failure == PortFailure::Busy ? ProbeOutcome::Busy
                                                        : ProbeOutcome::CannotOpen,
                     error);
    }
    const ClosesPort closes(port);

    // A display says nothing unasked: the request waits for a quiet line.
    if (port.bytesWaiting() != 0)
        port.readAll();
    tell(progress, rate, ProbeProgress::Step::Listening);
    const Quiet before = awaitQuiet(port, probe::QuietMs, replyTimeMs(rate));
    if (!before.reached)
        return brought(port, rate, ProbeAnswer::Stream, before.heard);

    const Answer first = ask(port, rate, progress);
    if (first.sendError.failed())
        return ended(ProbeOutcome::PortFailed, first.sendError);
    if (first.kind != ProbeAnswer::Record)
        return brought(port, rate, first.kind, first.bytes);

    // Bytes that follow the record (a display may send a few) must end before
    // the request is repeated.
    const int settleMs =
        lineTimeMs(probe::StreamCheckCharacters, rate.settings) + probe::StreamCheckMs;
    const Quiet after = awaitQuiet(port, settleMs, settleMs);
    if (!after.reached)
        return brought(port, rate, ProbeAnswer::Stream, first.bytes + after.heard);

    const qint64 silenceBeforeFirst = first.beganMs - before.sinceMs;
    const Answer second =
        ask(port, rate, progress, after.sinceMs + silenceBeforeFirst - probe::ConfirmMarginMs);
    if (second.sendError.failed())
        return ended(ProbeOutcome::PortFailed, second.sendError);
    if (second.kind != ProbeAnswer::Record || second.record != first.record)
        return brought(port, rate, ProbeAnswer::Unconfirmed, first.bytes);
    RateResult found = brought(port, rate, ProbeAnswer::Record, first.bytes);
    if (!found.end) {
        found.end = ProbeOutcome::Found;
        found.record = *first.record;
    }
    return found;
}

// What one rate brought, as a part of a sentence: "at 9600,n,8,1 no answer".
// The parts are joined with semicolons into one sentence, its first letter
// made a capital.
QString attemptText(const ProbeAttempt& attempt) {
    const QString& rate = attempt.lineSettings;
    const int bytes = int(attempt.bytes);
    const QString replySize = QString::number(protocol::ReplySize);
    switch (attempt.answer) {
    case ProbeAnswer::Record:
        //: What one line rate (%1, such as 9600,n,8,1) brought in the search for the display.
        return Text::tr("at %1 a settings record").arg(rate);
    case ProbeAnswer::Silence:
        //: What one line rate (%1, such as 9600,n,8,1) brought in the search for the display.
        return Text::tr("at %1 no answer").arg(rate);
    case ProbeAnswer::ShortAnswer:
        //: What one line rate (%1, such as 9600,n,8,1) brought: %n bytes where a settings
        //: record has %2 (127).
        return Text::tr("at %1 %n byte(s), fewer than the %2 of a settings record", nullptr, bytes)
            .arg(rate, replySize);
    case ProbeAnswer::NotARecord:
        //: What one line rate (%1, such as 9600,n,8,1) brought: %n bytes that are no settings
        //: record.
        return Text::tr("at %1 %n byte(s) that are no settings record", nullptr, bytes).arg(rate);
    case ProbeAnswer::Stream:
        //: What one line rate (%1, such as 9600,n,8,1) brought: bytes that kept coming.
        return Text::tr("at %1 bytes without end, as no display sends them").arg(rate);
    case ProbeAnswer::RateRefused:
        //: What one line rate (%1, such as 9600,n,8,1) brought: the port refused that rate.
        return Text::tr("at %1 the port does not take this rate").arg(rate);
    case ProbeAnswer::Unconfirmed:
        //: What one line rate (%1, such as 9600,n,8,1) brought: a settings record, but the same
        //: request sent again at once did not bring it again as promptly, as a display would.
        return Text::tr("at %1 a settings record, but not again when asked a second time")
            .arg(rate);
    }
    return {};
}

} // namespace

QStringList probedLineSettings() {
    return tableTexts(values::LineSettings);
}

ProbeResult probeForDisplay(Port& port, const QString& portText, const QString& device,
                            const ProbeListener& progress) {
    ProbeResult result;
    for (const QString& settings : probedLineSettings()) {
        if (port.stopRequested()) {
            result.outcome = ProbeOutcome::Stopped;
            return result;
        }
        const Rate rate{{portText, settings, device},
                        parseLineSettings(settings).value_or(LineSettings{})};
        const RateResult atRate = probeAtRate(port, rate, progress);
        if (!atRate.end || *atRate.end == ProbeOutcome::Found)
            result.attempts.append(atRate.attempt);
        if (atRate.end) {
            result.outcome = *atRate.end;
            result.error = atRate.error;
            if (result.found()) {
                result.lineSettings = settings;
                result.record = atRate.record;
            }
            return result;
        }
    }
    result.outcome = ProbeOutcome::NoDisplay;
    return result;
}

ProbeResult busyPortResult(const QString& portText, const QString& device,
                           const PortFindings& holder) {
    ProbeResult result;
    result.outcome = ProbeOutcome::Busy;
    result.error.failure = PortFailure::Busy;
    result.error.device = device;
    result.error.commText = portText;
    result.error.findings = holder;
    return result;
}

// The verdicts stand before the port's message ("found: a display at ..."),
// and with a capital first letter in the window.
QString probeVerdict(ProbeOutcome outcome) {
    switch (outcome) {
    case ProbeOutcome::Found:
        //: The verdict of the search for the display on one port: a display answered.
        return Text::tr("found");
    case ProbeOutcome::NoDisplay:
        //: The verdict of the search for the display on one port: no display answered.
        return Text::tr("no display");
    case ProbeOutcome::Busy:
        //: The verdict of the search for the display on one port: another program holds it.
        return Text::tr("busy");
    case ProbeOutcome::CannotOpen:
        //: The verdict of the search for the display on one port: it would not open.
        return Text::tr("cannot open");
    case ProbeOutcome::PortFailed:
        //: The verdict of the search for the display on one port: it failed during the search.
        return Text::tr("failed");
    case ProbeOutcome::Stopped:
        //: The verdict of the search for the display on one port: the user stopped the search.
        return Text::tr("stopped");
    }
    return {};
}

QString probeOutcomeName(ProbeOutcome outcome) {
    switch (outcome) {
    case ProbeOutcome::Found:
        return QStringLiteral("found");
    case ProbeOutcome::NoDisplay:
        return QStringLiteral("no-display");
    case ProbeOutcome::Busy:
        return QStringLiteral("busy");
    case ProbeOutcome::CannotOpen:
        return QStringLiteral("cannot-open");
    case ProbeOutcome::PortFailed:
        return QStringLiteral("port-failed");
    case ProbeOutcome::Stopped:
        return QStringLiteral("stopped");
    }
    return {};
}

QString probeAnswerName(ProbeAnswer answer) {
    switch (answer) {
    case ProbeAnswer::Record:
        return QStringLiteral("record");
    case ProbeAnswer::Silence:
        return QStringLiteral("silence");
    case ProbeAnswer::ShortAnswer:
        return QStringLiteral("short-answer");
    case ProbeAnswer::NotARecord:
        return QStringLiteral("not-a-record");
    case ProbeAnswer::Stream:
        return QStringLiteral("stream");
    case ProbeAnswer::RateRefused:
        return QStringLiteral("rate-refused");
    case ProbeAnswer::Unconfirmed:
        return QStringLiteral("unconfirmed");
    }
    return {};
}

QString welcomeMessage1Text(const Record& record) {
    const auto message = std::span(record).subspan(
        std::size_t(layout::Message1First - layout::RecordFirst), layout::Message1Length);
    return charactersForCodes(message);
}

QString describeProbeResult(const ProbeResult& result, MessageAudience audience) {
    switch (result.outcome) {
    case ProbeOutcome::Found:
        //: %1 is the line rate the display answered at (9600,n,8,1), %2 the text of its first
        //: welcome message.
        return Text::tr("a display at %1, welcome message 1 \"%2\"")
            .arg(result.lineSettings, welcomeMessage1Text(result.record));
    case ProbeOutcome::NoDisplay: {
        QStringList rates;
        for (const ProbeAttempt& attempt : result.attempts)
            rates.append(attemptText(attempt));
        QString text = rates.join(QStringLiteral("; ")) + u'.';
        if (!text.isEmpty())
            text[0] = text[0].toUpper();
        return text;
    }
    case ProbeOutcome::Busy:
    case ProbeOutcome::CannotOpen:
    case ProbeOutcome::PortFailed:
        return describePortError(result.error, audience);
    case ProbeOutcome::Stopped:
        return Text::tr("The search was stopped before a display answered.");
    }
    return {};
}

QString describeProbeProgress(const ProbeProgress& progress) {
    switch (progress.step) {
    case ProbeProgress::Step::Opening:
        //: How far the search on one port has come; %1 is the line rate tried (9600,n,8,1).
        return Text::tr("%1: opening the port").arg(progress.lineSettings);
    case ProbeProgress::Step::Listening:
        //: How far the search on one port has come; %1 is the line rate tried (9600,n,8,1).
        //: The line must be quiet before the read request is sent.
        return Text::tr("%1: waiting for a quiet line before the request")
            .arg(progress.lineSettings);
    case ProbeProgress::Step::AwaitingAnswer:
        //: How far the search on one port has come; %1 is the line rate tried (9600,n,8,1).
        return Text::tr("%1: read request sent, waiting for an answer").arg(progress.lineSettings);
    case ProbeProgress::Step::Receiving:
        //: How far the search on one port has come; %1 is the line rate tried (9600,n,8,1),
        //: %2 the bytes received so far of the %3 of a settings record.
        return Text::tr("%1: answer coming in (%2 of %3 bytes)")
            .arg(progress.lineSettings, QString::number(progress.bytes),
                 QString::number(protocol::ReplySize));
    }
    return {};
}

} // namespace vez
