#include "PortDoctor.h"

#include "PortClearance.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace vez {

#ifdef Q_OS_LINUX

namespace {

using Cause = PortFindings::Cause;

// USB serial adapters that brltty's device rules claim for braille displays.
struct UsbId {
    const char* vendor;
    const char* product;
};
constexpr std::array BrlttyAdapters{
    UsbId{"1a86", "7523"}, // CH340
    UsbId{"10c4", "ea60"}, // CP210x
    UsbId{"0403", "6001"}, // FT232
};

bool isBrlttyAdapter(const QString& vendor, const QString& product) {
    return std::any_of(BrlttyAdapters.begin(), BrlttyAdapters.end(), [&](const UsbId& id) {
        return vendor.compare(QLatin1String(id.vendor), Qt::CaseInsensitive) == 0 &&
               product.compare(QLatin1String(id.product), Qt::CaseInsensitive) == 0;
    });
}

QString firstLine(const QByteArray& bytes) {
    return QString::fromLocal8Bit(bytes).section(u'\n', 0, 0).trimmed();
}

// "Key:\tvalue ..." of /proc/<pid>/status.
QStringList statusField(const QByteArray& status, const QString& key) {
    for (const QString& line : QString::fromLatin1(status).split(u'\n')) {
        if (line.startsWith(key + u':'))
            return line.mid(key.size() + 1)
                .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }
    return {};
}

// A name from the account database, or the bare number where it has none.
QString nameOr(const QString& name, unsigned id) {
    return name.isEmpty() ? QString::number(id) : name;
}

// crw-rw---- for a character device with mode 0660.
QString modeText(unsigned mode) {
    QString text(QStringLiteral("c"));
    for (int shift = 6; shift >= 0; shift -= 3) {
        text += mode & (4u << shift) ? u'r' : u'-';
        text += mode & (2u << shift) ? u'w' : u'-';
        text += mode & (1u << shift) ? u'x' : u'-';
    }
    return text;
}

class Examination {
public:
    Examination(const SystemView& system, const QList<SystemSerialPort>& listed,
                const QString& device)
        : m_system(system)
        , m_listed(listed)
        , m_device(device) {
        const QString target = system.linkTarget(device);
        m_node = target.isEmpty() ? device : target;
        for (const SystemSerialPort& port : listed) {
            if (port.systemLocation == m_node && port.vendorId && port.productId) {
                m_findings.vendorId = usbIdDigits(*port.vendorId);
                m_findings.productId = usbIdDigits(*port.productId);
            }
        }
        m_findings.serialGroup = serialGroup();
    }

    PortFindings run(PortFailure failure) {
        switch (failure) {
        case PortFailure::NotFound:
            if (!sandboxed(failure))
                notFound();
            break;
        case PortFailure::PermissionDenied:
            if (!sandboxed(failure))
                permissionDenied();
            break;
        case PortFailure::Busy:
            busy();
            break;
        case PortFailure::OpenFailed:
            sandboxed(failure);
            break;
        default:
            break;
        }
        return m_findings;
    }

    // The program whose lock file claims the device, or that uses it without
    // one, found without opening the device.
    std::optional<PortFindings> holder() {
        qint64 pid = lockHolder();
        if (pid <= 0)
            pid = processUsingDevice();
        if (pid <= 0)
            return std::nullopt;
        nameHolder(pid);
        return m_findings;
    }

private:
    // A USB adapter's names: its stable links, ttyUSB and ttyACM nodes.
    bool namesUsbAdapter() const {
        static const QRegularExpression usbNode(QStringLiteral("^/dev/tty(USB|ACM)[0-9]+$"));
        return m_device.startsWith(QStringLiteral("/dev/serial/")) ||
               usbNode.match(m_device).hasMatch() || usbNode.match(m_node).hasMatch();
    }

