#pragma once

// Why the serial port could not be used, and the one message that tells the user.

#include <QString>
#include <QStringList>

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
    NotASerialLine,      // the device is something else: a console, a file, /dev/null
    UnusableLockFile,    // something other than a lock file stands where the port's goes
    Stopped,             // the work was stopped before the port was used
};

// What the system shows about why a device would not open, as far as it lets
// us see (the port doctor finds it; Linux only, empty elsewhere).
struct PortFindings {
    enum class Cause {
        None,
        NotInGroup,        // the device's group may use it; the user is not a member
        GroupNotInSession, // the user joined that group after this login session began
        NoGroupAccess,     // the device gives its group no read and write access
        RefusedToMember,   // the user is in the device's group and is refused all the same
        HeldByProcess,     // a program we can name holds the device
        ModemManager,      // ModemManager holds it, or is running and probes such adapters
        Brltty,            // the braille display service has claimed the adapter
        Unplugged,         // the chosen USB adapter is not there
        Sandboxed,         // the program runs where serial devices cannot be seen
    };
    Cause cause = Cause::None;
    QString user;         // the user's login name
    QString group;        // the device's owning group
    QString owner;        // the device's owning user
    QString mode;         // the device's access rights, as ls shows them: "crw-rw----"
    QString serialGroup;  // the group that serial devices are given on this system
    qint64 processId = 0; // the program that holds the device, when known
    QString processName;
    QString vendorId; // the adapter's USB ids as four hex digits, when known
    QString productId;
    QString sandbox;     // "Flatpak", "Snap" or "container"
    QString sandboxApp;  // the Flatpak application id or the snap name
    bool listed = false; // presentPorts holds what the system lists now
    QStringList presentPorts;

    // What the device is, when it is no serial line.
    enum class Device {
        SerialLine,
        NotADevice,           // a file or a folder
        NotATerminal,         // a device of another kind: /dev/null, a disk
        Console,              // the system console or a virtual console (/dev/tty1)
        ProcessTerminal,      // /dev/tty, the terminal of whichever program opens it
        PseudoTerminalMaster, // /dev/ptmx and the masters' side of pseudo-terminals
    };
    Device device = Device::SerialLine;

    // What stands where the port's lock file goes, when it is no lock file
    // that could be read safely: reading it could block or never end.
    enum class LockFile { Usable, Pipe, Link, Folder, Special, TooLarge, Unreadable };
    LockFile lockFile = LockFile::Usable;
    QString lockFilePath;
};

struct PortError {
    PortFailure failure = PortFailure::None;
    QString device;       // the device that was to be opened, as the system names it
    QString commText;     // the Comm box text, as typed
    QString settingsText; // the Baud box text, as typed
    QString systemReason; // the driver's own words, where it gave any
    PortFindings findings = {};

    bool failed() const { return failure != PortFailure::None; }
};

// Who reads the message: the window speaks of its Com Port Select box, the
// command line of its --port option and its port list.
enum class MessageAudience { Window, CommandLine };

// Which device, why in plain words, and what the user can do about it. Text
// from the system (a process's name, the driver's words) is made printable.
QString describePortError(const PortError& error,
                          MessageAudience audience = MessageAudience::Window);

} // namespace vez
