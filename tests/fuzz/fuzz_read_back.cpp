// A display's reply to the read request, in any bytes and any timing, maybe
// behind stale bytes that waited before the request: the read-back never
// reads past what arrived, never takes a stale byte into the reply, takes a
// reply only when it is whole and marked, and leaves the port closed.

#include "FuzzCheck.h"
#include "ScriptedPort.h"
#include "Transactions.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    // Up to four pieces, each: two bytes of arrival time (ms), one of length.
    ScriptedPort port;
    const int pieces = 1 + data[0] % 4;
    if (data[0] & 4)
        port.waitingAtOpen = QByteArray("\xAA\x83", 1 + (data[0] >> 3) % 2);
    std::size_t at = 1;
    struct Piece {
        int timeMs;
        QByteArray bytes;
    };
    std::vector<Piece> script;
    for (int p = 0; p < pieces && at + 3 <= size; ++p) {
        const int timeMs = (data[at] << 8 | data[at + 1]) % 6000;
        const std::size_t length = std::min<std::size_t>(data[at + 2], size - at - 3);
        at += 3;
        script.push_back(
            {timeMs, QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(length))});
        at += length;
    }
    // The rest of the input arrives at once after the request.
    script.push_back(
        {0, QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(size - at))});
    for (const Piece& piece : script)
        port.replyAfterSent(2, piece.bytes, piece.timeMs);

    const auto result =
        vez::runReadBack(port, {QStringLiteral("Com 1"), QStringLiteral("9600,n,8,1")});

    std::stable_sort(script.begin(), script.end(),
                     [](const Piece& a, const Piece& b) { return a.timeMs < b.timeMs; });
    QByteArray arrived;
    for (const Piece& piece : script)
        arrived += piece.bytes;
    // Whether a byte arrived by this time; the wait ends once the limit is
    // passed, so a byte one millisecond after it may still be taken.
    const auto anyByteBy = [&script](int timeMs) {
        return std::any_of(script.begin(), script.end(), [timeMs](const Piece& piece) {
            return !piece.bytes.isEmpty() && piece.timeMs <= timeMs;
        });
    };
    const bool anyByteInTime = anyByteBy(vez::protocol::AnswerLimitMs);

    FUZZ_CHECK(!port.isOpen());
    FUZZ_CHECK(port.sent == QByteArray("\x1B\xEE"));
    switch (result.outcome) {
    case vez::ReadBackOutcome::Succeeded:
        FUZZ_CHECK(arrived.size() >= vez::protocol::ReplySize);
        FUZZ_CHECK(result.reply[0] == vez::protocol::RecordMarker);
        FUZZ_CHECK(std::equal(result.reply.begin(), result.reply.end(),
                              reinterpret_cast<const std::uint8_t*>(arrived.constData())));
        break;
    case vez::ReadBackOutcome::WrongMarker:
        FUZZ_CHECK(arrived.size() >= vez::protocol::ReplySize);
        FUZZ_CHECK(std::uint8_t(arrived[0]) != vez::protocol::RecordMarker);
        break;
    case vez::ReadBackOutcome::ShortReply:
        FUZZ_CHECK(anyByteBy(vez::protocol::AnswerLimitMs + 1));
        break;
    case vez::ReadBackOutcome::NoAnswer:
        FUZZ_CHECK(!anyByteInTime);
        break;
    case vez::ReadBackOutcome::PortFailed:
        FUZZ_CHECK(false);
        break;
    }
    if (anyByteInTime && script.front().timeMs == 0 && arrived.size() >= vez::protocol::ReplySize &&
        std::all_of(script.begin(), script.end(), [](const Piece& p) { return p.timeMs == 0; }))
        FUZZ_CHECK(result.outcome == vez::ReadBackOutcome::Succeeded ||
                   result.outcome == vez::ReadBackOutcome::WrongMarker);
    return 0;
}
