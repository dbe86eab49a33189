#include "PortError.h"

#include "PortName.h"
#include "PrintableText.h"
#include "TableText.h"
#include "ValueTables.h"

#include <QCoreApplication>

namespace vez {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PortError)
};

// Names that stay as they are in every language: options, commands, programs,
// files and the line settings that serve as the example.
const QString PortOption = QStringLiteral("--port");
const QString PortsCommand = QStringLiteral("vez470 ports");
const QString ExampleLineSettings = QStringLiteral("9600,n,8,1");
const QString UdevRulesFolder = QStringLiteral("/etc/udev/rules.d/");
const QString ModemManager = QStringLiteral("ModemManager");
const QString Brltty = QStringLiteral("brltty");

constexpr bool WindowsPortNames = SystemPortNaming == PortNaming::Windows;

// Sentences joined into one message; the empty ones left out.
QString sentences(const QStringList& parts) {
    QStringList given = parts;
    given.removeAll(QString());
    return given.join(u' ');
}

QString choosePortHint(MessageAudience audience) {
    const QString example = adapterPortExample();
    if (audience == MessageAudience::CommandLine) {
        if (WindowsPortNames)
            //: %1 is the option --port, %2 the command "vez470 ports", %3 a COM port such as
            //: COM3, %4 where Windows shows it.
            return Text::tr("Check the port given with %1: \"%2\" lists the serial ports there "
                            "are, or give the COM port of your USB serial adapter, such as %3 "
                            "(%4).")
                .arg(PortOption, PortsCommand, example, adapterPortWhereShown());
        //: %1 is the option --port, %2 the command "vez470 ports", %3 a device such as
        //: /dev/ttyUSB0.
        return Text::tr("Check the port given with %1: \"%2\" lists the serial ports there are, "
                        "or give the device name of your USB serial adapter, such as %3.")
            .arg(PortOption, PortsCommand, example);
    }
    if (WindowsPortNames)
        //: "Com Port Select" is the caption of the window's port list. %1 is a COM port such
        //: as COM3, %2 where Windows shows it.
        return Text::tr("Check the port chosen in the Com Port Select box, or type the COM port "
                        "of your USB serial adapter there, such as %1 (%2).")
            .arg(example, adapterPortWhereShown());
    //: "Com Port Select" is the caption of the window's port list. %1 is a device such as
    //: /dev/ttyUSB0.
    return Text::tr("Check the port chosen in the Com Port Select box, or type the device name "
                    "of your USB serial adapter there, such as %1.")
        .arg(example);
}

// The driver's own words, as a sentence of their own, when it gave any.
QString reasonSentence(const PortError& error) {
    if (error.systemReason.isEmpty())
        return {};
    //: %1 is the serial driver's own description of the error.
    return Text::tr("(The system reported: %1.)").arg(error.systemReason);
}

// The device, and the Comm text it came from when that reads differently ("Com 3").
QString portName(const PortError& error) {
    const QString chosen = error.commText.trimmed();
    if (chosen.isEmpty() || chosen == error.device)
        return error.device;
    return QStringLiteral("%1 (\"%2\")").arg(error.device, chosen);
}

// The udev rule that matches the adapter by its USB ids, or the device node by name.
QString udevMatch(const PortError& error) {
    const PortFindings& found = error.findings;
    if (!found.vendorId.isEmpty() && !found.productId.isEmpty())
        return QStringLiteral(
                   "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\"")
            .arg(found.vendorId, found.productId);
    return QStringLiteral("KERNEL==\"%1\"").arg(error.device.section(u'/', -1));
}

QString joinGroupCommand(const QString& group) {
    return QStringLiteral("sudo usermod -aG %1 $USER").arg(group);
}

QString usbIdsInBrackets(const PortFindings& found) {
    if (found.vendorId.isEmpty() || found.productId.isEmpty())
        return {};
    return QStringLiteral(" (USB %1:%2)").arg(found.vendorId, found.productId);
}

