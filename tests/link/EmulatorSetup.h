#pragma once

// What the link tests over a pseudo-terminal share: the emulator they start,
// the date it keeps and the line settings they open it with.

#include <QDate>
#include <QString>

namespace linktest {

inline const QString EmulatorPath = QStringLiteral(VEZ_EMULATOR_PATH);
inline const QDate DisplayDate(2026, 12, 9);
inline const QString DisplayDateText = DisplayDate.toString(Qt::ISODate);
inline const QString EightNOne = QStringLiteral("9600,n,8,1");

} // namespace linktest
