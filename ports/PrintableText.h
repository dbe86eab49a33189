#pragma once

// Text that comes from outside the program (a process's name, a USB adapter's
// product string, a file name) may hold control characters: escape sequences
// that would drive the user's terminal, line breaks that would forge a line of
// output, direction marks that would turn a message around. Such characters
// are shown as U+FFFD before the text is printed or shown.

#include <QString>
#include <QStringView>

namespace vez {

QString printableText(QStringView text);

} // namespace vez