QString presentPortsSentence(const PortFindings& found) {
    if (!found.listed)
        return {};
    if (found.presentPorts.isEmpty())
        return Text::tr("No USB serial adapter is plugged in now.");
    //: %1 lists the devices, separated by commas.
    return Text::tr("Serial ports there are now: %1.")
        .arg(found.presentPorts.join(QStringLiteral(", ")));
}

QString modemManagerHolds(const QString& device, qint64 processId) {
    if (processId > 0)
        //: %2 is ModemManager, %3 its process id.
        return Text::tr("The serial port %1 is held by %2 (process %3), which probes USB serial "
                        "adapters for modems.")
            .arg(device, ModemManager, QString::number(processId));
    //: %2 is ModemManager.
    return Text::tr("The serial port %1 is in use, most likely by %2, which is running and probes "
                    "USB serial adapters for modems for some seconds after they are plugged in.")
        .arg(device, ModemManager);
}

QString unpluggedAdapter(const QString& device, MessageAudience audience) {
    if (audience == MessageAudience::CommandLine)
        //: %2 is the option --port, %3 the command "vez470 ports".
        return Text::tr("The USB serial adapter %1 is not there: it seems to be unplugged. Plug "
                        "it in, or give another port with %2 (\"%3\" lists them).")
            .arg(device, PortOption, PortsCommand);
    //: "Com Port Select" is the caption of the window's port list.
    return Text::tr("The USB serial adapter %1 is not there: it seems to be unplugged. Plug it "
                    "in, or choose another port in the Com Port Select box.")
        .arg(device);
}

QString sandboxedMessage(const PortError& error, const QString& device) {
    const PortFindings& found = error.findings;
    if (found.sandbox == QStringLiteral("Flatpak")) {
        //: Stands in for the Flatpak application id in a command to run.
        const QString unknownApp = Text::tr("<application id>");
        const QString app = found.sandboxApp.isEmpty() ? unknownApp : found.sandboxApp;
        //: %2 is Flatpak, %3 a command to run.
        return Text::tr("The serial port %1 cannot be used from inside the %2 sandbox this "
                        "program runs in. Allow it to use devices: run \"%3\", then start the "
                        "program again.")
            .arg(device, found.sandbox,
                 QStringLiteral("flatpak override --user --device=all %1").arg(app));
    }
    if (found.sandbox == QStringLiteral("Snap"))
        //: %2 is Snap, %3 a command to run.
        return Text::tr("The serial port %1 cannot be used from inside the %2 sandbox this "
                        "program runs in. Allow it to use USB serial adapters: run \"%3\", then "
                        "start the program again.")
            .arg(device, found.sandbox,
                 QStringLiteral("sudo snap connect %1:raw-usb").arg(found.sandboxApp));
    //: %2 is an option of the container's start command, such as --device=/dev/ttyUSB0.
    return Text::tr("The serial port %1 is not there. This program runs in a container, which "
                    "sees only the devices passed in to it: plug the adapter in, and start the "
                    "container with \"%2\".")
        .arg(device, QStringLiteral("--device=") + error.device);
}

// Why the device is no serial port, in a sentence.
QString notASerialLine(const QString& device, PortFindings::Device kind) {
    using Device = PortFindings::Device;
    switch (kind) {
    case Device::SerialLine:
        break;
    case Device::NotADevice:
        //: %1 is the device the user chose.
        return Text::tr("%1 is no device but a file or a folder: it is not a serial port.")
            .arg(device);
    case Device::NotATerminal:
        //: %1 is the device the user chose, such as /dev/null.
        return Text::tr("%1 is a device of another kind, not a serial port.").arg(device);
    case Device::Console:
        //: %1 is the device the user chose, such as /dev/console or /dev/tty1.
        return Text::tr("%1 is the computer's console, not a serial port.").arg(device);
    case Device::ProcessTerminal:
        //: %1 is the device /dev/tty.
        return Text::tr("%1 stands for the terminal of whichever program opens it, not for a "
                        "serial port.")
            .arg(device);
    case Device::PseudoTerminalMaster:
        //: %1 is the device the user chose, such as /dev/ptmx.
        return Text::tr("%1 makes and controls pseudo-terminals; it is not a serial port.")
            .arg(device);
    }
    return {};
}

