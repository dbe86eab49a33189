#pragma once

// The language the window and vez470 speak: the one chosen with --language,
// or else the first of the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG on Linux; the display language on Windows) that the tool is
// translated into. English is the texts as written and needs no translation.

#include <QString>
#include <QStringList>

namespace vez {

// The value of "--language LANG" or "--language=LANG" among the program's
// arguments; empty when it is not given.
QString requestedLanguage(const QStringList& arguments);

// The languages the tool is translated into, besides English: "de", "fr", "es".
QStringList shippedLanguages();

// Loads the tool's translation and Qt's own (the buttons of message boxes, the
// file dialog) for the requested language, or for the user's languages when
// none is requested, into the running application. Returns the language now
// spoken ("de", or "en" when no translation applies); an unknown requested
// language leaves English and returns empty.
QString installTranslations(const QString& requested);

} // namespace vez