    // Serial devices belong to dialout on Debian and its kin, to uucp on others.
    QString serialGroup() const {
        for (const QString& name : {QStringLiteral("dialout"), QStringLiteral("uucp")}) {
            if (m_system.groupExists(name))
                return name;
        }
        return QStringLiteral("dialout");
    }

    // A Flatpak sandbox hides every device it was not granted; a snap sees them
    // but may not open them; a container sees only the devices passed in to it,
    // so there a missing adapter may be plugged in all the same.
    bool sandboxed(PortFailure failure) {
        if (m_system.exists(QStringLiteral("/.flatpak-info"))) {
            const QString info =
                QString::fromLocal8Bit(m_system.readFile(QStringLiteral("/.flatpak-info")));
            static const QRegularExpression allDevices(QStringLiteral("^devices=.*\\ball\\b"),
                                                       QRegularExpression::MultilineOption);
            if (allDevices.match(info).hasMatch())
                return false; // it may see every device: the reason lies elsewhere
            static const QRegularExpression name(QStringLiteral("^name=(.+)$"),
                                                 QRegularExpression::MultilineOption);
            m_findings.sandbox = QStringLiteral("Flatpak");
            m_findings.sandboxApp = name.match(info).captured(1).trimmed();
        } else if (const QString snap = m_system.environment("SNAP_NAME"); !snap.isEmpty()) {
            if (failure == PortFailure::NotFound)
                return false;
            m_findings.sandbox = QStringLiteral("Snap");
            m_findings.sandboxApp = snap;
        } else if (m_system.exists(QStringLiteral("/run/.containerenv")) ||
                   m_system.exists(QStringLiteral("/.dockerenv"))) {
            if (failure != PortFailure::NotFound || !namesUsbAdapter())
                return false;
            m_findings.sandbox = QStringLiteral("container");
        } else {
            return false;
        }
        m_findings.cause = Cause::Sandboxed;
        return true;
    }

    void notFound() {
        m_findings.listed = true;
        for (const DetectedPort& port : detectPorts(m_listed, m_system))
            m_findings.presentPorts.append(port.name);
        if (!namesUsbAdapter())
            return;
        if (brlttyClaimedAnAdapter())
            return;
        m_findings.cause = Cause::Unplugged;
    }

    // brltty takes an adapter of a kind it knows away from the serial driver,
    // so the adapter is plugged in but has no serial device.
    bool brlttyClaimedAnAdapter() {
        if (!processNamed(QStringLiteral("brltty")))
            return false;
        const QString usbDevices = QStringLiteral("/sys/bus/usb/devices");
        for (const QString& entry : m_system.entries(usbDevices)) {
            const QString vendor = firstLine(
                m_system.readFile(usbDevices + u'/' + entry + QStringLiteral("/idVendor")));
            const QString product = firstLine(
                m_system.readFile(usbDevices + u'/' + entry + QStringLiteral("/idProduct")));
            if (!isBrlttyAdapter(vendor, product))
                continue;
            const bool hasSerialDevice =
                std::any_of(m_listed.begin(), m_listed.end(), [&](const SystemSerialPort& port) {
                    return port.vendorId && port.productId &&
                           *port.vendorId == vendor.toUShort(nullptr, 16) &&
                           *port.productId == product.toUShort(nullptr, 16);
                });
            if (hasSerialDevice)
                continue;
            m_findings.cause = Cause::Brltty;
            m_findings.vendorId = vendor;
            m_findings.productId = product;
            return true;
        }
        return false;
    }

