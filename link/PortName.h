#pragma once

// Which device the text of the "Comm" box names.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vez {

// The platform's name of the computer's n-th serial port (n from 1):
// /dev/ttyS<n-1> on Linux and other Unix systems, COM<n> on Windows.
QString platformPortName(int number);

// "Com 1" to "Com 8" (the entries of the list) name the platform's ports 1 to 8.
// Since USB adapters have no COM number on Linux, a typed path under /dev/ or a
// name that the system lists as a serial port (ttyUSB0, COM12) names that device.
// Anything else names no port. Blanks around the text are ignored.
std::optional<QString> resolvePortName(QStringView commText, const QStringList& listedPortNames);

// What tells two names of one device apart from two devices: the device node
// that links lead to (/dev/serial/by-id/... and /dev/ttyUSB0 are the same),
// and on Windows the COM name in one letter case.
QString deviceIdentity(const QString& device);

} // namespace vez
