#pragma once

// What tells one serial port from another for as long as the adapter is the
// same: its stable name and what its USB side says about itself. Facts about
// a till and the names of files kept for a port are built on it.

#include "DetectedPorts.h"
#include "SystemView.h"

#include <QString>

#include <optional>

namespace vez {

struct PortIdentity {
    QString device;     // the device node the port's name leads to: /dev/ttyUSB0, COM3
    QString stableName; // its /dev/serial/by-id/ link; empty when it has none
    QString manufacturer;
    QString product; // as the driver names it
    QString serialNumber;
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
    QString summary; // one line, as "vez470 ports" describes the port
};

// The port whose device is device (a node, or a link to one) as the system
// lists it; only the device when the system lists nothing of it.
PortIdentity identifyPort(const QString& device, const QList<SystemSerialPort>& listed,
                          const SystemView& system);
// The real system, now.
PortIdentity identifyPort(const QString& device);

// A name for files kept for the port, made of letters, digits, '.', '_' and
// '-': the stable name's last part, or the device's path under /dev/ with '-'
// for '/' ("pts-7"), or the COM name.
QString portFileStem(const PortIdentity& identity);

} // namespace vez
