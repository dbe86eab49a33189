#pragma once

// Carries out a checked command line and tells how it went.

#include "CommandLine.h"

namespace vez::cli {

// Prints what the command produces and returns the program's exit status.
int runCommand(const Request& request);

} // namespace vez::cli
