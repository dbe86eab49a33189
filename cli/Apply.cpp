#include "Apply.h"

#include "PortBoard.h"
#include "PortRun.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Apply)
};

// "Changed: 1 port (/dev/pts/7)."
QString tallyPart(PortOutcome outcome, int count, const QString& ports) {
    switch (outcome) {
    case PortOutcome::Unchanged:
        //: After apply: %n is the number of ports, %1 the ports.
        return Text::tr("Unchanged: %n port(s) (%1).", nullptr, count).arg(ports);
    case PortOutcome::Changed:
        //: After apply: %n is the number of ports, %1 the ports.
        return Text::tr("Changed: %n port(s) (%1).", nullptr, count).arg(ports);
    default:
        //: After apply --check: %n is the number of ports, %1 the ports.
        return Text::tr("Would change: %n port(s) (%1).", nullptr, count).arg(ports);
    }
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
        parts.append(tallyPart(outcome, int(ports.size()), ports.join(QStringLiteral(", "))));
    }
    return parts.isEmpty() ? QString() : parts.join(u' ') + u'\n';
}

// Each changed field of each port, before and after.
QString changesText(const QList<PortReport>& reports, bool checkOnly) {
    QString text;
    for (const PortReport& report : reports) {
        if (report.changes.isEmpty())
            continue;
        if (checkOnly)
            //: Above the fields that apply --check found: %1 is the command apply, %2 the port.
            text += Text::tr("What %1 would change on %2 (before -> after):")
                        .arg(QStringLiteral("apply"), report.port);
        else
            //: Above the fields that apply changed: %1 is the port.
            text += Text::tr("Changes on %1 (before -> after):").arg(report.port);
        text += u'\n';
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
    job.makePort = request.makePort;
    job.mergeDescription = request.mergeDescription;
    job.backupFolder = request.backupFolder;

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
        //: %1 is the program, %2 the file, %3 why it could not be saved.
        printError(Text::tr("%1: the settings could not be saved to %2 (%3). Any file that was "
                            "there is unchanged; choose another folder or name.")
                       .arg(ProgramName, quotedPath(error.path), error.reason) +
                   u'\n');
        return exitcode::BadFile;
    }
    printOut(Text::tr("Wrote the settings to %1.").arg(quotedPath(request.output)) + u'\n');
    return exitcode::Success;
}

} // namespace vez::cli
