#pragma once

// apply: the settings of a source on many displays, sent only to those that
// hold others, each verified; and make, which writes them into a file.

#include "CommandLine.h"

namespace vez::cli {

// Prints each port's outcome (and with --diff its changes) and returns the
// exit status: success only when every display ends holding the record.
int applySettings(const Request& request);

// Writes the record into the output file, as Save does.
int makeSettingsFile(const Request& request);

} // namespace vez::cli
