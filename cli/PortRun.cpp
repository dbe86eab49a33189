#include "PortRun.h"

#include "Backup.h"
#include "CommandLine.h"
#include "OutcomeMessages.h"
#include "OutcomeWords.h"
#include "StopOnSignals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <vector>

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PortRun)
};

using ActivityCallback = std::function<void(const PortActivity&)>;

PortOutcome outcomeOf(DownloadOutcome outcome) {
    switch (outcome) {
    case DownloadOutcome::Succeeded:
        return PortOutcome::Succeeded;
    case DownloadOutcome::NoAnswer:
        return PortOutcome::NoAnswer;
    case DownloadOutcome::WrongAnswer:
        return PortOutcome::WrongAnswer;
    case DownloadOutcome::PortFailed:
        return PortOutcome::PortFailed;
    }
    return PortOutcome::PortFailed;
}

PortOutcome outcomeOf(ReadBackOutcome outcome) {
    switch (outcome) {
    case ReadBackOutcome::Succeeded:
        return PortOutcome::Succeeded;
    case ReadBackOutcome::NoAnswer:
        return PortOutcome::NoAnswer;
    case ReadBackOutcome::ShortReply:
        return PortOutcome::ShortReply;
    case ReadBackOutcome::WrongMarker:
        return PortOutcome::WrongMarker;
    case ReadBackOutcome::PortFailed:
        return PortOutcome::PortFailed;
    }
    return PortOutcome::PortFailed;
}

// Sentences joined by blanks, the empty ones left out.
QString joinedWords(const QStringList& sentences) {
    QStringList given;
    for (const QString& sentence : sentences) {
        if (!sentence.isEmpty())
            given.append(sentence);
    }
    return given.join(u' ');
}

// A display that was switched to the other line rate hears no request at this
// one: the search tries both.
QString otherRateHint(const QString& port) {
    const QString command = QStringLiteral("%1 find --port %2").arg(ProgramName, shellWord(port));
    //: After a message that the display did not answer: %1 is a command in quotation marks,
    //: such as "vez470 find --port /dev/ttyUSB0".
    return u' ' +
           Text::tr("%1 also tries the display's other line rate.").arg(quotedCommand(command));
}

// Compares what the display holds with the record, and says so after the
// message.
void compareWithRecord(const Record& record, PortReport& report) {
    report.differences = compareRecords(record, *report.displayRecord);
    if (report.differences.isEmpty()) {
        report.outcome = PortOutcome::Verified;
        //: After the window's message for a read-back: %1 is the number of bytes, 126.
        report.message += u' ' + Text::tr("The display holds the file's %1 bytes exactly.")
                                     .arg(QString::number(layout::RecordLength));
    } else {
        report.outcome = PortOutcome::Different;
        //: After the window's message for a read-back: %n is the number of bytes that differ.
        report.message += u' ' + Text::tr("The display differs from the file in %n byte(s).",
                                          nullptr, int(report.differences.size()));
    }
}

// Reads the display back into the report and, unless only reading, compares it
// with the job's record. The message keeps what was said before (the download's).
// Returns the window's words for the read-back alone ("Upload O.K!").
QString readBack(Port& port, const PortChoice& choice, const PortJob& job,
                 const ActivityCallback& activity, PortReport& report) {
    const ReadBackResult result = runReadBack(port, choice, [&](const TransferProgress& progress) {
        activity({PortActivity::Phase::ReadingBack, progress, {}});
    });
    const QString said = report.message.isEmpty() ? QString() : report.message + u' ';
    if (result.outcome != ReadBackOutcome::Succeeded) {
        report.outcome = outcomeOf(result.outcome);
        report.plainWords = joinedWords(
            {report.plainWords, readBackFailureWords(result.outcome, choice.settingsText)});
        const QString failure =
            readBackOutcomeMessage(result, choice, MessageAudience::CommandLine);
        if (report.downloaded)
            //: After the download's message: %1 is why the read-back failed.
            report.message = said + Text::tr("The read-back to verify it failed: %1").arg(failure);
        else
            report.message = failure;
        return failure;
    }

    const Record held = recordInReply(result.reply);
    report.displayRecord = held;
    const QString success = readBackOutcomeMessage(result, choice, MessageAudience::CommandLine);
    report.message = said + success;
    if (job.task == PortTask::ReadBack) {
        report.outcome = PortOutcome::Succeeded;
        return success;
    }
    compareWithRecord(job.record, report);
    return success;
}

