// The English plural forms of the texts with a count ("1 port", "2 ports"),
// installed whenever an application object is made, beneath any translator
// that installTranslations() adds for another language.

#include <QCoreApplication>
#include <QTranslator>

namespace {

void installEnglishPlurals() {
    static QTranslator plurals;
    if (plurals.isEmpty() &&
        !plurals.load(QStringLiteral("vez470_en"), QStringLiteral(":/english-plurals")))
        return;
    QCoreApplication::installTranslator(&plurals);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
