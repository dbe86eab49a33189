#pragma once

// Which device the text of the "Comm" box names.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vez {

// How a system names its serial ports. The rules take it as a parameter so
// that both can be tested anywhere; the program uses its own system's.
enum class PortNaming {
    Unix,    // /dev/ttyS0, /dev/ttyUSB0, /dev/serial/by-id/...
    Windows, // COM1, COM12, \\.\COM12
};

#ifdef Q_OS_WIN
inline constexpr PortNaming SystemPortNaming = PortNaming::Windows;
#else
inline constexpr PortNaming SystemPortNaming = PortNaming::Unix;
#endif

// The platform's name of the computer's n-th serial port (n from 1):
// /dev/ttyS<n-1> on Linux and other Unix systems, COM<n> on Windows.
QString platformPortName(int number, PortNaming naming = SystemPortNaming);

// "Com 1" to "Com 8" (the entries of the list) name the platform's ports 1 to 8.
// On Unix a typed path under /dev/ names that device, since USB adapters have
// no number there; on Windows COMn names port n, in any letter case and also
// as \\.\COMn, whether or not the system lists it now. A name that the system
// lists as a serial port (ttyUSB0, COM12) names that device. Anything else
// names no port. Blanks around the text are ignored.
std::optional<QString> resolvePortName(QStringView commText, const QStringList& listedPortNames,
                                       PortNaming naming = SystemPortNaming);

// For messages: a name that a USB serial adapter typically gets (/dev/ttyUSB0,
// COM3), and where the user finds its real one (nothing to add on Unix).
QString adapterPortExample(PortNaming naming = SystemPortNaming);
QString adapterPortWhereShown(PortNaming naming = SystemPortNaming);

// What tells two names of one device apart from two devices: the device node
// that links lead to (/dev/serial/by-id/... and /dev/ttyUSB0 are the same),
// and on Windows the COM name in one letter case.
QString deviceIdentity(const QString& device);

} // namespace vez