// What stands where the lock file belongs, and how to remove it.
QString unusableLockFile(const QString& device, const PortFindings& found) {
    using LockFile = PortFindings::LockFile;
    const QString& path = found.lockFilePath;
    QString what;
    switch (found.lockFile) {
    case LockFile::Usable:
        return {};
    case LockFile::Pipe:
        //: %1 is the serial port, %2 the path of its lock file.
        what = Text::tr("The serial port %1 was not opened: where its lock file belongs, %2, "
                        "there is a named pipe (FIFO), which would have made this program wait "
                        "for ever.");
        break;
    case LockFile::Link:
        //: %1 is the serial port, %2 the path of its lock file.
        what = Text::tr("The serial port %1 was not opened: where its lock file belongs, %2, "
                        "there is a symbolic link, which may lead to something that never ends.");
        break;
    case LockFile::Folder:
        //: %1 is the serial port, %2 the path of its lock file.
        what = Text::tr("The serial port %1 was not opened: where its lock file belongs, %2, "
                        "there is a folder.");
        break;
    case LockFile::Special:
        //: %1 is the serial port, %2 the path of its lock file.
        what = Text::tr("The serial port %1 was not opened: where its lock file belongs, %2, "
                        "there is a device or a socket.");
        break;
    case LockFile::TooLarge:
        //: %1 is the serial port, %2 the path of its lock file.
        what = Text::tr("The serial port %1 was not opened: where its lock file belongs, %2, "
                        "there is a file far larger than any lock file.");
        break;
    case LockFile::Unreadable:
        //: %1 is the serial port, %2 the path of its lock file.
        what = Text::tr("The serial port %1 was not opened: where its lock file belongs, %2, "
                        "there is a file that you may not read.");
        break;
    }
    const QString remove =
        QStringLiteral("sudo rm %1%2")
            .arg(found.lockFile == LockFile::Folder ? QStringLiteral("-r ") : QString(), path);
    return sentences({
        what.arg(device, path),
        //: %1 is a command to run.
        Text::tr("It may have been put there to block serial programs: remove it with \"%1\", "
                 "then try again.")
            .arg(remove),
    });
}

