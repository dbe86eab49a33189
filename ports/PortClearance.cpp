/*
 * Decides, before any open, whether a device may be opened as the display's port, and removes this
 * process's own lock files. clearForOpening resolves the link and checks, in order, that the node
 * belongs to a serial terminal driver per /proc/tty/drivers, that the entry where Qt Serial Port
 * would put its lock file is usable, and that findPortHolder finds no other user. It returns at
 * the first failure with its findings. The lock-file naming and folder choice are shared with
 * removeOwnLockFiles. On non-Unix systems every check is skipped.
 */
#include "PortClearance.h"

#include "PortDoctor.h"

#include <QCoreApplication>
#include <QFile>

#include <array>
#include <optional>

namespace vez {

namespace {

// Qt Serial Port's lock folders, in the order it tries them.
constexpr std::array QtLockFolders{
    "/var/lock", "/etc/locks", "/var/spool/locks",  "/var/spool/uucp",
    "/tmp",      "/var/tmp",   "/var/lock/lockdev", "/run/lock",
};

// A lock file holds a process number, a program's name and a host name.
constexpr qint64 LockFileSizeLimit = 4096;

// One line of /proc/tty/drivers: "serial  /dev/ttyS  4  64-111  serial".
struct TerminalDriver {
    QString node;
    unsigned major = 0;
    // The minor range is inclusive: "64-111" gives 64 and 111, and a single "5" gives 5 for both,
    // since both section calls return the whole text.
    unsigned firstMinor = 0;
    unsigned lastMinor = 0;
    QString type;
};

QList<TerminalDriver> terminalDrivers(const SystemView& system) {
    QList<TerminalDriver> drivers;
    const QString table = QString::fromLatin1(system.readFile(QStringLiteral("/proc/tty/drivers")));
    for (const QString& line : table.split(u'\n', Qt::SkipEmptyParts)) {
        // Read from the right: a driver's name may hold blanks.
        const QStringList fields = line.simplified().split(u' ');
        // Lines with fewer than five fields cannot hold node, major, minors and type after a name,
        // and are skipped.
        if (fields.size() < 5)
            continue;
        const qsizetype last = fields.size() - 1;
        TerminalDriver driver;
        // Taken from the right, "serial  /dev/ttyS  4  64-111  serial" gives type serial, minors
        // 64-111, major 4 and node /dev/ttyS. Any words to the left of these are the name and are
        // ignored.
        driver.type = fields.at(last);
        const QString minors = fields.at(last - 1);
        bool majorIsNumber = false;
        bool firstIsNumber = false;
        bool lastIsNumber = false;
        driver.major = fields.at(last - 2).toUInt(&majorIsNumber);
        driver.node = fields.at(last - 3);
        driver.firstMinor = minors.section(u'-', 0, 0).toUInt(&firstIsNumber);
        driver.lastMinor = minors.section(u'-', -1).toUInt(&lastIsNumber);
        // A line whose major or either minor fails to parse is dropped, as is the header-free rest
        // of any line that does not fit.
        if (majorIsNumber && firstIsNumber && lastIsNumber)
            drivers.append(driver);
    }
    return drivers;
}

PortFindings::Device terminalKind(const TerminalDriver& driver) {
    using Device = PortFindings::Device;
    // System drivers are told apart by node: /dev/tty, /dev/ptmx, and the rest counted as
    // consoles.
    if (driver.type.startsWith(QStringLiteral("system"))) {
        if (driver.node == QStringLiteral("/dev/tty"))
            return Device::ProcessTerminal;
        if (driver.node == QStringLiteral("/dev/ptmx"))
            return Device::PseudoTerminalMaster;
        return Device::Console; // /dev/console, /dev/tty0
    }
    if (driver.type == QStringLiteral("console"))
        return Device::Console;
    if (driver.type == QStringLiteral("pty:master"))
        return Device::PseudoTerminalMaster;
    return Device::SerialLine; // serial, pty:slave, and drivers of their own
}

} // namespace

QString qtLockFileName(const QString& node) {
    // Strips a leading /dev/ and turns slashes into underscores: /dev/ttyUSB0 gives LCK..ttyUSB0,
    // and a node outside /dev keeps its whole path: /tmp/x gives LCK.._tmp_x.
    QString name = node.startsWith(QStringLiteral("/dev/")) ? node.mid(5) : node;
    return QStringLiteral("LCK..") + name.replace(u'/', u'_');
}

QString qtLockFilePath(const SystemView& system, const QString& node) {
    const QString name = qtLockFileName(node);
    for (const char* folder : QtLockFolders) {
        const QString path = QLatin1String(folder) + u'/' + name;
        // The folder must be readable. It is then taken when it already holds the file, even if it
        // cannot be written, or when it can be written.
        if (system.mayAccess(QLatin1String(folder), false) &&
            (system.exists(path) || system.mayAccess(QLatin1String(folder), true)))
            return path;
    }
    return {};
}

PortFindings::Device serialLineKind(const SystemView& system, const QString& path) {
    using Device = PortFindings::Device;
    const std::optional<NodeInfo> node = system.nodeInfo(path);
    // A node that cannot be examined counts as a serial line, leaving the verdict to the open
    // itself.
    if (!node)
        return Device::SerialLine;
    if (node->type == NodeType::BlockDevice)
        return Device::NotATerminal;
    if (node->type != NodeType::CharacterDevice)
        return Device::NotADevice;
    const QList<TerminalDriver> drivers = terminalDrivers(system);
    if (drivers.isEmpty())
        return Device::SerialLine;
    // The first driver whose major matches and whose minor range holds the node's minor decides. A
    // character device no driver claims is not a terminal.
    for (const TerminalDriver& driver : drivers) {
        if (driver.major == node->deviceMajor && driver.firstMinor <= node->deviceMinor &&
            node->deviceMinor <= driver.lastMinor)
            return terminalKind(driver);
    }
    return Device::NotATerminal;
}

PortFindings::LockFile lockFileKind(const SystemView& system, const QString& path) {
    using LockFile = PortFindings::LockFile;
    // linkInfo is used so that a link standing at the lock path is reported as Link and not as
    // whatever it points to.
    const std::optional<NodeInfo> found = system.linkInfo(path);
    if (!found)
        return LockFile::Usable; // none yet: Qt Serial Port makes it
    switch (found->type) {
    case NodeType::File:
        // A file over 4096 bytes cannot be a lock file. A smaller one must also be readable by
        // this process.
        if (found->size > LockFileSizeLimit)
            return LockFile::TooLarge;
        return system.mayAccess(path, false) ? LockFile::Usable : LockFile::Unreadable;
    case NodeType::Link:
        return LockFile::Link;
    case NodeType::Folder:
        return LockFile::Folder;
    case NodeType::Pipe:
        return LockFile::Pipe;
    default:
        return LockFile::Special;
    }
}

PortError clearForOpening(const SystemView& system, const QString& device) {
#ifdef Q_OS_UNIX
    PortError refusal;
    refusal.device = device;
    const QString target = system.linkTarget(device);
    // The checks run on the link's target when there is one, or on the path itself.
    const QString node = target.isEmpty() ? device : target;

    refusal.findings.device = serialLineKind(system, node);
    if (refusal.findings.device != PortFindings::Device::SerialLine) {
        refusal.failure = PortFailure::NotASerialLine;
        return refusal;
    }
    const QString lockFile = qtLockFilePath(system, node);
    refusal.findings.lockFile = lockFileKind(system, lockFile);
    if (refusal.findings.lockFile != PortFindings::LockFile::Usable) {
        refusal.failure = PortFailure::UnusableLockFile;
        refusal.findings.lockFilePath = lockFile;
        return refusal;
    }
    // The holder is searched by the path as given. When one is found, its findings replace the
    // device and lock-file findings gathered so far.
    if (const std::optional<PortFindings> holder = findPortHolder(system, device)) {
        refusal.failure = PortFailure::Busy;
        refusal.findings = *holder;
        return refusal;
    }
#else
    Q_UNUSED(system);
    Q_UNUSED(device);
#endif
    // A default PortError means no failure: the device may be opened.
    return {};
}

PortError clearForOpening(const QString& device) {
    return clearForOpening(RootedSystem(), device);
}

void removeOwnLockFiles(const QStringList& devices) {
#ifdef Q_OS_UNIX
    const RootedSystem system;
    // This process's id in decimal, as the first line of its own lock files would hold it.
    const QByteArray ownId = QByteArray::number(QCoreApplication::applicationPid());
    for (const QString& device : devices) {
        const QString target = system.linkTarget(device);
        const QString path = qtLockFilePath(system, target.isEmpty() ? device : target);
        // Paths with no lock folder are skipped, as is anything at the lock path that is not a
        // usable lock file, so a link or an oversized file is never read.
        if (path.isEmpty() || lockFileKind(system, path) != PortFindings::LockFile::Usable)
            continue;
        // Only a file whose first line, trimmed, is this process's id is removed. With id 4321,
        // "4321\nvez\nhost" is removed, and any other process's lock file stays.
        if (system.readFile(path).split('\n').value(0).trimmed() == ownId)
            QFile::remove(path);
    }
#else
    Q_UNUSED(devices);
#endif
}

} // namespace vez
