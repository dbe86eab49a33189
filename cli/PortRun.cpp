#include "PortRun.h"

#include "CommandLine.h"
#include "OutcomeMessages.h"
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

QString byteCount(qsizetype count) {
    return count == 1 ? Text::tr("1 byte") : Text::tr("%1 bytes").arg(QString::number(count));
}

// A display that was switched to the other line rate hears no request at this
// one: the search tries both.
QString otherRateHint(const QString& port) {
    //: After a message that the display did not answer: %1 is a command such as
    //: "vez470 find --port /dev/ttyUSB0".
    return u' ' + Text::tr("\"%1\" also tries the display's other line rate.")
                      .arg(QStringLiteral("%1 find --port %2").arg(ProgramName, shellWord(port)));
}

// Reads the display back into the report and, unless only reading, compares it
// with the job's record. The message keeps what was said before (the download's).
// Returns the window's words for the read-back alone ("Upload O.K!").
QString readBack(Port& port, const PortChoice& choice, const PortJob& job,
                 const ActivityCallback& activity, PortReport& report) {
    const ReadBackResult result = runReadBack(port, choice, [&](const TransferProgress& progress) {
        activity({PortActivity::Phase::ReadingBack, progress});
    });
    const QString said = report.message.isEmpty() ? QString() : report.message + u' ';
    if (result.outcome != ReadBackOutcome::Succeeded) {
        report.outcome = outcomeOf(result.outcome);
        const QString failure =
            readBackOutcomeMessage(result, choice, MessageAudience::CommandLine);
        if (report.downloaded)
            //: After the download's message: %1 is why the read-back failed.
            report.message = said + Text::tr("The read-back to verify it failed: %1").arg(failure);
        else
            report.message = failure;
        return failure;
    }

    Record held{};
    std::copy(result.reply.begin() + layout::RecordFirst, result.reply.end(), held.begin());
    report.displayRecord = held;
    const QString success = readBackOutcomeMessage(result, choice, MessageAudience::CommandLine);
    report.message = said + success;
    if (job.task == PortTask::ReadBack) {
        report.outcome = PortOutcome::Succeeded;
        return success;
    }
    report.differences = compareRecords(job.record, held);
    if (report.differences.isEmpty()) {
        report.outcome = PortOutcome::Verified;
        //: After the window's message for a read-back: %1 is the number of bytes, 126.
        report.message += u' ' + Text::tr("The display holds the file's %1 bytes exactly.")
                                     .arg(QString::number(layout::RecordLength));
    } else {
        report.outcome = PortOutcome::Different;
        //: After the window's message for a read-back: %1 is a number of bytes ("3 bytes").
        report.message += u' ' + Text::tr("The display differs from the file in %1.")
                                     .arg(byteCount(report.differences.size()));
    }
    return success;
}

// Downloads the record; after a success waits as long as the window does, so
// that a read-back finds the record stored.
bool downloadAndPause(Port& port, const PortChoice& choice, const PortJob& job,
                      const ActivityCallback& activity, PortReport& report) {
    const DownloadResult result =
        runDownload(port, choice, job.today, job.record, [&](const TransferProgress& progress) {
            activity({PortActivity::Phase::Downloading, progress});
        });
    report.outcome = outcomeOf(result.outcome);
    report.message = downloadOutcomeMessage(result, MessageAudience::CommandLine);
    report.downloaded = result.outcome == DownloadOutcome::Succeeded;
    if (!report.downloaded || job.task == PortTask::Download)
        return false;
    activity({PortActivity::Phase::Pausing, {}});
    QThread::msleep(static_cast<unsigned long>(std::max(0, job.pauseBeforeVerifyMs)));
    return true;
}

QString fieldList(const QList<DescriptionChange>& changes) {
    QStringList fields;
    for (const DescriptionChange& change : changes)
        fields.append(change.field);
    return fields.join(QStringLiteral(", "));
}

// Reads the display back and sends the record only when the display holds
// something else, then verifies it: a display that holds it gets nothing but
// the read request.
void apply(Port& port, const PortChoice& choice, const PortJob& job,
           const ActivityCallback& activity, PortReport& report) {
    report.changed = false;
    const QString readBackSaid = readBack(port, choice, job, activity, report);
    if (report.outcome == PortOutcome::Verified) {
        report.outcome = PortOutcome::Unchanged;
        //: %1 is the window's message after a read-back, Upload O.K!; %2 the number of bytes,
        //: 126.
        report.message = Text::tr("%1 The display holds the file's %2 bytes already; nothing was "
                                  "sent.")
                             .arg(readBackSaid, QString::number(layout::RecordLength));
        return;
    }
    if (report.outcome != PortOutcome::Different)
        return; // the read-back failed; nothing was sent
    report.changes = describeChanges(*report.displayRecord, job.record);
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
    report.message.clear();
    const bool downloaded = downloadAndPause(port, choice, job, activity, report);
    report.changed = report.downloaded;
    if (!downloaded)
        return;
    readBack(port, choice, job, activity, report);
    if (report.outcome == PortOutcome::Verified) {
        report.outcome = PortOutcome::Changed;
        //: At the end of apply's message: %1 is the names of the settings description's fields
        //: that apply changed, such as character-type.
        report.message += u' ' + Text::tr("Changed: %1.").arg(fields);
    }
}

PortReport runTask(const PortJob& job, const PortTarget& target, Port& port,
                   const ActivityCallback& activity) {
    PortReport report;
    report.port = target.text;
    report.device = target.device;
    const PortChoice choice{target.text, job.lineSettings, target.device};

    activity({PortActivity::Phase::Opening, {}});
    if (job.task == PortTask::Apply) {
        apply(port, choice, job, activity, report);
        return report;
    }
    const bool downloads =
        job.task == PortTask::Download || job.task == PortTask::DownloadAndVerify;
    if (!downloads || downloadAndPause(port, choice, job, activity, report))
        readBack(port, choice, job, activity, report);
    if (report.outcome == PortOutcome::NoAnswer && !report.downloaded)
        report.message += otherRateHint(target.text);
    return report;
}

// A wait that the stop cut short is no answer of the display, and a port the
// stop kept closed did not fail.
void tellStopped(PortReport& report) {
    //: A port's outcome when Ctrl-C (or SIGTERM) stopped the run.
    const QString stopped = Text::tr("Stopped before this port was done; nothing more was sent "
                                     "to it.");
    report.outcome = PortOutcome::Stopped;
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
    case PortOutcome::Stopped:
        return QStringLiteral("stopped");
    }
    return {};
}

QList<PortReport> runOnPorts(const PortJob& job, const QList<PortTarget>& ports,
                             const PortRunListener& listener) {
    // Each worker writes only its own element; read once it has finished.
    std::vector<PortReport> reports(std::size_t(ports.size()));
    if (ports.isEmpty())
        return {};

    PortWorkers workers;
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
