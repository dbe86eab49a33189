/*
 * Emulates the display end of the line. Bytes fed to receive drive a state machine that answers
 * the download handshake, stores the downloaded record and answers read requests. Replies go
 * through schedule, which either sends at once or holds them in m_pending until advance runs at or
 * after their due time; bytes arriving meanwhile wait in m_held and are replayed afterwards. The
 * caller drives time by calling advance at nextDeadline and collects bytes and log lines with
 * takeOutput and takeLog. countTraffic closes the line for good after hangUpAfter bytes of one
 * transaction, and the other-device modes bypass the state machine entirely.
 */
#include "Display.h"

#include "DisplayAnswer.h"
#include "Protocol.h"

#include <algorithm>
#include <utility>

namespace vez::emulator {

namespace {

// Writes digits as decimal byte values separated by spaces: bytes 2 and 5 give "2 5".
QString digitsText(QByteArrayView digits) {
    QStringList parts;
    for (const char digit : digits)
        parts.append(QString::number(static_cast<std::uint8_t>(digit)));
    return parts.join(u' ');
}

} // namespace

Display::Display(DisplayOptions options, const Record& record)
    : m_options(std::move(options))
    , m_record(record) {}

// Bytes are handled one at a time. Once a reply is pending, the rest of the batch is held, so the
// reply goes out before anything that follows it is handled.
void Display::receive(QByteArrayView bytes, qint64 nowMs) {
    if (m_options.otherDevice != DisplayOptions::OtherDevice::None) {
        receiveAsOtherDevice(bytes);
        return;
    }
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // A hang-up partway through a batch drops the bytes still unhandled.
        if (m_hungUp)
            return;
        if (m_pending) {
            m_held.append(bytes.sliced(i));
            return;
        }
        handle(static_cast<std::uint8_t>(bytes[i]), nowMs);
    }
}

void Display::receiveAsOtherDevice(QByteArrayView bytes) {
    const QString heard =
        bytes.size() == 1 ? QStringLiteral("1 byte") : QStringLiteral("%1 bytes").arg(bytes.size());
    if (m_options.otherDevice == DisplayOptions::OtherDevice::Reply) {
        // One answer for each two bytes heard, as for a two-byte command: the
        // same answer however the line hands the bytes over, in one read or two.
        m_unansweredBytes += int(bytes.size());
        int answers = 0;
        // An odd byte carries over: reads of 1 and then 3 bytes give no answer, then 2 answers,
        // leaving 0 unanswered.
        for (; m_unansweredBytes >= 2; m_unansweredBytes -= 2, ++answers)
            m_output.append(OtherDeviceReply);
        m_log.append(answers > 0
                         ? QStringLiteral("other device: heard %1, answered ERROR").arg(heard)
                         : QStringLiteral("other device: heard %1").arg(heard));
    } else {
        // The streaming modes only log what they hear; their output comes from advance.
        m_log.append(QStringLiteral("other device: heard %1, streams on").arg(heard));
    }
}

std::optional<qint64> Display::nextDeadline() const {
    // The streaming modes always have a deadline; m_nextStreamLineMs starts at 0, so their first
    // output is due at once.
    if (m_options.otherDevice == DisplayOptions::OtherDevice::Stream ||
        m_options.otherDevice == DisplayOptions::OtherDevice::Records)
        return m_nextStreamLineMs;
    if (m_hungUp)
        return std::nullopt;
    if (m_pending)
        return m_pending->dueMs;
    // An unfinished request gives up IdleResetMs after its last byte: a last byte at 5000 ms gives
    // 6000 ms.
    if (m_state != State::Idle)
        return m_lastActivityMs + IdleResetMs;
    return std::nullopt;
}