// Downloads the record; after a success waits as long as the window does, so
// that a read-back finds the record stored.
bool downloadAndPause(Port& port, const PortChoice& choice, const PortJob& job,
                      const ActivityCallback& activity, PortReport& report) {
    const DownloadResult result =
        runDownload(port, choice, job.today, job.record, [&](const TransferProgress& progress) {
            activity({PortActivity::Phase::Downloading, progress, {}});
        });
    report.outcome = outcomeOf(result.outcome);
    report.message = downloadOutcomeMessage(result, MessageAudience::CommandLine);
    report.plainWords =
        joinedWords({report.plainWords, downloadFailureWords(result.outcome, choice.settingsText)});
    report.downloaded = result.outcome == DownloadOutcome::Succeeded;
    if (!report.downloaded || job.task == PortTask::Download)
        return false;
    activity({PortActivity::Phase::Pausing, {}, {}});
    QThread::msleep(static_cast<unsigned long>(std::max(0, job.pauseBeforeVerifyMs)));
    return true;
}

QString fieldList(const QList<DescriptionChange>& changes) {
    QStringList fields;
    for (const DescriptionChange& change : changes)
        fields.append(change.field);
    return fields.join(QStringLiteral(", "));
}

// apply --backup: keeps what the display held before it is changed. False
// when it could not be kept; then nothing is sent.
bool keepWhatItHeld(const PortJob& job, PortReport& report) {
    const KeptBackup kept = keepBackup(job.backupFolder, report.device, *report.displayRecord);
    if (kept.path.isEmpty()) {
        report.outcome = PortOutcome::BackupFailed;
        //: %1 is the folder of the backups, %2 why the file could not be written there.
        report.message = Text::tr("The settings that the display holds could not be kept in %1 "
                                  "(%2), so nothing was sent.")
                             .arg(quotedPath(job.backupFolder), kept.error);
        return false;
    }
    report.backupFile = kept.path;
    return true;
}

