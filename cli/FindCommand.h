#pragma once

// vez470 find: which of the given ports has a display, and at which line
// settings it answers.

#include "CommandLine.h"
#include "DisplayProbe.h"

#include <QJsonObject>

namespace vez::cli {

// Probes the ports of the request (or, with --all, every port the system
// lists, once the user agreed), prints a line per port and a summary, and
// returns 0 when a display was found, 1 when none was, 2 when --all may not run.
int runFind(const Request& request);

// "found: a display at 9600,n,8,1, welcome message 1 ...": a port's line.
QString probeOutcomeLine(const ProbeResult& result);
// The probe's result for scripts: port, device, outcome, message, what each
// rate brought (attempts), and for a display found its line-settings,
// welcome-message-1 and record.
QJsonObject probeResultJson(const PortTarget& port, const ProbeResult& result);

} // namespace vez::cli
