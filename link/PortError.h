#pragma once

// Why the serial port could not be used, and the one message that tells the user.

#include <QString>

namespace vez {

enum class PortFailure {
    None,
    NoPort,              // the Comm text names no serial port
    BadSettings,         // the Baud text is not of the form "9600,n,8,1"
    NotFound,            // no such device
    Busy,                // another program holds the port
    PermissionDenied,    // the user may not open the device
    UnsupportedSettings, // the device refused the line settings
    OpenFailed,          // any other reason the device would not open
    DrainTimeout,        // a byte did not leave within the drain limit
    LinkLost,            // the device went away while open (hang-up, unplugged adapter)
};

struct PortError {
    PortFailure failure = PortFailure::None;
    QString device;       // the device that was to be opened, as the system names it
    QString commText;     // the Comm box text, as typed
    QString settingsText; // the Baud box text, as typed
    QString systemReason; // the driver's own words, where it gave any

    bool failed() const { return failure != PortFailure::None; }
};

// Which device, why in plain words, and what the user can do about it.
QString describePortError(const PortError& error);

} // namespace vez