void Display::advance(qint64 nowMs) {
    if (m_options.otherDevice == DisplayOptions::OtherDevice::Stream) {
        if (nowMs >= m_nextStreamLineMs) {
            m_output.append(StreamLine);
            m_nextStreamLineMs = nowMs + StreamIntervalMs;
        }
        return;
    }
    if (m_options.otherDevice == DisplayOptions::OtherDevice::Records) {
        if (nowMs >= m_nextStreamLineMs) {
            m_output.append(char(protocol::RecordMarker));
            m_output.append(reinterpret_cast<const char*>(m_record.data()), layout::RecordLength);
            m_nextStreamLineMs = nowMs + m_options.recordIntervalMs;
        }
        return;
    }
    if (m_hungUp)
        return;
    if (m_pending && nowMs >= m_pending->dueMs) {
        // The reply leaves m_pending before it is sent, and the held bytes are replayed through
        // receive, which may set a new pending reply and hold bytes again.
        const PendingReply reply = *std::exchange(m_pending, std::nullopt);
        send(reply, nowMs);
        receive(std::exchange(m_held, {}), nowMs);
    }
    // Only the idle timeout is left; it is checked after the replay because sending and replaying
    // move m_lastActivityMs.
    if (m_hungUp || m_pending || m_state == State::Idle || nowMs - m_lastActivityMs < IdleResetMs)
        return;
    switch (m_state) {
    case State::Idle:
        break;
    case State::Escape:
        endTransaction(QStringLiteral("request incomplete: 27 and nothing after it"));
        break;
    case State::DateDigits:
        endTransaction(QStringLiteral("download incomplete: %1 of %2 date digits")
                           .arg(m_dateDigits.size())
                           .arg(protocol::DateDigitCount));
        break;
    case State::AwaitDecision:
        endTransaction(QStringLiteral("download abandoned: no reply to answer %1").arg(m_answer));
        break;
    case State::RecordBytes:
        endTransaction(QStringLiteral("download incomplete: %1 of %2 record bytes, nothing stored")
                           .arg(m_incoming.size())
                           .arg(layout::RecordLength));
        break;
    }
}

QByteArray Display::takeOutput() {
    return std::exchange(m_output, {});
}

QStringList Display::takeLog() {
    return std::exchange(m_log, {});
}

bool Display::takeRecordStored() {
    return std::exchange(m_recordStored, false);
}

void Display::handle(std::uint8_t byte, qint64 nowMs) {
    m_lastActivityMs = nowMs;
    // Only the escape byte opens a request, and it restarts the transaction's traffic count at
    // zero.
    if (m_state == State::Idle) {
        if (byte != protocol::Escape)
            return; // a stray byte outside any request
        m_traffic = 0;
    }
    // The byte that reaches the hang-up count has no effect: the line closes first.
    countTraffic(1);
    if (m_hungUp)
        return;

    switch (m_state) {
    case State::Idle:
        m_state = State::Escape;
        break;
    case State::Escape:
        if (byte == protocol::DownloadRequest) {
            m_dateDigits.clear();
            m_state = State::DateDigits;
        } else if (byte == protocol::ReadRequest) {
            answerReadRequest(nowMs);
        } else if (byte != protocol::Escape) {
            endTransaction(QStringLiteral("unknown request 27 %1, ignored").arg(byte));
        }
        break;
    case State::DateDigits:
        m_dateDigits.append(static_cast<char>(byte));
        if (m_dateDigits.size() == protocol::DateDigitCount)
            answerHandshake(nowMs);
        break;
    case State::AwaitDecision:
        if (byte == protocol::RecordMarker) {
            // Measured from when the answer was actually sent, so delayMs is not part of it.
            m_recordAfterAnswerMs = nowMs - m_answerSentMs;
            m_incoming.clear();
            m_state = State::RecordBytes;
        } else if (byte == protocol::Abort) {
            endTransaction(
                QStringLiteral("download aborted: the tool sent 85 after answer %1").arg(m_answer));
        } else {
            endTransaction(QStringLiteral("download abandoned: byte %1 after answer %2")
                               .arg(byte)
                               .arg(m_answer));
        }
        break;
    case State::RecordBytes:
        m_incoming.append(static_cast<char>(byte));
        if (m_incoming.size() == layout::RecordLength) {
            // The record is overwritten only once all its bytes have come; a download that stalls
            // earlier leaves the stored record as it was.
            std::copy_n(m_incoming.constBegin(), layout::RecordLength, m_record.begin());
            QString details;
            if (m_options.storeChangedOffset) {
                // The changed byte wraps: 255 is stored as 0, and the log shows the same wrapped
                // value.
                std::uint8_t& stored = m_record.at(std::size_t(*m_options.storeChangedOffset));
                details = QStringLiteral(", the byte at offset %1 as %2 instead of %3")
                              .arg(*m_options.storeChangedOffset)
                              .arg(std::uint8_t(stored + 1))
                              .arg(stored);
                ++stored;
            }
            m_recordStored = true;
            if (m_options.logTiming)
                details += QStringLiteral(", the record %1 ms after the answer")
                               .arg(m_recordAfterAnswerMs);
            endTransaction(QStringLiteral("download accepted: %1 bytes stored (answer %2 for %3)%4")
                               .arg(layout::RecordLength)
                               .arg(m_answer)
                               .arg(m_answerDate.toString(Qt::ISODate), details));
        }
        break;
    }
}

