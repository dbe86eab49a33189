/*
 * Turns a PortError into the sentences the user reads. When the port doctor found a cause for the
 * device, that cause alone is told; otherwise the kind of failure picks the text. Hints name the
 * --port option and the ports command for the command line, and the Com Port Select box for the
 * window. Linux builds add advice on ModemManager and the dialout group. Every message passes
 * through printableText before it is returned.
 */
#include "PortError.h"

#include "PortName.h"
#include "PrintableText.h"

namespace vez {

namespace {

// What a USB serial adapter is called here ("device name", "COM port").
QString adapterNameKind() {
    // Windows naming calls the adapter a COM port; every other naming calls it a device name.
    return SystemPortNaming == PortNaming::Windows ? QStringLiteral("COM port")
                                                   : QStringLiteral("device name");
}

// An example of that name, and where the system shows it.
QString adapterExample() {
    const QString whereShown = adapterPortWhereShown();
    // When the system shows the name nowhere, the example stands alone; otherwise the place
    // follows it in brackets.
    return whereShown.isEmpty() ? adapterPortExample()
                                : QStringLiteral("%1 (%2)").arg(adapterPortExample(), whereShown);
}

QString choosePortHint(MessageAudience audience) {
    // Both audiences get the adapter's kind of name and an example; only the pointer to where the
    // port is given differs.
    if (audience == MessageAudience::CommandLine)
        return QStringLiteral("Check the port given with --port: \"vez470 ports\" lists the serial "
                              "ports there are, or give the %1 of your USB serial adapter, such "
                              "as %2.")
            .arg(adapterNameKind(), adapterExample());
    return QStringLiteral("Check the port chosen in the Com Port Select box, or type the %1 of "
                          "your USB serial adapter there, such as %2.")
        .arg(adapterNameKind(), adapterExample());
}

QString chooseAnotherPort(MessageAudience audience) {
    return audience == MessageAudience::CommandLine
               ? QStringLiteral("give another port with --port (\"vez470 ports\" lists them)")
               : QStringLiteral("choose another port in the Com Port Select box");
}

// The driver's own words, as a sentence of their own, when it gave any.
QString reasonSentence(const PortError& error) {
    // Empty when the driver gave no reason, so callers can append it unconditionally; otherwise a
    // whole sentence with its own leading space.
    if (error.systemReason.isEmpty())
        return {};
    return QStringLiteral(" (The system reported: %1.)").arg(error.systemReason);
}

// The device, and the Comm text it came from when that reads differently ("Com 3").
QString portName(const PortError& error) {
    const QString chosen = error.commText.trimmed();
    // A blank Comm text, or one equal to the device, adds nothing; a text such as "Com 3" that
    // resolved to another device name is quoted after it.
    if (chosen.isEmpty() || chosen == error.device)
        return error.device;
    return QStringLiteral("%1 (\"%2\")").arg(error.device, chosen);
}

// The udev rule that matches the adapter by its USB ids, or the device node by name.
QString udevMatch(const PortError& error) {
    const PortFindings& found = error.findings;
    // Matching by USB ids needs both ids. With either missing, the rule matches the last path part
    // of the device, so /dev/ttyUSB0 gives KERNEL=="ttyUSB0".
    if (!found.vendorId.isEmpty() && !found.productId.isEmpty())
        return QStringLiteral(
                   "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\"")
            .arg(found.vendorId, found.productId);
    return QStringLiteral("KERNEL==\"%1\"").arg(error.device.section(u'/', -1));
}

QString usbIdsInBrackets(const PortFindings& found) {
    // Both ids are needed; otherwise the sentence gets nothing in brackets.
    if (found.vendorId.isEmpty() || found.productId.isEmpty())
        return {};
    return QStringLiteral(" (USB %1:%2)").arg(found.vendorId, found.productId);
}

QString presentPortsSentence(const PortFindings& found) {
    // Says nothing unless the findings carry a listing. An empty listing is told as no adapter
    // plugged in; otherwise the ports are joined with commas.
    if (!found.listed)
        return {};
    if (found.presentPorts.isEmpty())
        return QStringLiteral(" No USB serial adapter is plugged in now.");
    return QStringLiteral(" Serial ports there are now: %1.")
        .arg(found.presentPorts.join(QStringLiteral(", ")));
}

// What the port doctor found, as the message; empty when it found nothing.
QString describeFindings(const PortError& error, const QString& device, MessageAudience audience) {
    const PortFindings& found = error.findings;
    using Cause = PortFindings::Cause;
    // Each cause gives a complete message of its own. Cause::None returns empty, which sends
    // describeCause on to the kind of failure.
    switch (found.cause) {
    case Cause::None:
        return {};
    case Cause::NotInGroup:
        // The group fills %2 twice: once in the sentence and once in the usermod command.
        return QStringLiteral(
                   "You are not allowed to use the serial port %1: it belongs to the group "
                   "%2 (%3), and your user %4 is not a member of it. Run \"sudo usermod "
                   "-aG %2 $USER\", then log out and in again.")
            .arg(device, found.group, found.mode, found.user);
    case Cause::GroupNotInSession:
        return QStringLiteral(
                   "You are not allowed to use the serial port %1 yet: your user %2 was "
                   "added to its group %3 after this login session began. Log out and in "
                   "again (or restart the computer), then try again.")
            .arg(device, found.user, found.group);
    case Cause::NoGroupAccess:
        // The suggested udev rule joins the match from udevMatch with the serial group found, so
        // the adapter's node gets a group that may use it.
        return QStringLiteral(
                   "You are not allowed to use the serial port %1: it belongs to %2:%3 "
                   "(%4), which gives no group the right to use it. Ask the "
                   "administrator for a udev rule such as %5, GROUP=\"%6\", MODE=\"0660\" "
                   "in /etc/udev/rules.d/, then plug the adapter in again.")
            .arg(device, found.owner, found.group, found.mode, udevMatch(error), found.serialGroup);
    case Cause::RefusedToMember:
        // The driver's reason sits between the explanation and the request to the administrator;
        // without one the two just join.
        return QStringLiteral(
                   "You are not allowed to use the serial port %1, although your user %2 "
                   "is a member of its group %3 (%4): something else refuses it, such "
                   "as an access control list or a security module.")
                   .arg(device, found.user, found.group, found.mode) +
               reasonSentence(error) +
               QStringLiteral(" Ask the computer's administrator for access to the port.");
    case Cause::HeldByProcess:
        return QStringLiteral("The serial port %1 is in use by another program: %2 (process %3) "
                              "holds it. Close that program and try again.")
            .arg(device, found.processName, QString::number(found.processId));
    case Cause::ModemManager: {
        // A known process id names the holder outright; without one, ModemManager is only the
        // likely holder.
        const QString who =
            found.processId > 0
                ? QStringLiteral("The serial port %1 is held by ModemManager (process %2), which "
                                 "probes USB serial adapters for modems.")
                      .arg(device, QString::number(found.processId))
                : QStringLiteral("The serial port %1 is in use, most likely by ModemManager, which "
                                 "is running and probes USB serial adapters for modems for some "
                                 "seconds after they are plugged in.")
                      .arg(device);
        // The same match as the other udev advice, here with the ignore flag, in a rules file of
        // this program's own name.
        return who + QStringLiteral(" To make it leave this adapter alone, put the line %1, "
                                    "ENV{ID_MM_DEVICE_IGNORE}=\"1\" into "
                                    "/etc/udev/rules.d/99-vez470.rules, run \"sudo udevadm control "
                                    "--reload-rules\", then plug the adapter in again.")
                         .arg(udevMatch(error));
    }
    case Cause::Brltty:
        return QStringLiteral(
                   "The USB serial adapter %1%2 is claimed by brltty, the braille "
                   "display service, which takes adapters of this kind for itself. If "
                   "no braille display is used on this computer, run \"sudo systemctl "
                   "mask brltty-udev.service\" and \"sudo systemctl stop brltty.service\" "
                   "(or remove the brltty package), then plug the adapter in again.")
            .arg(device, usbIdsInBrackets(found));
    // The listing of present ports, when there is one, follows the hint to plug in or choose
    // another port.
    case Cause::Unplugged:
        return QStringLiteral("The USB serial adapter %1 is not there: it seems to be unplugged. "
                              "Plug it in, or %2.")
                   .arg(device, chooseAnotherPort(audience)) +
               presentPortsSentence(found);
    case Cause::Sandboxed:
        // Flatpak and Snap each get their own command, and any other sandbox value is told as a
        // container. An empty Flatpak application id shows a placeholder in its command.
        if (found.sandbox == QStringLiteral("Flatpak"))
            return QStringLiteral("The serial port %1 cannot be used from inside the Flatpak "
                                  "sandbox this program runs in. Allow it to use devices: run "
                                  "\"flatpak override --user --device=all %2\", then start the "
                                  "program again.")
                .arg(device, found.sandboxApp.isEmpty() ? QStringLiteral("<application id>")
                                                        : found.sandboxApp);
        if (found.sandbox == QStringLiteral("Snap"))
            return QStringLiteral("The serial port %1 cannot be used from inside the Snap sandbox "
                                  "this program runs in. Allow it to use USB serial adapters: run "
                                  "\"sudo snap connect %2:raw-usb\", then start the program "
                                  "again.")
                .arg(device, found.sandboxApp);
        // The container advice passes the bare device, not the Comm text, to --device.
        return QStringLiteral("The serial port %1 is not there. This program runs in a container, "
                              "which sees only the devices passed in to it: plug the adapter in, "
                              "and start the container with \"--device=%2\".")
            .arg(device, error.device);
    }
    return {};
}

QString describeCause(const PortError& error, MessageAudience audience) {
    const QString device = portName(error);
    // Findings come first: a non-empty text from them is returned without looking at the kind of
    // failure.
    if (const QString found = describeFindings(error, device, audience); !found.isEmpty())
        return found;
    switch (error.failure) {
    case PortFailure::None:
        return {};
    case PortFailure::NoPort:
        // With no port text at all, the user is told that none is chosen; otherwise the text is
        // quoted back as no serial port.
        if (error.commText.trimmed().isEmpty())
            return QStringLiteral("No serial port is chosen. ") + choosePortHint(audience);
        if (audience == MessageAudience::CommandLine)
            return QStringLiteral("\"%1\" is not a serial port. ").arg(error.commText) +
                   choosePortHint(audience);
        // Only the window names the Com 1 to Com 8 choices of its box; the command line gets the
        // general hint.
        return QStringLiteral("\"%1\" is not a serial port. Choose Com 1 to Com 8 in the Com Port "
                              "Select box, or type the %2 of your USB serial adapter there, such "
                              "as %3.")
            .arg(error.commText, adapterNameKind(), adapterExample());
    case PortFailure::BadSettings:
        return QStringLiteral("The line settings \"%1\" are not understood. Type the baud rate, "
                              "parity, data bits and stop bits separated by commas, for example "
                              "\"9600,n,8,1\".")
            .arg(error.settingsText);
    case PortFailure::NotFound:
        // The present ports come from the findings even when they named no cause.
        return QStringLiteral("The serial port %1 does not exist on this computer. ").arg(device) +
               choosePortHint(audience) +
               QStringLiteral(" If it is a USB adapter, it must be plugged in.") +
               presentPortsSentence(error.findings);
    case PortFailure::Busy: {
        QString text = QStringLiteral("The serial port %1 is in use by another program. Close the "
                                      "other program, for example a terminal program, and try "
                                      "again.")
                           .arg(device);
#ifdef Q_OS_LINUX
        // Linux builds also point at ModemManager, which may hold a USB adapter.
        text += QStringLiteral(" ModemManager may also hold a USB serial adapter: stop it, or "
                               "tell it to leave the adapter alone.");
#endif
        return text;
    }
    // Without findings, Linux users are sent to the dialout group and users of other systems to
    // their administrator.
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
        // The driver's reason, when there is one, follows the settings that were refused.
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

} // namespace

QString describePortError(const PortError& error, MessageAudience audience) {
    // Each message leaves through printableText. PortFailure::None without findings gives an empty
    // text.
    return printableText(describeCause(error, audience));
}

} // namespace vez