// What the port doctor found, as the message; empty when it found nothing.
QString describeFindings(const PortError& error, const QString& device, MessageAudience audience) {
    const PortFindings& found = error.findings;
    using Cause = PortFindings::Cause;
    switch (found.cause) {
    case Cause::None:
        return {};
    case Cause::NotInGroup:
        //: %2 is the device's group, %3 its access rights as ls shows them (crw-rw----),
        //: %4 the user's login name, %5 a command to run.
        return Text::tr("You are not allowed to use the serial port %1: it belongs to the group "
                        "%2 (%3), and your user %4 is not a member of it. Run \"%5\", then log "
                        "out and in again.")
            .arg(device, found.group, found.mode, found.user, joinGroupCommand(found.group));
    case Cause::GroupNotInSession:
        //: %2 is the user's login name, %3 the device's group.
        return Text::tr("You are not allowed to use the serial port %1 yet: your user %2 was "
                        "added to its group %3 after this login session began. Log out and in "
                        "again (or restart the computer), then try again.")
            .arg(device, found.user, found.group);
    case Cause::NoGroupAccess:
        //: %2:%3 are the device's owning user and group, %4 its access rights as ls shows
        //: them (crw-------), %5 a udev rule, %6 the folder of udev rules.
        return Text::tr("You are not allowed to use the serial port %1: it belongs to %2:%3 "
                        "(%4), which gives no group the right to use it. Ask the administrator "
                        "for a udev rule such as %5 in %6, then plug the adapter in again.")
            .arg(device, found.owner, found.group, found.mode,
                 QStringLiteral("%1, GROUP=\"%2\", MODE=\"0660\"")
                     .arg(udevMatch(error), found.serialGroup),
                 UdevRulesFolder);
    case Cause::RefusedToMember:
        return sentences({
            //: %2 is the user's login name, %3 the device's group, %4 its access rights as ls
            //: shows them (crw-rw----).
            Text::tr("You are not allowed to use the serial port %1, although your user %2 is a "
                     "member of its group %3 (%4): something else refuses it, such as an access "
                     "control list or a security module.")
                .arg(device, found.user, found.group, found.mode),
            reasonSentence(error),
            Text::tr("Ask the computer's administrator for access to the port."),
        });
    case Cause::HeldByProcess:
        //: %2 is the name of the program, %3 its process id.
        return Text::tr("The serial port %1 is in use by another program: %2 (process %3) holds "
                        "it. Close that program and try again.")
            .arg(device, found.processName, QString::number(found.processId));
    case Cause::ModemManager:
        return sentences({
            modemManagerHolds(device, found.processId),
            //: %1 is a udev rule, %2 the file for it, %3 a command to run.
            Text::tr("To make it leave this adapter alone, put the line %1 into %2, run \"%3\", "
                     "then plug the adapter in again.")
                .arg(QStringLiteral("%1, ENV{ID_MM_DEVICE_IGNORE}=\"1\"").arg(udevMatch(error)),
                     UdevRulesFolder + QStringLiteral("99-vez470.rules"),
                     QStringLiteral("sudo udevadm control --reload-rules")),
        });
    case Cause::Brltty:
        //: %2 is empty or the adapter's USB ids in brackets, with a blank before them:
        //: " (USB 1a86:7523)". %3 is brltty, %4 and %5 commands to run, %6 the package.
        return Text::tr("The USB serial adapter %1%2 is claimed by %3, the braille display "
                        "service, which takes adapters of this kind for itself. If no braille "
                        "display is used on this computer, run \"%4\" and \"%5\" (or remove the "
                        "%6 package), then plug the adapter in again.")
            .arg(device, usbIdsInBrackets(found), Brltty,
                 QStringLiteral("sudo systemctl mask brltty-udev.service"),
                 QStringLiteral("sudo systemctl stop brltty.service"), Brltty);
    case Cause::Unplugged:
        return sentences({unpluggedAdapter(device, audience), presentPortsSentence(found)});
    case Cause::Sandboxed:
        return sandboxedMessage(error, device);
    }
    return {};
}

