/*
 * Chooses the language the program speaks and installs its translations. installTranslations tries
 * the --language value, or else the system's UI languages in order, against the translations in
 * :/i18n, then adds Qt's qtbase translation when one is found.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vez {

namespace {

const QString OwnTranslations = QStringLiteral(":/i18n");
const QString LanguageOption = QStringLiteral("--language");

// Qt's translations of its own texts: where Qt keeps them, or in a folder
// "translations" beside the program (as the Windows package ships them).
bool loadQtTranslation(QTranslator& translator, const QLocale& locale) {
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        if (translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return true;
    }
    return false;
}

} // namespace

QString requestedLanguage(const QStringList& arguments) {
    // Starts at 1 to skip the program name; the first match wins, and a bare --language as the
    // last argument is passed over.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == LanguageOption && i + 1 < arguments.size())
            return arguments.at(i + 1);
        if (argument.startsWith(LanguageOption + u'='))
            return argument.mid(LanguageOption.size() + 1);
    }
    return {};
}

QStringList shippedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(OwnTranslations).entryList({QStringLiteral("vez470_*.qm")}))
        languages.append(file.mid(7).chopped(3));
    return languages;
}

QString installTranslations(const QString& requested) {
    static QTranslator own;
    static QTranslator qt;
    // The translators are static and removed first, so a second call replaces the earlier choice
    // instead of adding to it.
    QCoreApplication::removeTranslator(&own);
    QCoreApplication::removeTranslator(&qt);

    QStringList wanted;
    if (!requested.isEmpty()) {
        wanted = {requested};
    } else {
        wanted = QLocale::system().uiLanguages();
    }
    for (const QString& language : wanted) {
        const QLocale locale(language);
        // English ends the search with no translator installed, even when a later language in the
        // list is shipped.
        if (locale.language() == QLocale::English)
            return QStringLiteral("en");
        if (own.load(locale, QStringLiteral("vez470"), QStringLiteral("_"), OwnTranslations)) {
            QCoreApplication::installTranslator(&own);
            if (loadQtTranslation(qt, locale))
                QCoreApplication::installTranslator(&qt);
            // own.language() may carry a country, as "de_DE"; only the part before the underscore
            // is returned.
            return own.language().section(u'_', 0, 0);
        }
    }
    // With no request this falls back to English; a requested language without a translation
    // returns empty.
    return requested.isEmpty() ? QStringLiteral("en") : QString();
}

} // namespace vez
