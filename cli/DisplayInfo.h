#pragma once

// vez470 info: the facts of a till's display for a configuration engine: for
// each port whether a display answers and at which line settings, what it
// holds as a settings description that apply takes back, and the port's
// stable name and USB identity. It only reads.

#include "CommandLine.h"
#include "DisplayProbe.h"
#include "PortIdentity.h"

#include <QJsonObject>

namespace vez::cli {

// The port's identity for scripts; null where the system knows nothing.
QJsonObject identityJson(const PortIdentity& identity);

// One port's facts: find's JSON for the port, found (true or false),
// settings (the description of what the display holds) and identity.
QJsonObject displayInfoJson(const PortTarget& port, const PortIdentity& identity,
                            const ProbeResult& result);

// Prints each port's facts and returns 0 when a display answered on every
// port, 1 otherwise.
int runInfo(const Request& request);

} // namespace vez::cli
