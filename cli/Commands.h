#pragma once

// Carries out a checked command line and tells how it went.

#include "CommandLine.h"
#include "DetectedPorts.h"

namespace vez::cli {

// Prints what the command produces and returns the program's exit status.
int runCommand(const Request& request);

// What "vez470 ports" prints for these ports: a line for each, then what
// Com 1 to Com 8 name; or, for scripts, one JSON object for each.
QString portListText(const QList<DetectedPort>& ports, bool json);

} // namespace vez::cli
