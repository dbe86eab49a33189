/*
 * Runs a command line that has already been checked: runCommand may first open a trace log and
 * replace the request's port factory with tracing ports, then hands the request to one handler per
 * command. Each handler prints its own output and returns the exit status. Download, verify and
 * read-back build one PortJob from the request and run it on every requested port. A PortBoard
 * shows each port's progress, and the program's status comes from the port reports. portListText
 * formats the ports the system detects, either as text or as one JSON object per line.
 */
#include "Commands.h"

#include "Apply.h"
#include "DetectedPorts.h"
#include "DisplayInfo.h"
#include "FindCommand.h"
#include "GlyphsCommand.h"
#include "PortBoard.h"
#include "PortName.h"
#include "PortRun.h"
#include "RecordReport.h"
#include "SettingsDescription.h"
#include "SettingsFile.h"
#include "SupportReport.h"
#include "TableText.h"
#include "TracingPort.h"
#include "ValueTables.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Commands)
};

// The port list is taken from the system fresh on each call, and the status is Success even when
// no port is listed.
int listPorts(const Request& request) {
    printOut(portListText(detectPorts(), request.json));
    return exitcode::Success;
}

// With --json only the settings description is printed; otherwise a heading naming the file, a
// blank line, and the record in plain words.
int showFile(const Request& request) {
    if (request.json) {
        printOut(QString::fromUtf8(settingsDescriptionJson(describeSettings(request.record))));
        return exitcode::Success;
    }
    //: The first line of show, above the settings in plain words; %1 is the file.
    printOut(Text::tr("Settings file %1").arg(quotedPath(request.file)) + QStringLiteral("\n\n") +
             describeRecord(request.record));
    return exitcode::Success;
}

// Download and verify pick their task here; every other command, read-back included, falls to
// ReadBack. The date is taken when the job is built, so every port in one run gets the same day.
PortJob jobFor(const Request& request) {
    PortJob job;
    switch (request.command) {
    case Command::Download:
        job.task = request.verify ? PortTask::DownloadAndVerify : PortTask::Download;
        break;
    case Command::Verify:
        job.task = PortTask::Verify;
        break;
    default:
        job.task = PortTask::ReadBack;
        break;
    }
    job.record = request.record;
    job.lineSettings = request.lineSettings;
    job.today = QDate::currentDate();
    job.makePort = request.makePort;
    return job;
}

// An empty report list makes all_of true and gives Success; a single failing port gives
// PortFailed.
int exitStatusOf(const QList<PortReport>& reports) {
    const bool allSucceeded =
        std::all_of(reports.begin(), reports.end(),
                    [](const PortReport& report) { return report.succeeded(); });
    return allSucceeded ? exitcode::Success : exitcode::PortFailed;
}

int runPorts(const Request& request) {
    const PortJob job = jobFor(request);
    // The last argument is true only for download; verify runs through this function with false.
    PortBoard board(PortBoard::styleFor(request.json), request.ports,
                    request.command == Command::Download);
    const QList<PortReport> reports = runOnPorts(job, request.ports, board.listener());
    board.printSummary(reports);
    return exitStatusOf(reports);
}

int readBack(const Request& request) {
    const PortJob job = jobFor(request);
    PortBoard board(PortBoard::styleFor(request.json), request.ports, false);
    const QList<PortReport> reports = runOnPorts(job, request.ports, board.listener());
    // Only the first port's report is used: its record is what gets printed or saved.
    const PortReport& report = reports.front();
    // A failed port, or a success that brought back no record, stops here with PortFailed before
    // any file is written.
    if (!report.succeeded() || !report.displayRecord)
        return exitcode::PortFailed;

    if (request.output.isEmpty()) {
        // With --json and no output file, the board's per-port output is all that is printed.
        if (!request.json)
            printOut(u'\n' + describeRecord(*report.displayRecord));
        return exitcode::Success;
    }
    FileError error;
    // On failure, error.path is the path quoted in the message, so it can name a different file
    // than request.output.
    if (!writeSettingsFile(request.output, *report.displayRecord, &error)) {
        //: %1 is the program, %2 the file, %3 why it could not be saved.
        printError(Text::tr("%1: the settings read back could not be saved to %2 (%3). Any file "
                            "that was there is unchanged; choose another folder or name and read "
                            "back again.")
                       .arg(ProgramName, quotedPath(error.path), error.reason) +
                   u'\n');
        return exitcode::BadFile;
    }
    if (!request.json)
        printOut(Text::tr("Saved the display's settings to %1.").arg(quotedPath(request.output)) +
                 u'\n');
    return exitcode::Success;
}

} // namespace