    void permissionDenied() {
        const std::optional<NodeInfo> node = m_system.nodeInfo(m_node);
        if (!node)
            return;
        const QByteArray status = m_system.readFile(QStringLiteral("/proc/self/status"));
        const QStringList uid = statusField(status, QStringLiteral("Uid"));
        if (uid.isEmpty())
            return;
        const unsigned userId = uid.first().toUInt();
        m_findings.user = nameOr(m_system.userName(userId), userId);
        m_findings.owner = nameOr(m_system.userName(node->ownerId), node->ownerId);
        m_findings.group = nameOr(m_system.groupName(node->groupId), node->groupId);
        m_findings.mode = modeText(node->mode);

        if ((node->mode & 060u) != 060u) {
            m_findings.cause = Cause::NoGroupAccess;
            return;
        }
        const QString gid = QString::number(node->groupId);
        const QStringList sessionGroups = statusField(status, QStringLiteral("Groups")) +
                                          statusField(status, QStringLiteral("Gid")).mid(0, 1);
        if (sessionGroups.contains(gid)) {
            m_findings.cause = Cause::RefusedToMember;
            return;
        }

        // The account database knows memberships that this login session
        // predates; a directory service's included.
        const bool member = m_system.groupsOfUser(m_findings.user).contains(node->groupId);
        m_findings.cause = member ? Cause::GroupNotInSession : Cause::NotInGroup;
    }

    void busy() {
        if (const qint64 pid = lockHolder(); pid > 0)
            nameHolder(pid);
        else if (const qint64 user = processUsingDevice(); user > 0)
            nameHolder(user);
        else if (namesUsbAdapter() && processNamed(QStringLiteral("ModemManager")))
            m_findings.cause = Cause::ModemManager; // probing: it holds a new adapter for seconds
        else if (namesUsbAdapter() && processNamed(QStringLiteral("brltty")) &&
                 isBrlttyAdapter(m_findings.vendorId, m_findings.productId))
            m_findings.cause = Cause::Brltty;
    }

    void nameHolder(qint64 pid) {
        m_findings.processId = pid;
        m_findings.processName =
            firstLine(m_system.readFile(QStringLiteral("/proc/%1/comm").arg(pid)));
        if (m_findings.processName == QStringLiteral("ModemManager"))
            m_findings.cause = Cause::ModemManager;
        else if (m_findings.processName.startsWith(QStringLiteral("brltty")))
            m_findings.cause = Cause::Brltty;
        else
            m_findings.cause = Cause::HeldByProcess;
    }

    // The process of a UUCP lock file (LCK..ttyUSB0) that is still running. The
    // file holds the PID on its first line. Other programs name it after the
    // device node's name; Qt Serial Port after the path it opened below /dev,
    // with slashes as underscores (LCK..pts_2), and a program may have opened
    // the node or a link to it.
    qint64 lockHolder() const {
        QStringList names{QStringLiteral("LCK..") + m_node.section(u'/', -1),
                          qtLockFileName(m_node), qtLockFileName(m_device)};
        names.removeDuplicates();
        for (const QString& folder :
             {QStringLiteral("/var/lock"), QStringLiteral("/run/lock"), QStringLiteral("/tmp")}) {
            for (const QString& name : names) {
                const QByteArray lock = m_system.readFile(folder + u'/' + name);
                bool isNumber = false;
                const qint64 pid = firstLine(lock).toLongLong(&isNumber);
                if (isNumber && pid > 0 && m_system.exists(QStringLiteral("/proc/%1").arg(pid)))
                    return pid;
            }
        }
        return 0;
    }

    // Another process that has the device open, or holds an advisory lock on
    // it (flock, fcntl), as a program may do without a lock file. This process
    // does not count, nor one that holds the other side of the pseudo-terminal
    // the device is: that is the device at the far end of the line. The system
    // shows a normal user only the open files of the user's own processes, but
    // everyone's advisory locks.
    qint64 processUsingDevice() const {
        const qint64 self = statusField(m_system.readFile(QStringLiteral("/proc/self/status")),
                                        QStringLiteral("Pid"))
                                .value(0)
                                .toLongLong();
        for (const qint64 pid : processes()) {
            if (pid == self)
                continue;
            const QMap<QString, QString> openFiles = // descriptor: what it leads to
                m_system.linkTexts(QStringLiteral("/proc/%1/fd").arg(pid));
            if (openFiles.values().contains(m_node) && !holdsFarEnd(pid, openFiles))
                return pid;
        }
        return advisoryLockHolder(self);
    }