// Reads the display back and sends the record only when the display holds
// something else, then verifies it: a display that holds it gets nothing but
// the read request. With --merge the record is the description laid over what
// the display holds.
void apply(Port& port, const PortChoice& choice, const PortJob& job,
           const ActivityCallback& activity, PortReport& report) {
    report.changed = false;
    PortJob reading = job;
    reading.task = PortTask::ReadBack;
    const QString readBackSaid = readBack(port, choice, reading, activity, report);
    if (!report.displayRecord)
        return; // the read-back failed; nothing was sent
    PortJob target = job;
    if (job.mergeDescription) {
        // Checked over the factory record before the run: the fields are the
        // same over any record.
        const auto merged = settingsFromDescription(*job.mergeDescription, *report.displayRecord);
        if (const auto* record = std::get_if<Record>(&merged))
            target.record = *record;
    }
    compareWithRecord(target.record, report);
    if (report.outcome == PortOutcome::Verified) {
        report.outcome = PortOutcome::Unchanged;
        //: %1 is the window's message after a read-back, Upload O.K!; %2 the number of bytes,
        //: 126.
        report.message = Text::tr("%1 The display holds the file's %2 bytes already; nothing was "
                                  "sent.")
                             .arg(readBackSaid, QString::number(layout::RecordLength));
        return;
    }
    report.changes = describeChanges(*report.displayRecord, target.record);
    const QString fields = fieldList(report.changes);
    if (job.checkOnly) {
        report.outcome = PortOutcome::WouldChange;
        report.changed = true;
        //: %1 is the window's message after a read-back, Upload O.K!; %2 the command apply, %3
        //: the names of the settings description's fields, such as character-type.
        report.message = Text::tr("%1 The display holds other settings; %2 would change %3. "
                                  "Nothing was sent.")
                             .arg(readBackSaid, QStringLiteral("apply"), fields);
        return;
    }
    if (!job.backupFolder.isEmpty() && !keepWhatItHeld(job, report))
        return;
    report.message.clear();
    const bool downloaded = downloadAndPause(port, choice, target, activity, report);
    report.changed = report.downloaded;
    if (downloaded) {
        readBack(port, choice, target, activity, report);
        if (report.outcome == PortOutcome::Verified) {
            report.outcome = PortOutcome::Changed;
            //: At the end of apply's message: %1 is the names of the settings description's
            //: fields that apply changed, such as character-type.
            report.message += u' ' + Text::tr("Changed: %1.").arg(fields);
        }
    }
    if (!report.backupFile.isEmpty())
        //: At the end of apply's message: %1 is the settings file that keeps what the display
        //: held before, %2 the command that puts it back.
        //: %2 comes with its quotation marks.
        report.message +=
            u' ' + Text::tr("What it held before is kept in %1; %2 puts it back.")
                       .arg(quotedPath(report.backupFile),
                            quotedCommand(QStringLiteral("%1 apply %2 --port %3")
                                              .arg(ProgramName, shellWord(report.backupFile),
                                                   shellWord(report.port))));
}

// --line auto: finds the rate at which the display answers, as find does, and
// says which; or fills the report with why none served.
std::optional<QString> findLineSettings(Port& port, const PortTarget& target,
                                        const ActivityCallback& activity, PortReport& report) {
    const ProbeResult found =
        probeForDisplay(port, target.text, target.device, [&](const ProbeProgress& progress) {
            activity({PortActivity::Phase::Finding, {}, progress});
        });
    if (found.found()) {
        report.plainWords = foundRateWords(found.lineSettings);
        return found.lineSettings;
    }
    const bool noDisplay = found.outcome == ProbeOutcome::NoDisplay;
    report.outcome = noDisplay ? PortOutcome::NoAnswer : PortOutcome::PortFailed;
    report.plainWords = noDisplayWords(found);
    report.message = describeProbeResult(found, MessageAudience::CommandLine);
    if (noDisplay)
        report.hint = noDisplayAdvice();
    return std::nullopt;
}

PortReport runTask(const PortJob& job, const PortTarget& target, Port& port,
                   const ActivityCallback& activity) {
    PortReport report;
    report.port = target.text;
    report.device = target.device;
    if (job.task == PortTask::Apply)
        report.changed = false;

    activity({PortActivity::Phase::Opening, {}, {}});
    const bool autoLine = job.lineSettings == AutoLineSettings;
    QString lineSettings = job.lineSettings;
    if (autoLine) {
        const std::optional<QString> found = findLineSettings(port, target, activity, report);
        if (!found)
            return report;
        lineSettings = *found;
    }
    report.lineSettings = lineSettings;
    const PortChoice choice{target.text, lineSettings, target.device};

    if (job.task == PortTask::Apply) {
        apply(port, choice, job, activity, report);
    } else {
        const bool downloads =
            job.task == PortTask::Download || job.task == PortTask::DownloadAndVerify;
        if (!downloads || downloadAndPause(port, choice, job, activity, report))
            readBack(port, choice, job, activity, report);
    }
    const bool misunderstood =
        report.outcome == PortOutcome::NoAnswer || report.outcome == PortOutcome::WrongAnswer ||
        report.outcome == PortOutcome::ShortReply || report.outcome == PortOutcome::WrongMarker;
    if (misunderstood && !report.downloaded && !autoLine) {
        report.plainWords = joinedWords({report.plainWords, otherRateWords()});
        // The hint stands in the message where it always has; apply's message
        // keeps the window's words alone.
        if (job.task == PortTask::Apply)
            report.hint = otherRateHint(target.text).trimmed();
        else if (report.outcome == PortOutcome::NoAnswer)
            report.message += otherRateHint(target.text);
    }
    return report;
}