// Formats the detected ports as text or as JSON lines.
QString portListText(const QList<DetectedPort>& ports, bool json) {
    QString text;
    if (json) {
        // JSON mode writes one compact object per line, adds no trailing note, and gives an empty
        // string for an empty list.
        for (const DetectedPort& port : ports) {
            const QJsonObject object{{QStringLiteral("port"), port.name},
                                     {QStringLiteral("device"), port.device},
                                     {QStringLiteral("description"), port.summary()}};
            text += QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
        }
        return text;
    }

    // Names are padded to the longest one: with "COM3" and "ttyUSB0" the width is 7, so "COM3"
    // becomes "COM3   " before the two-space gap.
    qsizetype width = 0;
    for (const DetectedPort& port : ports)
        width = std::max(width, port.name.size());
    for (const DetectedPort& port : ports)
        text += port.name.leftJustified(width) + QStringLiteral("  ") + port.summary() + u'\n';
    if (ports.isEmpty())
        text += Text::tr("No serial adapter is listed by the system.") + u'\n';
    // The count of ComputerPorts entries is the last built-in port number, so with eight entries
    // the note runs from platformPortName(1) to platformPortName(8).
    const int lastBuiltIn = int(values::ComputerPorts.size());
    //: %1 and %2 are the names Com 1 and Com 8 of the window's list, %3 and %4 the system's
    //: names of the same ports, such as /dev/ttyS0 and /dev/ttyS7.
    text +=
        Text::tr("%1 to %2 name the computer's built-in ports %3 to %4.")
            .arg(tableText(values::ComputerPorts.front()), tableText(values::ComputerPorts.back()),
                 platformPortName(1), platformPortName(lastBuiltIn)) +
        u'\n';
    return text;
}

int runCommand(const Request& given) {
    // A copy is made so that makePort can be replaced without touching the caller's request.
    Request request = given;
    std::shared_ptr<TraceLog> trace;
    // The trace log is opened before any handler runs, so if it cannot be created the program
    // returns BadFile before any port is opened.
    if (!request.trace.isEmpty()) {
        QString error;
        trace = TraceLog::create(request.trace, ProgramName, QCoreApplication::applicationVersion(),
                                 &error);
        if (!trace) {
            //: %1 is the program, %2 the file given with --trace, %3 why it cannot be written.
            printError(Text::tr("%1: cannot write the trace to %2: %3. Nothing was sent.")
                           .arg(ProgramName, quotedPath(request.trace), error) +
                       u'\n');
            return exitcode::BadFile;
        }
        // The path is remembered only once the log was created.
        rememberLastTrace(request.trace);
        // Every handler that opens ports through request.makePort now writes to this one shared
        // TraceLog.
        request.makePort = tracingSerialPorts(trace);
    }
    switch (request.command) {
    case Command::Ports:
        return listPorts(request);
    case Command::Show:
        return showFile(request);
    case Command::Download:
    case Command::Verify:
        return runPorts(request);
    case Command::ReadBack:
        return readBack(request);
    case Command::Make:
        return makeSettingsFile(request);
    case Command::Apply:
        return applySettings(request);
    case Command::Find:
        return runFind(request);
    case Command::Report:
        return writeSupportReport(request);
    case Command::Info:
        return runInfo(request);
    case Command::Glyphs:
        printOut(glyphLibraryText(request.json));
        return exitcode::Success;
    }
    // Reached only for a value outside the enumerators the switch lists.
    return exitcode::UsageError;
}

} // namespace vez::cli
