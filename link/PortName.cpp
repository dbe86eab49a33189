/*
 * Turns the Comm box text into a device name to open, and reduces device names to one form per
 * device. Resolution tries the fixed port entries, then a path under /dev/, then the system's
 * listed names, and stops at the first match.
 */
#include "PortName.h"

#include "ValueTables.h"

#include <QDir>
#include <QFileInfo>
#include <QLatin1String>

#include <algorithm>

namespace vez {

QString platformPortName(int number) {
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(number);
#else
    // Unix counts from 0, so port 1 becomes /dev/ttyS0, while Windows gives COM1.
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
#endif
}

std::optional<QString> resolvePortName(QStringView commText, const QStringList& listedPortNames) {
    const QString text = commText.trimmed().toString();
    // A control character (NUL above all) would cut or bend the name that reaches the system.
    const bool hasControl = std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (text.isEmpty() || hasControl)
        return std::nullopt;

    // An entry matches only exactly and case-sensitively, and entry i names port i + 1.
    for (std::size_t i = 0; i < values::ComputerPorts.size(); ++i) {
        const std::string_view entry = values::ComputerPorts[i];
        if (text == QLatin1String(entry.data(), static_cast<qsizetype>(entry.size())))
            return platformPortName(static_cast<int>(i) + 1);
    }

    // Cleaned first, so that "/dev/../etc/passwd" does not count as a device.
    const QString cleaned = QDir::cleanPath(text);
    const QString devices = QStringLiteral("/dev/");
    if (cleaned.startsWith(devices) && cleaned.size() > devices.size())
        return cleaned;

#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity nameCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity nameCase = Qt::CaseSensitive;
#endif
    for (const QString& listed : listedPortNames) {
        // The listed names are compared with the trimmed text, not the cleaned one, and the listed
        // spelling is returned.
        if (text.compare(listed, nameCase) == 0)
            return listed;
    }
    return std::nullopt;
}

QString deviceIdentity(const QString& device) {
#ifdef Q_OS_WIN
    QString name = device.toUpper();
    // This way \\.\com12 and COM12 both give COM12.
    if (name.startsWith(QStringLiteral("\\\\.\\")))
        name.remove(0, 4);
    return name;
#else
    const QString node = QFileInfo(device).canonicalFilePath();
    return node.isEmpty() ? device : node;
#endif
}

} // namespace vez
