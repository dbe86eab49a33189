#pragma once

// The port doctor asked in advance: what stands in the way of a port before
// anything tries to open it (the device missing, a program holding it, the
// user without access), and the state of what commonly stands in the way of
// every port (the serial-port groups, ModemManager, brltty). Nothing here opens
// a device; everything is read through a SystemView, so tests feed a fixture.

#include "DetectedPorts.h"
#include "PortError.h"
#include "SystemView.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vez {

struct PortCheckup {
    QString node;         // the device node the port leads to
    bool present = false; // whether that node exists
    QString owner;        // its owner, group and access rights as ls shows them, when known
    QString group;
    QString mode;
    // How the user may use it: "root", "owner", "group dialout", "everyone";
    // empty when the user may not, or when it is not known.
    QString access;
    // What would stop the port from opening now, as the error that trying it
    // would give (the doctor's findings with it); no failure when the doctor
    // finds nothing in the way.
    PortError obstacle;
};

// device is the port's path as the system names it (a /dev/serial/by-id/ link
// or the node); portText the port as the user sees it.
PortCheckup checkPort(const SystemView& system, const QList<SystemSerialPort>& listed,
                      const QString& portText, const QString& device);

// A group that gives access to serial devices, and the user's place in it.
struct SerialGroup {
    QString name;
    QStringList devices;    // the ones given that it owns
    bool member = false;    // the account database lists the user in it
    bool inSession = false; // this login session has it
};

// The groups that own the devices given, and the system's usual serial-port
// groups (dialout, uucp, plugdev) where they exist; each once, in that order.
QList<SerialGroup> serialGroups(const SystemView& system, const QStringList& devices);

// What else commonly keeps a serial port from a program.
struct SerialServices {
    QList<qint64> modemManager; // its processes
    // Files in /etc/udev/rules.d that tell ModemManager to leave devices alone
    // (ID_MM_DEVICE_IGNORE).
    QStringList modemManagerIgnoreRules;
    QList<qint64> brltty;
    bool brlttyUdevMasked = false; // brltty-udev.service is masked: it claims no adapter
};

SerialServices serialServices(const SystemView& system);

} // namespace vez
