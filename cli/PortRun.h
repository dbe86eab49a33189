#pragma once

// Runs one task on many ports at once: each port in a thread of its own with
// its own serial port, so a silent, hung-up or wrongly answering display
// costs only its own port its time and its outcome.

#include "DisplayProbe.h"
#include "PortWorkers.h"
#include "RecordReport.h"
#include "SettingsDescription.h"
#include "SettingsImage.h"
#include "Transactions.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vez::cli {

enum class PortTask {
    Download,          // download the record
    DownloadAndVerify, // download it, then read it back and compare
    Verify,            // read back and compare with the record
    ReadBack,          // read back
    Apply,             // read back; only when it differs from the record download, then verify
};

// --line auto: the display's line rates are tried as find tries them, and
// the one it answers at serves the whole transaction.
inline const QString AutoLineSettings = QStringLiteral("auto");

struct PortJob {
    PortTask task = PortTask::Download;
    Record record{};      // what is downloaded or compared with
    QString lineSettings; // or AutoLineSettings
    QDate today;          // the date of the download handshake
    // After a successful download and before its read-back, as long as the
    // window waits after a success, so that the display has stored the record.
    int pauseBeforeVerifyMs = 1000;
    bool checkOnly = false; // apply: read back and compare, send nothing
    // The ports to talk through: SerialPort when empty.
    PortWorkers::PortFactory makePort;
    // apply --merge: the fields laid over what each display holds, instead of
    // the record.
    std::optional<QJsonObject> mergeDescription;
    // apply --backup: where the record read from a display is kept before the
    // display is changed; empty for no backup.
    QString backupFolder;
};

enum class PortOutcome {
    Succeeded, // downloaded, or read back
    Verified,  // read back and equal to the record
    Different, // read back and different from the record
    NoAnswer,
    WrongAnswer,
    ShortReply,
    WrongMarker,
    PortFailed,
    Unchanged,    // apply: the display held the record already; nothing sent
    Changed,      // apply: downloaded, read back and equal to the record
    WouldChange,  // apply --check: the display holds something else
    BackupFailed, // apply --backup: the record read could not be kept; nothing was sent
    Stopped,      // a signal stopped the run before the port was done
};

// A port as the user gave it, and the device it names (checked before the run).
using PortTarget = vez::PortTarget;

struct PortReport {
    QString port;   // as given
    QString device; // the device it names
    PortOutcome outcome = PortOutcome::PortFailed;
    bool downloaded = false;
    QString message; // the window's words for the outcome
    // The outcome in plain words, before the window's: where those mislead
    // (a silent display "can't be open"), and the rate that --line auto found.
    QString plainWords;
    // What else to try, after the window's words, where the message has no such hint.
    QString hint;
    QString lineSettings; // the line settings the port ran at; empty when none served
    QString backupFile;   // apply --backup: where the record read before the change is kept
    QList<RecordDifference> differences;
    std::optional<Record> displayRecord; // what the display holds, once read back
    // Apply only: whether the display was written (with --check: would be),
    // and the fields it held otherwise, before and after.
    std::optional<bool> changed;
    QList<DescriptionChange> changes;

    // The line that a person reads: the plain words, the window's words, the hint.
    QString explanation() const;

    bool succeeded() const {
        return outcome == PortOutcome::Succeeded || outcome == PortOutcome::Verified ||
               outcome == PortOutcome::Unchanged || outcome == PortOutcome::Changed ||
               outcome == PortOutcome::WouldChange;
    }
};

// "succeeded", "verified", "different", "no-answer", ...: the outcome for scripts.
QString outcomeName(PortOutcome outcome);

// What one port is doing now, for a live display.
struct PortActivity {
    enum class Phase { Opening, Finding, Downloading, Pausing, ReadingBack };
    Phase phase = Phase::Opening;
    TransferProgress progress;
    ProbeProgress probe; // while Finding the display's line rate
};

struct PortRunListener {
    // Both are called on the thread that called runOnPorts, while it waits.
    std::function<void(int portIndex, const PortActivity&)> activity;
    std::function<void(int portIndex, const PortReport&)> finished;
};

// Runs the job on every port at the same time and returns once all have
// ended, with one report per port in the order given. The calling thread
// waits in its event loop without using the processor meanwhile. SIGINT and
// SIGTERM stop every port (see StopOnSignals): what has not begun is not
// begun, and each port is closed.
QList<PortReport> runOnPorts(const PortJob& job, const QList<PortTarget>& ports,
                             const PortRunListener& listener = {});

} // namespace vez::cli
