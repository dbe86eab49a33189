#include "DisplayProbe.h"

#include "LineSettings.h"
#include "MessageCharset.h"
#include "Protocol.h"
#include "TableText.h"
#include "Transactions.h"
#include "ValueTables.h"

#include <QCoreApplication>

#include <array>

namespace vez {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DisplayProbe)
};

// Characters whose line time, with StreamCheckMs, a stream has to go on.
constexpr int StreamCheckCharacters = 16;

enum class Next { TryNextRate, Done };

bool isSettingsRecord(const QByteArray& reply) {
    if (reply.size() < protocol::ReplySize ||
        static_cast<std::uint8_t>(reply.at(layout::ReadBackMarker)) != protocol::RecordMarker)
        return false;
    Record record{};
    std::copy_n(reply.constBegin() + layout::RecordFirst, layout::RecordLength, record.begin());
    return recordHasValidOptionPositions(record);
}

class RateProbe {
public:
    RateProbe(Port& port, const PortChoice& choice, const ProbeListener& progress,
              ProbeResult& result)
        : m_port(port)
        , m_choice(choice)
        , m_progress(progress)
        , m_result(result) {}

    Next run() {
        tell(ProbeProgress::Step::Opening);
        if (PortError error = openPort(m_port, m_choice); error.failed()) {
            if (error.failure == PortFailure::UnsupportedSettings)
                return attempted(ProbeAnswer::RateRefused, 0);
            return fail(error.failure == PortFailure::Busy ? ProbeOutcome::Busy
                                                           : ProbeOutcome::CannotOpen,
                        error);
        }
        const ClosesPort closes(m_port);

        // A display says nothing unasked: what came before is no answer.
        if (m_port.bytesWaiting() != 0)
            m_port.readAll();
        for (const std::uint8_t byte : {protocol::Escape, protocol::ReadRequest}) {
            if (PortError error = m_port.sendByte(byte); error.failed())
                return fail(ProbeOutcome::PortFailed, withChoice(error, m_choice));
        }

        tell(ProbeProgress::Step::AwaitingAnswer);
        WaitForInput(m_port, 1, probe::AnswerWaitMs);
        if (m_port.stopRequested())
            return stopped();
        if (m_port.bytesWaiting() == 0)
            return lostOr(ProbeAnswer::Silence, 0);

        const QByteArray reply = receiveReply();
        if (m_port.stopRequested())
            return stopped();
        const int received = static_cast<int>(reply.size());
        if (received < protocol::ReplySize)
            return lostOr(ProbeAnswer::ShortAnswer, received);
        if (isSettingsRecord(reply)) {
            m_result.outcome = ProbeOutcome::Found;
            m_result.lineSettings = m_choice.settingsText;
            std::copy_n(reply.constBegin() + layout::RecordFirst, layout::RecordLength,
                        m_result.record.begin());
            m_result.attempts.append({m_choice.settingsText, ProbeAnswer::Record, received});
            return Next::Done;
        }
        // Bytes that keep coming are a talking device, not a reply that went wrong.
        WaitForInput(m_port, 1,
                     lineTimeMs(StreamCheckCharacters, m_settings) + probe::StreamCheckMs);
        const int more = m_port.bytesWaiting();
        return attempted(more > 0 ? ProbeAnswer::Stream : ProbeAnswer::NotARecord, received + more);
    }

private:
    // Everything that comes within the reply's line time and the margin, or
    // until a reply's worth has come.
    QByteArray receiveReply() {
        const qint64 deadline =
            m_port.clockMs() + lineTimeMs(protocol::ReplySize, m_settings) + probe::ReplyMarginMs;
        for (;;) {
            const int waiting = m_port.bytesWaiting();
            tell(ProbeProgress::Step::Receiving, waiting);
            const qint64 left = deadline - m_port.clockMs();
            if (waiting >= protocol::ReplySize || left < 0 || !m_port.isOpen() ||
                m_port.stopRequested())
                break;
            WaitForInput(m_port, waiting + 1, static_cast<int>(left));
            if (m_port.bytesWaiting() == waiting)
                break; // the time is up, or the port closed
        }
        return m_port.readAll();
    }

    void tell(ProbeProgress::Step step, int bytes = 0) const {
        if (m_progress)
            m_progress({step, m_choice.settingsText, bytes});
    }

    Next attempted(ProbeAnswer answer, int bytes) {
        m_result.attempts.append({m_choice.settingsText, answer, bytes});
        return Next::TryNextRate;
    }

    // A port that went away ends the probe; otherwise the rate brought this.
    Next lostOr(ProbeAnswer answer, int bytes) {
        if (const PortError lost = m_port.linkError(); lost.failed())
            return fail(ProbeOutcome::PortFailed, withChoice(lost, m_choice));
        return attempted(answer, bytes);
    }

    Next fail(ProbeOutcome outcome, const PortError& error) {
        m_result.outcome = outcome;
        m_result.error = error;
        return Next::Done;
    }

    Next stopped() {
        m_result.outcome = ProbeOutcome::Stopped;
        return Next::Done;
    }

    Port& m_port;
    const PortChoice& m_choice;
    const ProbeListener& m_progress;
    ProbeResult& m_result;
    LineSettings m_settings = parseLineSettings(m_choice.settingsText).value_or(LineSettings{});
};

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
        const PortChoice choice{portText, settings, device};
        if (RateProbe(port, choice, progress, result).run() == Next::Done)
            return result;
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