    // Whether the process holds the master side of the pseudo-terminal that
    // the device is the slave side of (/dev/pts/N).
    bool holdsFarEnd(qint64 pid, const QMap<QString, QString>& openFiles) const {
        static const QRegularExpression slave(QStringLiteral("^/dev/pts/([0-9]+)$"));
        const QRegularExpressionMatch number = slave.match(m_node);
        if (!number.hasMatch())
            return false;
        for (auto file = openFiles.begin(); file != openFiles.end(); ++file) {
            if (file.value() != QStringLiteral("/dev/ptmx") &&
                file.value() != QStringLiteral("/dev/pts/ptmx"))
                continue;
            const QByteArray info =
                m_system.readFile(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(file.key()));
            if (statusField(info, QStringLiteral("tty-index")).value(0) == number.captured(1))
                return true;
        }
        return false;
    }

    // The process of an advisory lock on the device, from /proc/locks:
    // "1: FLOCK  ADVISORY  WRITE 4242 00:1b:5 0 EOF", the device as the file
    // system's major and minor number (hex) and the inode. Waiters ("->") hold
    // nothing; a lock of an open file description has no process (-1).
    qint64 advisoryLockHolder(qint64 self) const {
        const std::optional<NodeInfo> node = m_system.nodeInfo(m_node);
        if (!node)
            return 0;
        const QString file = QStringLiteral("%1:%2:%3")
                                 .arg(node->fileSystemMajor, 2, 16, QLatin1Char('0'))
                                 .arg(node->fileSystemMinor, 2, 16, QLatin1Char('0'))
                                 .arg(node->inode);
        const QString locks = QString::fromLatin1(m_system.readFile(QStringLiteral("/proc/locks")));
        for (const QString& line : locks.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.simplified().split(u' ');
            const qsizetype at = fields.indexOf(file);
            if (at < 2 || fields.contains(QStringLiteral("->")))
                continue;
            const qint64 pid = fields.at(at - 1).toLongLong();
            if (pid > 0 && pid != self)
                return pid;
        }
        return 0;
    }

    QList<qint64> processes() const {
        QList<qint64> pids;
        for (const QString& entry : m_system.entries(QStringLiteral("/proc"))) {
            bool isNumber = false;
            const qint64 pid = entry.toLongLong(&isNumber);
            if (isNumber)
                pids.append(pid);
        }
        return pids;
    }

    bool processNamed(const QString& name) const {
        const QList<qint64> pids = processes();
        return std::any_of(pids.begin(), pids.end(), [&](qint64 pid) {
            return firstLine(m_system.readFile(QStringLiteral("/proc/%1/comm").arg(pid))) == name;
        });
    }

    const SystemView& m_system;
    const QList<SystemSerialPort>& m_listed;
    QString m_device; // as it was opened
    QString m_node;   // the device node it leads to
    PortFindings m_findings;
};

} // namespace

PortFindings examinePortFailure(const SystemView& system, const QList<SystemSerialPort>& listed,
                                PortFailure failure, const QString& device) {
    return Examination(system, listed, device).run(failure);
}

std::optional<PortFindings> findPortHolder(const SystemView& system, const QString& device) {
    return Examination(system, {}, device).holder();
}

#else

PortFindings examinePortFailure(const SystemView&, const QList<SystemSerialPort>&, PortFailure,
                                const QString&) {
    return {};
}

std::optional<PortFindings> findPortHolder(const SystemView&, const QString&) {
    return std::nullopt;
}

#endif

PortFindings examinePortFailure(PortFailure failure, const QString& device) {
    return examinePortFailure(RootedSystem(), systemSerialPorts(), failure, device);
}

std::optional<PortFindings> findPortHolder(const QString& device) {
    return findPortHolder(RootedSystem(), device);
}

} // namespace vez
