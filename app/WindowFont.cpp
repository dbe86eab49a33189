#include "WindowFont.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace vez {

namespace {

const QString CaptionFamily = QStringLiteral("Arial Narrow");
const QString StandInFamily = QStringLiteral("Liberation Sans Narrow");

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(WindowFont)
};

} // namespace

QFont captionFont() {
    // The check keeps repeated calls from adding the same substitute more than once.
    if (!QFont::substitutes(CaptionFamily).contains(StandInFamily))
        QFont::insertSubstitution(CaptionFamily, StandInFamily);
    QFont font(CaptionFamily);
    font.setBold(true);
    font.setPointSizeF(7.5);
    return font;
}

QString missingCaptionFontWarning() {
    if (QFontDatabase::hasFamily(CaptionFamily) || QFontDatabase::hasFamily(StandInFamily))
        return {};
    // %3 names the family Qt actually resolved for the caption font after substitution.
    return Text::tr("Neither %1 nor %2 is installed, so captions use %3 and may be wider; install "
                    "the package %4.")
        .arg(CaptionFamily, StandInFamily, QFontInfo(captionFont()).family(),
             QStringLiteral("fonts-liberation"));
}

} // namespace vez
