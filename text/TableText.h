#pragma once

// The value tables hold their entries as Latin-1 string views; the window and
// the command line show them as QStrings.

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>

namespace vez {

inline QString tableText(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

inline QStringList tableTexts(std::span<const std::string_view> entries) {
    QStringList list;
    for (const std::string_view entry : entries)
        list.append(tableText(entry));
    return list;
}

} // namespace vez
