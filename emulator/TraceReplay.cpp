/*
 * Turns a trace's JSON lines into steps, each a chunk the traced display sent (or the line's loss)
 * tied to how many bytes the tool had sent before it, and plays them against the tool's bytes now.
 * load() gathers every traced send into m_traced and marks where a download request's date digits
 * stood. receive() appends the tool's bytes to m_received and logs the first one that differs
 * outside those digits. A step is due once m_received is as long as its afterSent, and advance()
 * sends it delayMs after the last activity, with a handshake answer rewritten for the date now
 * sent.
 */
#include "TraceReplay.h"

#include "DisplayAnswer.h"
#include "Protocol.h"
#include "TraceLog.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace vez::emulator {

namespace {

// Request, then the eight date digits.
constexpr qsizetype HandshakeBytes = 2 + protocol::DateDigitCount;

// Hex pairs with one separator between them: n bytes take 3n-1 characters, and (3n-1+1)/3 gives n
// back, so an empty field or text whose length does not match the decoded bytes gives nullopt.
std::optional<QByteArray> bytesOf(const QJsonObject& event) {
    const QString hex = event.value(QStringLiteral("bytes")).toString();
    QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    if (hex.isEmpty() || bytes.size() != (hex.size() + 1) / 3)
        return std::nullopt;
    return bytes;
}

// The date that eight digits give, each digit as its value: yyyyMMdd.
QDate dateOf(QByteArrayView digits) {
    // Digits come as values 0 to 9, not characters; any other byte, or text that is no real
    // yyyyMMdd date such as a month of 13, gives an invalid date.
    QString text;
    for (const char digit : digits) {
        if (digit < 0 || digit > 9)
            return {};
        text += QChar(u'0' + digit);
    }
    return QDate::fromString(text, QStringLiteral("yyyyMMdd"));
}

QString hexText(QByteArrayView bytes) {
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
}

} // namespace

// Reads each line after the header: events on other devices are only noted, sends are appended to
// m_traced, and each receive or lost event becomes a step. Blank lines and events without a device
// are skipped; a line that is no JSON object, or a send or receive without hex bytes, ends the
// load with an error naming the line, counted from 1.
std::variant<std::unique_ptr<TraceReplay>, QString> TraceReplay::load(const QByteArray& trace,
                                                                      const QString& device) {
    const QList<QByteArray> lines = trace.split('\n');
    if (lines.isEmpty() || !isTraceHeader(lines.first().trimmed()))
        return QStringLiteral("it is not a trace: its first line is no trace's first line");

    std::unique_ptr<TraceReplay> replay(new TraceReplay);
    replay->m_device = device;
    // Time of the tool's last traced byte, from which the next step's delay is measured.
    qint64 lastMs = 0;
    for (qsizetype number = 1; number < lines.size(); ++number) {
        if (lines.at(number).trimmed().isEmpty())
            continue;
        QJsonParseError error{};
        const QJsonObject event = QJsonDocument::fromJson(lines.at(number), &error).object();
        if (error.error != QJsonParseError::NoError)
            return QStringLiteral("line %1 is no JSON object: %2")
                .arg(number + 1)
                .arg(error.errorString());
        const QString on = event.value(QStringLiteral("device")).toString();
        if (on.isEmpty())
            continue;
        if (replay->m_device.isEmpty())
            replay->m_device = on;
        if (on != replay->m_device) {
            if (!replay->m_otherDevices.contains(on))
                replay->m_otherDevices.append(on);
            continue;
        }

        const QString kind = event.value(QStringLiteral("event")).toString();
        const bool failed = event.contains(QStringLiteral("error"));
        const qint64 atMs = event.value(QStringLiteral("t")).toInteger();
        // A reopened port starts the timing afresh: the first step after it counts its delay from
        // t zero, not from a send before the close.
        if (kind == QLatin1String("open") && !failed) {
            lastMs = 0;
        } else if (kind == QLatin1String("send") && !failed) {
            const std::optional<QByteArray> bytes = bytesOf(event);
            if (!bytes)
                return QStringLiteral("line %1 sends no hex bytes").arg(number + 1);
            replay->m_traced += *bytes;
            lastMs = atMs;
        } else if (kind == QLatin1String("receive") || kind == QLatin1String("lost")) {
            Step step;
            step.afterSent = replay->m_traced.size();
            // Clamped so that a chunk logged earlier than the send before it goes out at once
            // instead of waiting a negative time.
            step.delayMs = std::max<qint64>(0, atMs - lastMs);
            step.hangUp = kind == QLatin1String("lost");
            if (!step.hangUp) {
                const std::optional<QByteArray> bytes = bytesOf(event);
                if (!bytes)
                    return QStringLiteral("line %1 receives no hex bytes").arg(number + 1);
                step.bytes = *bytes;
            }
            const QByteArray& sent = replay->m_traced;
            // When the last ten bytes sent are Escape, DownloadRequest and eight digits, requestAt
            // points at the Escape: with ten bytes sent in all it is 0, and the digits start at 2.
            const qsizetype requestAt = sent.size() - HandshakeBytes;
            // A step already placed at this same count means this chunk goes on after an earlier
            // one, so it is not taken as the handshake answer.
            const bool previousAnswered =
                !replay->m_steps.isEmpty() && replay->m_steps.last().afterSent == sent.size();
            if (!step.hangUp && requestAt >= 0 && !previousAnswered &&
                quint8(sent.at(requestAt)) == protocol::Escape &&
                quint8(sent.at(requestAt + 1)) == protocol::DownloadRequest) {
                const qsizetype digitsAt = requestAt + 2;
                // All eight positions are marked whether the answer was right or not, so a tool
                // sending another date is never logged as differing.
                for (qsizetype i = 0; i < protocol::DateDigitCount; ++i)
                    replay->m_dateDigits.insert(digitsAt + i);
                const QDate traced = dateOf(QByteArrayView(sent).sliced(digitsAt, 8));
                // Only an answer that matched the traced date gets answersDateAt; a wrong one is
                // replayed byte for byte.
                if (traced.isValid() && quint8(step.bytes.front()) == displayAnswerFor(traced))
                    step.answersDateAt = digitsAt;
            }
            replay->m_steps.append(step);
            lastMs = atMs;
        }
    }
    if (replay->m_device.isEmpty())
        return QStringLiteral("it holds no event on any device");
    return replay;
}

