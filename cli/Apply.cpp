#include "Apply.h"

#include "PortBoard.h"
#include "PortRun.h"
#include "SettingsFile.h"

#include <QDate>

#include <algorithm>

namespace vez::cli {

namespace {

QString portCount(qsizetype count) {
    return count == 1 ? QStringLiteral("1 port") : QStringLiteral("%1 ports").arg(count);
}

// "Unchanged: 2 ports. Changed: 1 port (/dev/pts/7).", or nothing when no port got that far.
QString tally(const QList<PortReport>& reports) {
    QStringList parts;
    for (const PortOutcome outcome :
         {PortOutcome::Unchanged, PortOutcome::Changed, PortOutcome::WouldChange}) {
        QStringList ports;
        for (const PortReport& report : reports) {
            if (report.outcome == outcome)
                ports.append(report.port);
        }
        if (ports.isEmpty())
            continue;
        const QString name = outcome == PortOutcome::Unchanged ? QStringLiteral("Unchanged")
                             : outcome == PortOutcome::Changed ? QStringLiteral("Changed")
                                                               : QStringLiteral("Would change");
        parts.append(QStringLiteral("%1: %2 (%3).")
                         .arg(name, portCount(ports.size()), ports.join(QStringLiteral(", "))));
    }
    return parts.isEmpty() ? QString() : parts.join(u' ') + u'\n';
}

// Each changed field of each port, before and after.
QString changesText(const QList<PortReport>& reports, bool checkOnly) {
    QString text;
    for (const PortReport& report : reports) {
        if (report.changes.isEmpty())
            continue;
        text += QStringLiteral("%1 on %2 (before -> after):\n")
                    .arg(checkOnly ? QStringLiteral("What apply would change")
                                   : QStringLiteral("Changes"),
                         report.port);
        for (const DescriptionChange& change : report.changes)
            text += QStringLiteral("  %1: %2 -> %3\n")
                        .arg(change.field, descriptionValueText(change.before),
                             descriptionValueText(change.after));
    }
    return text;
}

} // namespace

int applySettings(const Request& request) {
    PortJob job;
    job.task = PortTask::Apply;
    job.record = request.record;
    job.lineSettings = request.lineSettings;
    job.today = QDate::currentDate();
    job.checkOnly = request.check;

    PortBoard board(PortBoard::styleFor(request.json), request.ports, true);
    const QList<PortReport> reports = runOnPorts(job, request.ports, board.listener());
    board.printSummary(reports);
    if (!request.json)
        printOut(tally(reports) + (request.diff ? changesText(reports, request.check) : QString()));

    const bool allHoldTheRecord =
        std::all_of(reports.begin(), reports.end(), [](const PortReport& report) {
            return report.outcome == PortOutcome::Unchanged ||
                   report.outcome == PortOutcome::Changed;
        });
    return allHoldTheRecord ? exitcode::Success : exitcode::PortFailed;
}

int makeSettingsFile(const Request& request) {
    FileError error;
    if (!writeSettingsFile(request.output, request.record, &error)) {
        printError(QStringLiteral("%1: the settings could not be saved to %2 (%3). Any file that "
                                  "was there is unchanged; choose another folder or name.\n")
                       .arg(ProgramName, quotedPath(error.path), error.reason));
        return exitcode::BadFile;
    }
    printOut(QStringLiteral("Wrote the settings to %1.\n").arg(quotedPath(request.output)));
    return exitcode::Success;
}

} // namespace vez::cli
