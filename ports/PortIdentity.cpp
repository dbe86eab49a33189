/*
 * Builds a PortIdentity for a device by following it to its device node, searching the by-id
 * folder for a link that leads to the same node, and taking the USB details from the system's port
 * list when an entry names that node. All file system reads go through a SystemView, so the
 * three-argument form can run against a fixture, while the one-argument form asks the real system.
 * portFileStem turns the finished identity into a name for files kept for the port.
 */
#include "PortIdentity.h"

#include "PortName.h"

#include <algorithm>

namespace vez {

namespace {

const QString StableNameFolder = QStringLiteral("/dev/serial/by-id");

// On Windows COM names match in any letter case, so "com3" and "COM3" count as one port.
bool sameDevice(const QString& a, const QString& b) {
    return a.compare(b, SystemPortNaming == PortNaming::Windows ? Qt::CaseInsensitive
                                                                : Qt::CaseSensitive) == 0;
}

} // namespace

PortIdentity identifyPort(const QString& device, const QList<SystemSerialPort>& listed,
                          const SystemView& system) {
    PortIdentity identity;
    // linkTarget is empty for a path that is no link, so a plain node such as /dev/ttyUSB0 keeps
    // its own name.
    const QString node = system.linkTarget(device);
    identity.device = node.isEmpty() ? device : node;

    for (const QString& link : system.entries(StableNameFolder)) {
        const QString path = StableNameFolder + u'/' + link;
        // The first link found whose target is the same node becomes the stable name.
        if (system.linkTarget(path) == identity.device) {
            identity.stableName = path;
            break;
        }
    }

    // The summary names the port by its stable name when it has one, else by its node; info stays
    // empty unless a listed port matches.
    DetectedPort port{
        identity.stableName.isEmpty() ? identity.device : identity.stableName, identity.device, {}};
    const auto info = std::find_if(listed.begin(), listed.end(), [&](const SystemSerialPort& p) {
        return sameDevice(listedDevice(p), identity.device);
    });
    if (info != listed.end()) {
        port.info = *info;
        identity.manufacturer = info->manufacturer.trimmed();
        identity.product = info->description.trimmed();
        identity.serialNumber = info->serialNumber.trimmed();
        identity.vendorId = info->vendorId;
        identity.productId = info->productId;
    }
    identity.summary = port.summary();
    return identity;
}

PortIdentity identifyPort(const QString& device) {
    return identifyPort(device, systemSerialPorts(), RootedSystem());
}

QString portFileStem(const PortIdentity& identity) {
    QString stem;
    // Worked cases: "/dev/pts/7" gives "pts-7", and "\\.\COM12" gives "COM12".
    if (!identity.stableName.isEmpty())
        stem = identity.stableName.section(u'/', -1);
    else if (identity.device.startsWith(QStringLiteral("/dev/")))
        stem = identity.device.mid(5).replace(u'/', u'-');
    else
        stem = identity.device.section(u'\\', -1).section(u'/', -1);
    // Any other character, such as a space or a non-ASCII letter, becomes '_', so "USB Serial"
    // turns into "USB_Serial".
    for (QChar& c : stem) {
        const bool kept = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                          (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' || c == u'-';
        if (!kept)
            c = u'_';
    }
    // A device that is empty or ends in a separator leaves no stem, and then "port" is used.
    return stem.isEmpty() ? QStringLiteral("port") : stem;
}

} // namespace vez
