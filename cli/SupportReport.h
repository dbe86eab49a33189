#pragma once

// "vez470 report": one text file that a user attaches to a request for help.
// It holds the versions, the serial ports with what tells them apart and what
// the port doctor finds on each, the user's serial-port groups, the state of
// ModemManager and brltty, and the last trace if one was kept; nothing else
// of the user's (no other file, no environment variable). It is written in
// English, whatever language the program speaks, for whoever gives the help.

#include "CommandLine.h"
#include "DetectedPorts.h"
#include "SystemView.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace vez::cli {

// The last trace, as the report attaches it.
struct AttachedTrace {
    QString path;     // empty when no trace was kept
    QByteArray lines; // what of it is attached
    QString note;     // why nothing (or not all) is attached; empty when it is whole
};

// A trace longer than this is attached as its first line and its end.
inline constexpr qsizetype AttachedTraceLimit = 2 * 1024 * 1024;

// Reads the trace at path for the report; a file that is no trace is not attached.
AttachedTrace attachTrace(const QString& path);

// What the report tells besides what it reads from the system.
struct ReportFacts {
    QDateTime made;
    QString programVersion;
    QString qtVersion;      // at run time
    QString qtBuildVersion; // built against
    QString system;         // the operating system, its kernel and the processor
    // The port doctor, the groups and the services are looked at (Linux only).
    bool doctorLooks = true;
    AttachedTrace trace;
};

// The report's text.
QString supportReportText(const SystemView& system, const QList<SystemSerialPort>& listed,
                          const ReportFacts& facts);

// Writes the report for this computer, now, into request.output.
int writeSupportReport(const Request& request);

} // namespace vez::cli