void Display::answerHandshake(qint64 nowMs) {
    m_answerDate = today();
    const int expected = displayAnswerFor(m_answerDate);
    const QByteArray ownDigits = expectedDateDigits(m_answerDate);
    QString dateNote;
    if (ownDigits != m_dateDigits)
        dateNote = QStringLiteral(" (the tool's date digits %1 differ from %2)")
                       .arg(digitsText(m_dateDigits), digitsText(ownDigits));

    if (m_options.silent) {
        endTransaction(QStringLiteral("download: stayed silent after the date digits") + dateNote);
        return;
    }
    // answer takes precedence over wrongAnswer; a wrong answer wraps, so an expected 255 is sent
    // as 0.
    m_answer = m_options.answer        ? *m_options.answer
               : m_options.wrongAnswer ? (expected + 1) % 256
                                       : expected;
    QByteArray reply(1, static_cast<char>(m_answer));
    reply.append(m_options.extra, static_cast<char>(ExtraByte));
    // The transaction's line comes with the tool's decision; a date mismatch is told now.
    schedule(reply, dateNote.trimmed(), State::AwaitDecision, nowMs);
}

void Display::answerReadRequest(qint64 nowMs) {
    if (m_options.silent) {
        endTransaction(QStringLiteral("read-back: stayed silent"));
        return;
    }
    QByteArray reply;
    reply.append(static_cast<char>(m_options.wrongMarker ? WrongMarker : protocol::RecordMarker));
    reply.append(reinterpret_cast<const char*>(m_record.data()), layout::RecordLength);
    // shortBy is clamped between 0 and protocol::ReplySize, so a negative value cuts nothing; the
    // extra bytes are added after the cut.
    reply.chop(std::clamp(m_options.shortBy, 0, protocol::ReplySize));
    reply.append(m_options.extra, static_cast<char>(ExtraByte));

    QString line = QStringLiteral("read-back: sent %1 bytes").arg(reply.size());
    if (m_options.wrongMarker)
        line += QStringLiteral(", marker %1").arg(WrongMarker);
    if (m_options.shortBy > 0)
        line += QStringLiteral(", short by %1").arg(m_options.shortBy);
    if (m_options.extra > 0)
        line += QStringLiteral(", %1 extra").arg(m_options.extra);
    schedule(reply, line, State::Idle, nowMs);
}

void Display::schedule(QByteArray bytes, QString logLine, State nextState, qint64 nowMs) {
    // With no delay, the reply and its state change happen inside the handling of the request
    // byte, before the next byte of the same batch.
    PendingReply reply{nowMs + m_options.delayMs, std::move(bytes), std::move(logLine), nextState};
    if (m_options.delayMs > 0)
        m_pending = std::move(reply);
    else
        send(reply, nowMs);
}

void Display::send(const PendingReply& reply, qint64 nowMs) {
    m_lastActivityMs = nowMs;
    QByteArray bytes = reply.bytes;
    if (m_options.hangUpAfter) {
        // Cuts the reply to what the hang-up count still allows: with hangUpAfter 10 and 8 bytes
        // of traffic, 2 bytes go out.
        const int allowed = std::max(0, *m_options.hangUpAfter - m_traffic);
        if (bytes.size() > allowed)
            bytes.truncate(allowed);
    }
    m_output.append(bytes);
    if (reply.nextState == State::AwaitDecision)
        m_answerSentMs = nowMs;
    m_state = reply.nextState;
    // A cut reply writes no log line; the hang-up line from countTraffic stands instead.
    if (!reply.logLine.isEmpty() && bytes.size() == reply.bytes.size())
        m_log.append(reply.logLine);
    countTraffic(static_cast<int>(bytes.size()));
}

void Display::countTraffic(int bytes) {
    m_traffic += bytes;
    // Hangs up once the count reaches hangUpAfter; once hung up, later calls only add to the
    // count.
    if (m_hungUp || !m_options.hangUpAfter || m_traffic < *m_options.hangUpAfter)
        return;
    m_hungUp = true;
    // Drops any pending reply, so advance sends nothing more.
    m_pending.reset();
    m_log.append(QStringLiteral("hang-up after %1 bytes of traffic").arg(m_traffic));
}

void Display::endTransaction(const QString& logLine) {
    m_log.append(logLine);
    m_state = State::Idle;
}

// A fixed date in the options makes the expected answer repeatable.
QDate Display::today() const {
    return m_options.date.value_or(QDate::currentDate());
}

} // namespace vez::emulator
