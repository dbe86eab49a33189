#pragma once

// The port doctor: when a serial device will not open, it looks at the system
// for the real reason (the device's group and the user's groups, the lock file
// and the program that holds the device, ModemManager and brltty, a missing
// adapter, a sandbox), so that the message can name it and give the fix.

#include "DetectedPorts.h"
#include "PortError.h"
#include "SystemView.h"

#include <optional>

namespace vez {

// device is the path that was tried, as the system names it (a /dev/serial/by-id/
// link or the node itself). listed is what the system lists as serial ports now.
// Finds nothing on systems other than Linux.
PortFindings examinePortFailure(const SystemView& system, const QList<SystemSerialPort>& listed,
                                PortFailure failure, const QString& device);

// The same, on this computer, now.
PortFindings examinePortFailure(PortFailure failure, const QString& device);

// The program that holds the device now, by the lock file that claims it (as
// Qt Serial Port and other serial programs take one), found without opening
// the device: a port to leave alone. Nothing when no running program claims it.
std::optional<PortFindings> findPortHolder(const SystemView& system, const QString& device);
std::optional<PortFindings> findPortHolder(const QString& device);

} // namespace vez
