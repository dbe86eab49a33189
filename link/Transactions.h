#pragma once

// The two transactions with the display: download of the settings record and
// read-back of the record that the display holds. Each opens the port, runs its
// exchange and closes the port again on every outcome; what the user is told
// is the window's business.

#include "Port.h"
#include "PortError.h"
#include "Protocol.h"
#include "SettingsImage.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace vez {

// The texts of the Comm and Baud boxes.
struct PortChoice {
    QString commText;
    QString settingsText;
    // The device commText names, when the caller has resolved it already (the
    // command line checks every port before it starts); empty to resolve here.
    QString device = {};
};

// Resolves and parses the choice and opens the port. On failure the port is closed.
PortError openPort(Port& port, const PortChoice& choice);

// The error, told with the texts the user chose.
PortError withChoice(PortError error, const PortChoice& choice);

// How far a transaction has come, for whoever shows progress: the bytes that
// have crossed the line so far in either direction, of all that a complete
// exchange moves.
struct TransferProgress {
    enum class Step { Exchanging, AwaitingAnswer };
    Step step = Step::Exchanging;
    int bytes = 0;
    int totalBytes = 0;
};
using ProgressListener = std::function<void(const TransferProgress&)>;

// Request, date digits, answer, marker and record.
inline constexpr int DownloadExchangeBytes =
    2 + protocol::DateDigitCount + 1 + 1 + layout::RecordLength;
// Request, then the reply: marker and record.
inline constexpr int ReadBackExchangeBytes = 2 + protocol::ReplySize;

enum class DownloadOutcome { Succeeded, NoAnswer, WrongAnswer, PortFailed };

struct DownloadResult {
    DownloadOutcome outcome = DownloadOutcome::PortFailed;
    PortError error; // why, when PortFailed
};

// Request, date digits, answer, then the marker and the record when the answer
// is right, or the abort byte when it is not. Input that was waiting before the
// request is discarded; only the first byte of the answer is judged.
DownloadResult runDownload(Port& port, const PortChoice& choice, QDate today, const Record& record,
                           const ProgressListener& progress = {});

enum class ReadBackOutcome { Succeeded, NoAnswer, ShortReply, WrongMarker, PortFailed };

using ReadBackReply = std::array<std::uint8_t, layout::ImageSize>;

struct ReadBackResult {
    ReadBackOutcome outcome = ReadBackOutcome::PortFailed;
    PortError error;       // why, when PortFailed
    ReadBackReply reply{}; // the marker and the record as received; all of it only when Succeeded
};

// The record in a read-back reply: the 126 bytes after the marker. The reply
// holds at least protocol::ReplySize bytes; any beyond them are no part of it.
Record recordInReply(QByteArrayView reply);

// Request, then the marker and the record. Input waiting before the request is
// discarded, as the download does; bytes beyond the reply's size are ignored. Nothing but the
// result is changed: the caller takes the reply only when Succeeded.
ReadBackResult runReadBack(Port& port, const PortChoice& choice,
                           const ProgressListener& progress = {});

} // namespace vez
