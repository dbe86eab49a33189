/*
 * Answers ahead of time what the port doctor would report on failure, by asking examinePortFailure
 * as though each failure had already happened. checkPort resolves the device through its link and
 * reports NotFound when the node is missing. Otherwise it derives the access line from the
 * PermissionDenied findings and lets a holder found by the Busy findings replace any earlier
 * obstacle. serialGroups and serialServices read /proc, the account database, udev rules and
 * systemd units through the same SystemView.
 */
#include "PortCheckup.h"

#include "PortDoctor.h"

#include <QSet>

namespace vez {

namespace {

using Cause = PortFindings::Cause;

// Fills only failure, device, the user's text and findings; every other field keeps its default.
PortError obstacle(PortFailure failure, const QString& portText, const QString& device,
                   const PortFindings& findings) {
    PortError error;
    error.failure = failure;
    error.device = device;
    error.commText = portText;
    error.findings = findings;
    return error;
}

// The numbers after "Key:" in /proc/self/status ("Uid:\t1000\t1000 …").
QList<unsigned> statusNumbers(const SystemView& system, const QString& key) {
    // Every line that starts with the key and a colon contributes each word after the colon that
    // parses as unsigned. "Uid:\t1000\t1000\t1000\t1000" gives four 1000s. An empty "Groups:" line
    // gives one empty word, which fails to parse and adds nothing. An unreadable file gives an
    // empty list.
    const QString status =
        QString::fromLatin1(system.readFile(QStringLiteral("/proc/self/status")));
    QList<unsigned> numbers;
    for (const QString& line : status.split(u'\n')) {
        if (!line.startsWith(key + u':'))
            continue;
        for (const QString& word : line.mid(key.size() + 1).simplified().split(u' ')) {
            bool ok = false;
            const unsigned number = word.toUInt(&ok);
            if (ok)
                numbers.append(number);
        }
    }
    return numbers;
}

// The pids of the processes of that name, by /proc/<pid>/comm.
QList<qint64> processesNamed(const SystemView& system, const QString& name) {
    QList<qint64> found;
    for (const QString& entry : system.entries(QStringLiteral("/proc"))) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        // Entries such as self or sys are not numbers and are skipped. comm is compared after
        // trimming its trailing newline, as bytes against the UTF-8 name.
        if (isNumber &&
            system.readFile(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed() == name.toUtf8())
            found.append(pid);
    }
    return found;
}

} // namespace

PortCheckup checkPort(const SystemView& system, const QList<SystemSerialPort>& listed,
                      const QString& portText, const QString& device) {
    PortCheckup checkup;
    const QString target = system.linkTarget(device);
    // A link such as a by-id path is replaced by its target. A plain node, for which linkTarget is
    // empty, is used as it is.
    checkup.node = target.isEmpty() ? device : target;
    checkup.present = system.exists(checkup.node);
    // A missing node ends the checkup here: access and holders are not examined, and node, present
    // and obstacle are the only results.
    if (!checkup.present) {
        checkup.obstacle =
            obstacle(PortFailure::NotFound, portText, device,
                     examinePortFailure(system, listed, PortFailure::NotFound, device));
        return checkup;
    }

    // Asked as if the port were refused: the doctor then works out the
    // device's owner, group and rights, and the user's place among them.
    const PortFindings access =
        examinePortFailure(system, listed, PortFailure::PermissionDenied, device);
    checkup.owner = access.owner;
    checkup.group = access.group;
    checkup.mode = access.mode;
    const QString rights = access.mode; // "crw-rw----"
    // Access is judged only from a known user and a ten-character ls mode. Otherwise it stays
    // empty, and only Sandboxed turns that into an obstacle; the other cases count as unknown, not
    // refused.
    if (access.cause == Cause::Sandboxed || access.user.isEmpty() || rights.size() != 10) {
        if (access.cause == Cause::Sandboxed)
            checkup.obstacle = obstacle(PortFailure::PermissionDenied, portText, device, access);
    } else if (access.user == QLatin1String("root")) {
        checkup.access = QStringLiteral("root");
    } else if (access.owner == access.user && rights.mid(1, 2) == QLatin1String("rw")) {
        checkup.access = QStringLiteral("owner");
    } else if (access.cause == Cause::RefusedToMember) {
        // The session has the device's group, and the group may use it.
        checkup.access = QStringLiteral("group ") + access.group;
    } else if (rights.mid(7, 2) == QLatin1String("rw")) {
        // Characters 7 and 8 are the others' read and write: "crw-rw-rw-" gives everyone.
        checkup.access = QStringLiteral("everyone");
    } else {
        // Every remaining case is refused, with the doctor's findings attached.
        checkup.obstacle = obstacle(PortFailure::PermissionDenied, portText, device, access);
    }

    // A program that holds it (by its lock file or its open files) comes first.
    const PortFindings held = examinePortFailure(system, listed, PortFailure::Busy, device);
    // Busy is examined whatever the access turned out to be. A found process replaces any
    // permission obstacle, so a held port is reported as held.
    if (held.processId > 0)
        checkup.obstacle = obstacle(PortFailure::Busy, portText, device, held);
    return checkup;
}

QList<SerialGroup> serialGroups(const SystemView& system, const QStringList& devices) {
    QList<SerialGroup> groups;
    // Returns the group of that name, appending it when it is new, so each name appears once in
    // first-seen order.
    const auto groupNamed = [&](const QString& name) -> SerialGroup& {
        for (SerialGroup& group : groups) {
            if (group.name == name)
                return group;
        }
        groups.append({name, {}, false, false});
        return groups.last();
    };
    for (const QString& device : devices) {
        const std::optional<NodeInfo> node = system.nodeInfo(device);
        if (!node)
            continue;
        const QString name = system.groupName(node->groupId);
        // A device whose group id has no name is filed under the number itself. A node that cannot
        // be read was skipped above.
        groupNamed(name.isEmpty() ? QString::number(node->groupId) : name).devices.append(device);
    }
    // The usual groups follow the devices' groups. They are added only where the system has them,
    // and not again when a device already brought them in.
    for (const QString& usual :
         {QStringLiteral("dialout"), QStringLiteral("uucp"), QStringLiteral("plugdev")}) {
        if (system.groupExists(usual))
            groupNamed(usual);
    }

    const QList<unsigned> userIds = statusNumbers(system, QStringLiteral("Uid"));
    // Without a Uid line, member and inSession stay false for every group.
    if (userIds.isEmpty())
        return groups;
    const QString user = system.userName(userIds.first());
    QSet<QString> memberOf;
    for (const unsigned id : system.groupsOfUser(user))
        memberOf.insert(system.groupName(id));
    QSet<QString> inSession;
    const QList<unsigned> primary = statusNumbers(system, QStringLiteral("Gid"));
    // The session's groups are the supplementary Groups numbers plus the first Gid number (the
    // real group id); mid(0, 1) adds nothing when the Gid line is missing.
    for (const unsigned id : statusNumbers(system, QStringLiteral("Groups")) + primary.mid(0, 1))
        inSession.insert(system.groupName(id));
    for (SerialGroup& group : groups) {
        group.member = memberOf.contains(group.name);
        group.inSession = inSession.contains(group.name);
    }
    return groups;
}

SerialServices serialServices(const SystemView& system) {
    SerialServices services;
    services.modemManager = processesNamed(system, QStringLiteral("ModemManager"));
    services.brltty = processesNamed(system, QStringLiteral("brltty"));
    const QString rules = QStringLiteral("/etc/udev/rules.d");
    for (const QString& entry : system.entries(rules)) {
        const QString path = rules + u'/' + entry;
        // A plain substring test on the whole file, so any mention of the marker counts.
        if (system.readFile(path).contains("ID_MM_DEVICE_IGNORE"))
            services.modemManagerIgnoreRules.append(path);
    }
    // Masked means the unit's link points exactly at /dev/null.
    services.brlttyUdevMasked =
        system.linkTarget(QStringLiteral("/etc/systemd/system/brltty-udev.service")) ==
        QLatin1String("/dev/null");
    return services;
}

} // namespace vez
