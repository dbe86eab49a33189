#pragma once

// vez470 find: which of the given ports has a display, and at which line
// settings it answers.

#include "CommandLine.h"

namespace vez::cli {

// Probes the ports of the request (or, with --all, every port the system
// lists, once the user agreed), prints a line per port and a summary, and
// returns 0 when a display was found, 1 when none was, 2 when --all may not run.
int runFind(const Request& request);

} // namespace vez::cli
