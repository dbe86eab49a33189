#include "Transactions.h"

#include "Handshake.h"
#include "LineSettings.h"
#include "PortName.h"
#include "Protocol.h"
#include "TracingPort.h"

#include <algorithm>

namespace vez {

PortError withChoice(PortError error, const PortChoice& choice) {
    error.commText = choice.commText;
    error.settingsText = choice.settingsText;
    return error;
}

namespace {

// Tells the listener, if any, how many bytes of the exchange have crossed the line.
class ProgressCount {
public:
    ProgressCount(const ProgressListener& listener, int totalBytes)
        : m_listener(listener)
        , m_totalBytes(totalBytes) {}

    void add(int bytes, TransferProgress::Step step = TransferProgress::Step::Exchanging) {
        m_bytes += bytes;
        if (m_listener)
            m_listener({step, m_bytes, m_totalBytes});
    }
    void awaitAnswer() { add(0, TransferProgress::Step::AwaitingAnswer); }

private:
    const ProgressListener& m_listener;
    int m_bytes = 0;
    int m_totalBytes;
};

// Sends the bytes one at a time, each drained before the next; stops at the first failure.
template <typename Bytes> PortError sendAll(Port& port, const Bytes& bytes, ProgressCount& count) {
    for (const auto byte : bytes) {
        if (PortError error = port.sendByte(static_cast<std::uint8_t>(byte)); error.failed())
            return error;
        count.add(1);
    }
    return {};
}

} // namespace

PortError openPort(Port& port, const PortChoice& choice) {
    PortError error;
    error.commText = choice.commText;
    error.settingsText = choice.settingsText;

    // The system's port list is only asked for when the text is no "Com n" and no path.
    std::optional<QString> device =
        choice.device.isEmpty() ? resolvePortName(choice.commText, {}) : choice.device;
    if (!device)
        device = resolvePortName(choice.commText, port.listedPortNames());
    if (!device) {
        error.failure = PortFailure::NoPort;
        return error;
    }
    error.device = *device;

    const std::optional<LineSettings> settings = parseLineSettings(choice.settingsText);
    if (!settings) {
        error.failure = PortFailure::BadSettings;
        return error;
    }

    // Once a stop was asked for, no port is opened; and an open that was held
    // up in the driver meanwhile is closed again before anything is sent.
    if (port.stopRequested()) {
        error.failure = PortFailure::Stopped;
        return error;
    }
    PortError opened = port.open(*device, *settings);
    if (opened.failed()) {
        port.close();
        if (opened.device.isEmpty())
            opened.device = *device;
        return withChoice(opened, choice);
    }
    if (port.stopRequested()) {
        port.close();
        error.failure = PortFailure::Stopped;
        return error;
    }
    return {};
}

namespace {

DownloadResult exchangeDownload(Port& port, const PortChoice& choice, QDate today,
                                const Record& record, const ProgressListener& progress) {
    ProgressCount count(progress, DownloadExchangeBytes);
    if (PortError error = openPort(port, choice); error.failed())
        return {DownloadOutcome::PortFailed, error};
    const ClosesPort closes(port);
    const auto failed = [&](const PortError& error) {
        return DownloadResult{DownloadOutcome::PortFailed, withChoice(error, choice)};
    };

    // Bytes that arrived before the request can never count as the answer.
    if (port.bytesWaiting() != 0)
        port.readAll();

    const std::array<std::uint8_t, 2> request{protocol::Escape, protocol::DownloadRequest};
    if (PortError error = sendAll(port, request, count); error.failed())
        return failed(error);
    if (PortError error = sendAll(port, handshakeDigits(today), count); error.failed())
        return failed(error);

    count.awaitAnswer();
    WaitForInput(port, 1, protocol::AnswerLimitMs);
    if (port.bytesWaiting() == 0) {
        if (port.linkError().failed())
            return failed(port.linkError());
        return {DownloadOutcome::NoAnswer, {}};
    }

    const auto answer = static_cast<std::uint8_t>(port.readAll().front());
    count.add(1);
    if (answer != expectedHandshakeAnswer(today)) {
        if (PortError error = port.sendByte(protocol::Abort); error.failed())
            return failed(error);
        return {DownloadOutcome::WrongAnswer, {}};
    }

    const std::array<std::uint8_t, 1> marker{protocol::RecordMarker};
    if (PortError error = sendAll(port, marker, count); error.failed())
        return failed(error);
    if (PortError error = sendAll(port, record, count); error.failed())
        return failed(error);
    // No acknowledgement is expected: whatever came meanwhile is read and ignored.
    if (port.bytesWaiting() != 0)
        port.readAll();
    return {DownloadOutcome::Succeeded, {}};
}

ReadBackResult exchangeReadBack(Port& port, const PortChoice& choice,
                                const ProgressListener& progress) {
    ProgressCount count(progress, ReadBackExchangeBytes);
    ReadBackResult result{ReadBackOutcome::PortFailed, {}, {}};
    if (PortError error = openPort(port, choice); error.failed()) {
        result.error = error;
        return result;
    }
    const ClosesPort closes(port);
    const auto failed = [&](const PortError& error) {
        result.outcome = ReadBackOutcome::PortFailed;
        result.error = withChoice(error, choice);
        return result;
    };

    // Bytes that arrived before the request (a late answer to an earlier
    // request, noise when an adapter is plugged in) are no part of the reply:
    // in front of it they would shift every byte of the record.
    if (port.bytesWaiting() != 0)
        port.readAll();

    const std::array<std::uint8_t, 2> request{protocol::Escape, protocol::ReadRequest};
    if (PortError error = sendAll(port, request, count); error.failed())
        return failed(error);

    count.awaitAnswer();
    WaitForInput(port, 1, protocol::AnswerLimitMs);
    if (port.bytesWaiting() == 0) {
        if (port.linkError().failed())
            return failed(port.linkError());
        result.outcome = ReadBackOutcome::NoAnswer;
        return result;
    }

    WaitForInput(port, protocol::ReplySize, protocol::ReplyLimitMs);
    const QByteArray received = port.readAll();
    const auto used = std::min<qsizetype>(received.size(), protocol::ReplySize);
    std::copy_n(received.constBegin(), used, result.reply.begin());
    count.add(static_cast<int>(used));

    if (used < protocol::ReplySize) {
        if (port.linkError().failed())
            return failed(port.linkError());
        result.outcome = ReadBackOutcome::ShortReply;
        return result;
    }
    result.outcome = result.reply[layout::ReadBackMarker] == protocol::RecordMarker
                         ? ReadBackOutcome::Succeeded
                         : ReadBackOutcome::WrongMarker;
    return result;
}

} // namespace

DownloadResult runDownload(Port& port, const PortChoice& choice, QDate today, const Record& record,
                           const ProgressListener& progress) {
    const DownloadResult result = exchangeDownload(port, choice, today, record, progress);
    traceOutcome(port, result);
    return result;
}

Record recordInReply(QByteArrayView reply) {
    Q_ASSERT(reply.size() >= protocol::ReplySize);
    Record record{};
    std::copy_n(reply.begin() + layout::RecordFirst, layout::RecordLength, record.begin());
    return record;
}

ReadBackResult runReadBack(Port& port, const PortChoice& choice, const ProgressListener& progress) {
    const ReadBackResult result = exchangeReadBack(port, choice, progress);
    traceOutcome(port, result);
    return result;
}

} // namespace vez
