#include "PortError.h"

namespace vez {

namespace {

#ifdef Q_OS_WIN
const QString AdapterExample = QStringLiteral("COM12");
#else
const QString AdapterExample = QStringLiteral("/dev/ttyUSB0");
#endif

QString choosePortHint() {
    return QStringLiteral("Check the port chosen in the Com Port Select box, or type the device "
                          "name of your USB serial adapter there, such as %1.")
        .arg(AdapterExample);
}

// The driver's own words, as a sentence of their own, when it gave any.
QString reasonSentence(const PortError& error) {
    if (error.systemReason.isEmpty())
        return {};
    return QStringLiteral(" (The system reported: %1.)").arg(error.systemReason);
}

// The device, and the Comm text it came from when that reads differently ("Com 3").
QString portName(const PortError& error) {
    const QString chosen = error.commText.trimmed();
    if (chosen.isEmpty() || chosen == error.device)
        return error.device;
    return QStringLiteral("%1 (\"%2\")").arg(error.device, chosen);
}

} // namespace

QString describePortError(const PortError& error) {
    const QString device = portName(error);
    switch (error.failure) {
    case PortFailure::None:
        return {};
    case PortFailure::NoPort:
        if (error.commText.trimmed().isEmpty())
            return QStringLiteral("No serial port is chosen. ") + choosePortHint();
        return QStringLiteral("\"%1\" is not a serial port. Choose Com 1 to Com 8 in the Com Port "
                              "Select box, or type the device name of your USB serial adapter "
                              "there, such as %2.")
            .arg(error.commText, AdapterExample);
    case PortFailure::BadSettings:
        return QStringLiteral("The line settings \"%1\" are not understood. Type the baud rate, "
                              "parity, data bits and stop bits separated by commas, for example "
                              "\"9600,n,8,1\".")
            .arg(error.settingsText);
    case PortFailure::NotFound:
        return QStringLiteral("The serial port %1 does not exist on this computer. ").arg(device) +
               choosePortHint() + QStringLiteral(" If it is a USB adapter, it must be plugged in.");
    case PortFailure::Busy: {
        QString text = QStringLiteral("The serial port %1 is in use by another program. Close the "
                                      "other program, for example a terminal program, and try "
                                      "again.")
                           .arg(device);
#ifdef Q_OS_LINUX
        text += QStringLiteral(" ModemManager may also hold a USB serial adapter: stop it, or "
                               "tell it to leave the adapter alone.");
#endif
        return text;
    }
    case PortFailure::PermissionDenied:
#ifdef Q_OS_LINUX
        return QStringLiteral(
                   "You are not allowed to use the serial port %1. Your user must be a "
                   "member of the dialout group: run \"sudo usermod -aG dialout $USER\", "
                   "then log out and in again.")
            .arg(device);
#else
        return QStringLiteral("You are not allowed to use the serial port %1. Ask the computer's "
                              "administrator for access to it.")
            .arg(device);
#endif
    case PortFailure::UnsupportedSettings:
        return QStringLiteral("The serial port %1 does not accept the line settings \"%2\". Choose "
                              "settings that the port supports, such as \"9600,n,8,1\".")
                   .arg(device, error.settingsText) +
               reasonSentence(error);
    case PortFailure::OpenFailed:
        return QStringLiteral("The serial port %1 could not be opened.").arg(device) +
               reasonSentence(error) +
               QStringLiteral(" Check the port and the adapter, and try again.");
    case PortFailure::DrainTimeout:
        return QStringLiteral("The serial port %1 could not send within a second, so the transfer "
                              "was stopped. Check the cable and that the display is switched on, "
                              "then try again.")
            .arg(device);
    case PortFailure::LinkLost:
        // The driver's words after a hang-up are often a stale, misleading errno: left out.
        return QStringLiteral("The connection on the serial port %1 was lost during the "
                              "transfer. Check the cable, the USB adapter and the display's "
                              "power, then try again.")
            .arg(device);
    }
    return {};
}

} // namespace vez
