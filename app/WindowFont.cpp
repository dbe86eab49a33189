#include "WindowFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace vez {

namespace {

const QString CaptionFamily = QStringLiteral("Arial Narrow");
const QString StandInFamily = QStringLiteral("Liberation Sans Narrow");

} // namespace

QFont captionFont() {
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
    return QStringLiteral("Neither %1 nor %2 is installed, so captions use %3 and may be "
                          "wider; install the package fonts-liberation.")
        .arg(CaptionFamily, StandInFamily, QFontInfo(captionFont()).family());
}

} // namespace vez