// A wait that the stop cut short is no answer of the display, and a port the
// stop kept closed did not fail.
void tellStopped(PortReport& report) {
    //: A port's outcome when Ctrl-C (or SIGTERM) stopped the run.
    const QString stopped = Text::tr("Stopped before this port was done; nothing more was sent "
                                     "to it.");
    report.outcome = PortOutcome::Stopped;
    // What the cut-short wait seemed to say (no answer) was not the display's doing.
    report.plainWords.clear();
    report.hint.clear();
    report.message = report.downloaded ? downloadOutcomeMessage({DownloadOutcome::Succeeded, {}},
                                                                MessageAudience::CommandLine) +
                                             u' ' + stopped
                                       : stopped;
}

} // namespace

QString outcomeName(PortOutcome outcome) {
    switch (outcome) {
    case PortOutcome::Succeeded:
        return QStringLiteral("succeeded");
    case PortOutcome::Verified:
        return QStringLiteral("verified");
    case PortOutcome::Different:
        return QStringLiteral("different");
    case PortOutcome::NoAnswer:
        return QStringLiteral("no-answer");
    case PortOutcome::WrongAnswer:
        return QStringLiteral("wrong-answer");
    case PortOutcome::ShortReply:
        return QStringLiteral("short-reply");
    case PortOutcome::WrongMarker:
        return QStringLiteral("wrong-marker");
    case PortOutcome::PortFailed:
        return QStringLiteral("port-failed");
    case PortOutcome::Unchanged:
        return QStringLiteral("unchanged");
    case PortOutcome::Changed:
        return QStringLiteral("changed");
    case PortOutcome::WouldChange:
        return QStringLiteral("would-change");
    case PortOutcome::BackupFailed:
        return QStringLiteral("backup-failed");
    case PortOutcome::Stopped:
        return QStringLiteral("stopped");
    }
    return {};
}

QString PortReport::explanation() const {
    return joinedWords({plainWords, message, hint});
}

QList<PortReport> runOnPorts(const PortJob& job, const QList<PortTarget>& ports,
                             const PortRunListener& listener) {
    // Each worker writes only its own element; read once it has finished.
    std::vector<PortReport> reports(std::size_t(ports.size()));
    if (ports.isEmpty())
        return {};

    PortWorkers workers(job.makePort);
    QEventLoop loop;
    QObject::connect(&workers, &PortWorkers::finished, &loop, [&](int index) {
        if (listener.finished)
            listener.finished(index, reports[std::size_t(index)]);
    });
    QObject::connect(&workers, &PortWorkers::allFinished, &loop, &QEventLoop::quit);
    QStringList devices;
    for (const PortTarget& port : ports)
        devices.append(port.device);
    const StopOnSignals stopOnSignals(devices, [&workers] { workers.stop(); });
    workers.start(int(ports.size()), [&](int index, Port& port, const PortWorkers::Outbox& outbox) {
        const ActivityCallback activity = [&outbox, &listener, index](const PortActivity& now) {
            if (listener.activity)
                outbox.post([&listener, index, now] { listener.activity(index, now); });
        };
        PortReport report = runTask(job, ports.at(index), port, activity);
        if (port.stopRequested() && !report.succeeded())
            tellStopped(report);
        reports[std::size_t(index)] = report;
    });
    loop.exec();
    return QList<PortReport>(reports.begin(), reports.end());
}

} // namespace vez::cli
