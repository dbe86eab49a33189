#pragma once

// What is looked at before a device is opened as the display's port, without
// opening it: that it is a serial line at all (not a console, /dev/null or the
// pseudo-terminal multiplexer), that what stands where its lock file goes is a
// lock file Qt Serial Port can read without blocking, and that no other
// program uses it. A port that fails any of these is not opened, so nothing
// is sent on it.

#include "PortError.h"
#include "SystemView.h"

#include <QString>
#include <QStringList>

namespace vez {

// The name of the lock file that Qt Serial Port takes for a device node: the
// path below /dev/ with slashes as underscores (/dev/pts/2 gives LCK..pts_2).
QString qtLockFileName(const QString& node);

// Where Qt Serial Port puts that lock file: in the first of its lock folders
// that can be read and either holds the file already or can be written.
// Empty when there is no such folder.
QString qtLockFilePath(const SystemView& system, const QString& node);

// What the device at path (links followed) is, as far as serial lines go.
// A device that is missing, or a system whose terminal drivers cannot be
// read, counts as a serial line: opening it tells then.
PortFindings::Device serialLineKind(const SystemView& system, const QString& path);

// Whether what stands at the lock file's path, if anything, can be read
// safely: a small regular file that this process may read, reached without a
// link.
PortFindings::LockFile lockFileKind(const SystemView& system, const QString& path);

// All checks, in the order above: no failure when the device may be opened;
// NotASerialLine, UnusableLockFile or Busy (with the program that uses it)
// when not. device is the path to be opened (a link or the node). Checks
// nothing on Windows, which opens a port for one program only.
PortError clearForOpening(const SystemView& system, const QString& device);
PortError clearForOpening(const QString& device);

// Removes the lock files that this process holds for these devices. For a
// program that must end at once while a worker may still hold a port.
void removeOwnLockFiles(const QStringList& devices);

} // namespace vez
