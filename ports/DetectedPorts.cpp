/*
 * Turns the system's serial-port listing into the entries a user picks from. systemSerialPorts
 * copies QSerialPortInfo into plain structs, so detectPorts and searchablePorts can also run on a
 * given list and a SystemView fixture. detectPorts drops empty and built-in devices and repeats,
 * names each port by the first /dev/serial/by-id link leading to its device, and sorts by device
 * in natural order. searchablePorts puts the listed built-in ports first, under their table names,
 * ahead of those. summary builds the one line that tells adapters apart.
 */
#include "DetectedPorts.h"

#include "PortName.h"
#include "PrintableText.h"
#include "TableText.h"
#include "ValueTables.h"

#include <QCoreApplication>
#include <QSerialPortInfo>

#include <algorithm>

namespace vez {

namespace {

// The texts of this file, for translation.
struct Text {
    // Gives Text a static tr under the DetectedPorts context, which the strings in summary use.
    Q_DECLARE_TR_FUNCTIONS(DetectedPorts)
};

const QString StableNameFolder = QStringLiteral("/dev/serial/by-id");

// On Windows the COM name is itself what gets opened. Elsewhere systemLocation is preferred, and
// when Qt leaves it empty, /dev/ plus the port name stands in: ttyUSB0 gives /dev/ttyUSB0.
QString deviceOf(const SystemSerialPort& port) {
#ifdef Q_OS_WIN
    return port.portName;
#else
    return port.systemLocation.isEmpty() ? QStringLiteral("/dev/") + port.portName
                                         : port.systemLocation;
#endif
}

// Checks against platformPortName for every number from 1 to the size of values::ComputerPorts,
// ignoring letter case, so a difference in case alone does not keep a built-in port in the list.
bool isBuiltInPort(const QString& device) {
    for (int number = 1; number <= int(values::ComputerPorts.size()); ++number) {
        if (device.compare(platformPortName(number), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// ttyUSB2 before ttyUSB10, COM3 before COM10.
bool naturalLess(const QString& a, const QString& b) {
    // Splits at the trailing run of digits: ttyUSB10 gives ("ttyUSB", 10) and COM3 gives ("COM",
    // 3). A name without trailing digits gets the number 0, because toULongLong fails on the empty
    // rest.
    const auto split = [](const QString& name) {
        qsizetype digits = name.size();
        while (digits > 0 && name.at(digits - 1).isDigit())
            --digits;
        return std::pair{name.left(digits), name.mid(digits).toULongLong()};
    };
    const auto [prefixA, numberA] = split(a);
    const auto [prefixB, numberB] = split(b);
    if (const int order = prefixA.compare(prefixB, Qt::CaseInsensitive); order != 0)
        return order < 0;
    if (numberA != numberB)
        return numberA < numberB;
    // Equal prefixes and numbers (ttyUSB01 against ttyUSB1, or names differing only in case) fall
    // back to plain comparison, so the order stays strict and repeatable.
    return a < b;
}

} // namespace

QList<SystemSerialPort> systemSerialPorts() {
    QList<SystemSerialPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // The two empty braces leave vendorId and productId unset. They are filled only when Qt
        // reports them, so usbIdText can tell an unknown id from an id of 0.
        SystemSerialPort port{info.portName(),
                              info.systemLocation(),
                              info.description(),
                              info.manufacturer(),
                              info.serialNumber(),
                              {},
                              {}};
        if (info.hasVendorIdentifier())
            port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            port.productId = info.productIdentifier();
        ports.append(port);
    }
    return ports;
}

QString listedDevice(const SystemSerialPort& port) {
    return deviceOf(port);
}

QString usbIdDigits(quint16 id) {
    // Pads to four lowercase hex digits: 1027 gives "0403".
    return QStringLiteral("%1").arg(uint(id), 4, 16, QLatin1Char('0'));
}

QString usbIdText(const SystemSerialPort& port) {
    // Both ids are needed. With only one known, the text is empty and summary leaves out the USB
    // part.
    if (!port.vendorId || !port.productId)
        return {};
    return usbIdDigits(*port.vendorId) + u':' + usbIdDigits(*port.productId);
}

QString DetectedPort::summary() const {
    QStringList parts;
    const QString product = info.description.trimmed();
    const QString maker = info.manufacturer.trimmed();
    // The maker goes in parentheses only when the product text does not already contain it,
    // ignoring case. Product "FTDI Serial" with maker "ftdi" gives just "FTDI Serial". Either text
    // alone is used by itself.
    if (!product.isEmpty() && !maker.isEmpty() && !product.contains(maker, Qt::CaseInsensitive))
        parts.append(QStringLiteral("%1 (%2)").arg(product, maker));
    else if (!product.isEmpty())
        parts.append(product);
    else if (!maker.isEmpty())
        parts.append(maker);
    if (const QString usb = usbIdText(info); !usb.isEmpty())
        //: In the one line that tells serial adapters apart: %1 is the adapter's USB vendor and
        //: product id, such as 0403:6001.
        parts.append(Text::tr("USB %1").arg(usb));
    if (!info.serialNumber.trimmed().isEmpty())
        //: In the one line that tells serial adapters apart: %1 is the adapter's serial number
        //: (not a serial port), such as A50285BI.
        parts.append(Text::tr("serial %1").arg(info.serialNumber.trimmed()));
    // The device always comes last, so two adapters with identical firmware texts still differ.
    parts.append(device);
    // Product, maker and serial number are whatever the adapter's firmware says.
    return printableText(parts.join(QStringLiteral(", ")));
}

QList<DetectedPort> detectPorts(const QList<SystemSerialPort>& listed, const SystemView& system) {
    QList<DetectedPort> ports;
    for (const SystemSerialPort& info : listed) {
        const QString device = deviceOf(info);
        if (device.isEmpty() || isBuiltInPort(device))
            continue;
        // Repeats are found by device, and the first listing wins. The name starts as the device
        // itself and is replaced below only when a link is found.
        const bool known = std::any_of(ports.cbegin(), ports.cend(), [&](const DetectedPort& port) {
            return port.device == device;
        });
        if (!known)
            ports.append({device, device, info});
    }

    // Stable names: the first link (by name) in /dev/serial/by-id that leads to the device.
    const QStringList links = system.entries(StableNameFolder);
    for (DetectedPort& port : ports) {
        for (const QString& link : links) {
            const QString path = StableNameFolder + u'/' + link;
            // The link's target must equal the device node exactly. A port with no such link keeps
            // its device node as its name.
            if (system.linkTarget(path) == port.device) {
                port.name = path;
                break;
            }
        }
    }

    // Devices are unique after the step above, and naturalLess ends in a plain comparison, so the
    // sorted order does not depend on the listing's order.
    std::sort(ports.begin(), ports.end(), [](const DetectedPort& a, const DetectedPort& b) {
        return naturalLess(a.device, b.device);
    });
    return ports;
}

QList<DetectedPort> detectPorts() {
    return detectPorts(systemSerialPorts(), RootedSystem());
}

QList<DetectedPort> searchablePorts(const QList<SystemSerialPort>& listed,
                                    const SystemView& system) {
    QList<DetectedPort> ports;
    // Each built-in number whose device the system lists becomes an entry named by the
    // ComputerPorts text at index number − 1, carrying the listed info. Numbers the system does
    // not list are left out.
    for (int number = 1; number <= int(values::ComputerPorts.size()); ++number) {
        const QString device = platformPortName(number);
        const auto info =
            std::find_if(listed.begin(), listed.end(), [&](const SystemSerialPort& port) {
                return deviceOf(port).compare(device, Qt::CaseInsensitive) == 0;
            });
        if (info != listed.end())
            ports.append(
                {tableText(values::ComputerPorts[std::size_t(number - 1)]), device, *info});
    }
    // detectPorts leaves out built-in devices, so these appear here only under their table names.
    return ports + detectPorts(listed, system);
}

QList<DetectedPort> searchablePorts() {
    return searchablePorts(systemSerialPorts(), RootedSystem());
}

} // namespace vez