QString describeCause(const PortError& error, MessageAudience audience) {
    const QString device = portName(error);
    if (const QString found = describeFindings(error, device, audience); !found.isEmpty())
        return found;
    switch (error.failure) {
    case PortFailure::None:
        return {};
    case PortFailure::NoPort:
        if (error.commText.trimmed().isEmpty())
            return sentences({Text::tr("No serial port is chosen."), choosePortHint(audience)});
        if (audience == MessageAudience::CommandLine)
            return sentences({
                //: %1 is the port as the user gave it.
                Text::tr("\"%1\" is not a serial port.").arg(error.commText),
                choosePortHint(audience),
            });
        if (WindowsPortNames)
            //: %1 is the port as the user typed it; %2 and %3 are entries of the window's port
            //: list (Com 1, Com 8); "Com Port Select" is the caption of that list. %4 is a COM
            //: port such as COM3, %5 where Windows shows it.
            return Text::tr("\"%1\" is not a serial port. Choose %2 to %3 in the Com Port Select "
                            "box, or type the COM port of your USB serial adapter there, such as "
                            "%4 (%5).")
                .arg(error.commText, tableText(values::ComputerPorts.front()),
                     tableText(values::ComputerPorts.back()), adapterPortExample(),
                     adapterPortWhereShown());
        //: %1 is the port as the user typed it; %2 and %3 are entries of the window's port list
        //: (Com 1, Com 8); "Com Port Select" is the caption of that list. %4 is a device such
        //: as /dev/ttyUSB0.
        return Text::tr("\"%1\" is not a serial port. Choose %2 to %3 in the Com Port Select box, "
                        "or type the device name of your USB serial adapter there, such as %4.")
            .arg(error.commText, tableText(values::ComputerPorts.front()),
                 tableText(values::ComputerPorts.back()), adapterPortExample());
    case PortFailure::BadSettings:
        //: %1 is the line settings as the user typed them, %2 an example of them.
        return Text::tr("The line settings \"%1\" are not understood. Type the baud rate, parity, "
                        "data bits and stop bits separated by commas, for example \"%2\".")
            .arg(error.settingsText, ExampleLineSettings);
    case PortFailure::NotFound:
        return sentences({
            Text::tr("The serial port %1 does not exist on this computer.").arg(device),
            choosePortHint(audience),
            Text::tr("If it is a USB adapter, it must be plugged in."),
            presentPortsSentence(error.findings),
        });
    case PortFailure::Busy:
        return sentences({
            Text::tr("The serial port %1 is in use by another program. Close the other program, "
                     "for example a terminal program, and try again.")
                .arg(device),
#ifdef Q_OS_LINUX
            //: %1 is ModemManager.
            Text::tr("%1 may also hold a USB serial adapter: stop it, or tell it to leave the "
                     "adapter alone.")
                .arg(ModemManager),
#endif
        });
    case PortFailure::PermissionDenied:
#ifdef Q_OS_LINUX
        //: %2 is the group of serial devices (dialout), %3 a command to run.
        return Text::tr("You are not allowed to use the serial port %1. Your user must be a "
                        "member of the %2 group: run \"%3\", then log out and in again.")
            .arg(device, QStringLiteral("dialout"), joinGroupCommand(QStringLiteral("dialout")));
#else
        return Text::tr("You are not allowed to use the serial port %1. Ask the computer's "
                        "administrator for access to it.")
            .arg(device);
#endif
    case PortFailure::UnsupportedSettings:
        return sentences({
            //: %2 is the line settings as the user chose them, %3 an example of them.
            Text::tr("The serial port %1 does not accept the line settings \"%2\". Choose "
                     "settings that the port supports, such as \"%3\".")
                .arg(device, error.settingsText, ExampleLineSettings),
            reasonSentence(error),
        });
    case PortFailure::OpenFailed:
        return sentences({
            Text::tr("The serial port %1 could not be opened.").arg(device),
            reasonSentence(error),
            Text::tr("Check the port and the adapter, and try again."),
        });
    case PortFailure::DrainTimeout:
        return Text::tr("The serial port %1 could not send within a second, so the transfer was "
                        "stopped. Check the cable and that the display is switched on, then try "
                        "again.")
            .arg(device);
    case PortFailure::LinkLost:
        // The driver's words after a hang-up are often a stale, misleading errno: left out.
        return Text::tr("The connection on the serial port %1 was lost during the transfer. "
                        "Check the cable, the USB adapter and the display's power, then try "
                        "again.")
            .arg(device);
    case PortFailure::NotASerialLine:
        return sentences({notASerialLine(device, error.findings.device), choosePortHint(audience)});
    case PortFailure::UnusableLockFile:
        return unusableLockFile(device, error.findings);
    case PortFailure::Stopped:
        //: The user stopped the work (Ctrl-C) while the port was being opened.
        return Text::tr("The serial port %1 was not used: the work was stopped first.").arg(device);
    }
    return {};
}

} // namespace

QString describePortError(const PortError& error, MessageAudience audience) {
    return printableText(describeCause(error, audience));
}

} // namespace vez
