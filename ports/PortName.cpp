#include "PortName.h"

#include "ValueTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLatin1String>

#include <algorithm>

namespace vez {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PortName)
};

// COMn with n from 1 (no leading zero), in any letter case and also with the
// device prefix \\.\ that Windows needs for COM10 and above; as Windows writes it.
std::optional<QString> windowsComPort(QStringView text) {
    const QStringView devicePrefix = u"\\\\.\\";
    if (text.startsWith(devicePrefix))
        text = text.mid(devicePrefix.size());
    if (!text.startsWith(u"COM", Qt::CaseInsensitive))
        return std::nullopt;
    const QStringView number = text.mid(3);
    const bool digits =
        std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (number.isEmpty() || number.front() == u'0' || !digits)
        return std::nullopt;
    return QStringLiteral("COM") + number.toString();
}

} // namespace

QString platformPortName(int number, PortNaming naming) {
    if (naming == PortNaming::Windows)
        return QStringLiteral("COM%1").arg(number);
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
}

QString adapterPortExample(PortNaming naming) {
    return naming == PortNaming::Windows ? QStringLiteral("COM3") : QStringLiteral("/dev/ttyUSB0");
}

QString adapterPortWhereShown(PortNaming naming) {
    if (naming != PortNaming::Windows)
        return {};
    //: Where Windows shows a USB serial adapter's COM port. "Device Manager" and
    //: "Ports (COM & LPT)" are Windows's own names: use the names that Windows shows in this
    //: language.
    return Text::tr("Device Manager lists it under Ports (COM & LPT)");
}

std::optional<QString> resolvePortName(QStringView commText, const QStringList& listedPortNames,
                                       PortNaming naming) {
    const QString text = commText.trimmed().toString();
    // A control character (NUL above all) would cut or bend the name that reaches the system.
    const bool hasControl = std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (text.isEmpty() || hasControl)
        return std::nullopt;

    for (std::size_t i = 0; i < values::ComputerPorts.size(); ++i) {
        const std::string_view entry = values::ComputerPorts[i];
        if (text == QLatin1String(entry.data(), static_cast<qsizetype>(entry.size())))
            return platformPortName(static_cast<int>(i) + 1, naming);
    }

    if (naming == PortNaming::Windows) {
        if (std::optional<QString> port = windowsComPort(text))
            return port;
    } else {
        // Cleaned first, so that "/dev/../etc/passwd" does not count as a device.
        const QString cleaned = QDir::cleanPath(text);
        const QString devices = QStringLiteral("/dev/");
        if (cleaned.startsWith(devices) && cleaned.size() > devices.size())
            return cleaned;
    }

    const Qt::CaseSensitivity nameCase =
        naming == PortNaming::Windows ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (const QString& listed : listedPortNames) {
        if (text.compare(listed, nameCase) == 0)
            return listed;
    }
    return std::nullopt;
}

QString deviceIdentity(const QString& device) {
#ifdef Q_OS_WIN
    QString name = device.toUpper();
    if (name.startsWith(QStringLiteral("\\\\.\\")))
        name.remove(0, 4);
    return name;
#else
    const QString node = QFileInfo(device).canonicalFilePath();
    return node.isEmpty() ? device : node;
#endif
}

} // namespace vez