// A step waits until the tool has sent at least as many bytes now as it had before that step in
// the trace.
bool TraceReplay::due(const Step& step) const {
    return m_received.size() >= step.afterSent;
}

void TraceReplay::receive(QByteArrayView bytes, qint64 nowMs) {
    if (m_hungUp)
        return;
    for (const char byte : bytes) {
        const qsizetype at = m_received.size();
        m_received.append(byte);
        // Only the first difference is logged; bytes past the trace's end and the date digits are
        // never compared.
        if (m_differenceLogged || at >= m_traced.size() || m_dateDigits.contains(at) ||
            m_traced.at(at) == byte)
            continue;
        m_differenceLogged = true;
        m_log.append(QStringLiteral("replay: the tool's byte %1 is %2, the trace's %3; answering "
                                    "as traced all the same")
                         .arg(at + 1)
                         .arg(hexText(QByteArrayView(&byte, 1)),
                              hexText(QByteArrayView(m_traced).sliced(at, 1))));
    }
    // Bytes from the tool restart the next step's wait, as the trace's delays count from the last
    // byte on the line.
    m_lastActivityMs = nowMs;
}

std::optional<qint64> TraceReplay::nextDeadline() const {
    if (m_hungUp || m_next >= m_steps.size() || !due(m_steps.at(m_next)))
        return std::nullopt;
    return m_lastActivityMs + m_steps.at(m_next).delayMs;
}

void TraceReplay::advance(qint64 nowMs) {
    // Plays every step due by nowMs in one call; each sets the activity time to nowMs, so a
    // following step at the same count waits its own delayMs after this one.
    while (!m_hungUp && m_next < m_steps.size()) {
        const Step& step = m_steps.at(m_next);
        if (!due(step) || m_lastActivityMs + step.delayMs > nowMs)
            break;
        ++m_next;
        m_lastActivityMs = nowMs;
        // A lost line ends the replay: receive() then ignores the tool and nextDeadline() gives
        // nothing.
        if (step.hangUp) {
            m_hungUp = true;
            m_log.append(QStringLiteral("replay: hung up after %1 bytes from the tool, as the "
                                        "traced line was lost")
                             .arg(m_received.size()));
            return;
        }
        const QByteArray bytes = answerFor(step);
        m_output += bytes;
        m_log.append(QStringLiteral("replay: sent %1 bytes after %2 from the tool (%3 ms later, "
                                    "as traced)")
                         .arg(bytes.size())
                         .arg(step.afterSent)
                         .arg(step.delayMs));
    }
    if (!m_playedOutLogged && m_next >= m_steps.size()) {
        m_playedOutLogged = true;
        m_log.append(QStringLiteral("replay: the trace is played out; what the tool sends now "
                                    "gets no answer"));
    }
}

QByteArray TraceReplay::answerFor(const Step& step) {
    QByteArray bytes = step.bytes;
    if (step.answersDateAt < 0)
        return bytes;
    // The digits end where afterSent does, and due() ensured the tool sent that many, so the eight
    // bytes are there; invalid digits leave the traced answer unchanged.
    const QDate now = dateOf(QByteArrayView(m_received).sliced(step.answersDateAt, 8));
    if (!now.isValid())
        return bytes;
    const auto answer = char(displayAnswerFor(now));
    if (answer != bytes.front())
        m_log.append(QStringLiteral("replay: the handshake answer for %1 is %2 (the trace's, "
                                    "right for its own date, was %3)")
                         .arg(now.toString(Qt::ISODate))
                         .arg(quint8(answer))
                         .arg(quint8(bytes.front())));
    // Only the first byte is replaced; the chunk's further bytes go out as traced.
    bytes[0] = answer;
    return bytes;
}

QByteArray TraceReplay::takeOutput() {
    return std::exchange(m_output, {});
}

QStringList TraceReplay::takeLog() {
    return std::exchange(m_log, {});
}

} // namespace vez::emulator
