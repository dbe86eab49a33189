#pragma once

// The serial ports that the system lists, each under the name a user would
// keep using, with what tells one adapter from another.

#include "SystemView.h"

#include <QList>
#include <QString>

#include <optional>

namespace vez {

// What the system says about one serial port (QSerialPortInfo's fields).
struct SystemSerialPort {
    QString portName;       // ttyUSB0, COM12
    QString systemLocation; // /dev/ttyUSB0, \\.\COM12
    QString description;    // the product, as the driver names it
    QString manufacturer;
    QString serialNumber;
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
};

// The ports the system lists now.
QList<SystemSerialPort> systemSerialPorts();

struct DetectedPort {
    // The text of its entry: on Linux the /dev/serial/by-id/ link to the device
    // when there is one (it survives reboots and re-plugging), otherwise the
    // device node; on Windows the COM name.
    QString name;
    QString device; // the plain device node: /dev/ttyUSB0, COM12
    SystemSerialPort info;

    // One line that tells two adapters apart, such as
    // "FT232R USB UART (FTDI), USB 0403:6001, serial A50285BI, /dev/ttyUSB0".
    QString summary() const;
};

// Each listed port once, ordered by device (ttyACM0, ttyUSB0, ttyUSB1, ttyUSB10;
// COM3, COM10), leaving out the computer's built-in ports that "Com 1" to
// "Com 8" already name.
QList<DetectedPort> detectPorts(const QList<SystemSerialPort>& listed, const SystemView& system);
// The real system, now.
QList<DetectedPort> detectPorts();

// The ports a search for the display may try when the user asks for every
// port: "Com 1" to "Com 8" where the system lists their device (named so,
// with that device), then the detected ports.
QList<DetectedPort> searchablePorts(const QList<SystemSerialPort>& listed,
                                    const SystemView& system);
// The real system, now.
QList<DetectedPort> searchablePorts();

// The device node of a port the system lists: /dev/ttyUSB0, COM12.
QString listedDevice(const SystemSerialPort& port);

// A USB vendor or product id as four hex digits: "0403".
QString usbIdDigits(quint16 id);
// "0403:6001", or empty when the port is not known to be a USB device.
QString usbIdText(const SystemSerialPort& port);

} // namespace vez
