#include "PrintableText.h"

namespace vez {

namespace {

bool isPrintable(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:  // C0 and C1 controls, DEL
    case QChar::Other_Format:   // direction overrides and isolates, zero-width marks
    case QChar::Separator_Line: // U+2028
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:   // half of a pair: not a character
    case QChar::Other_NotAssigned: // no character at all
        return false;
    default:
        return true;
    }
}

} // namespace

QString printableText(QStringView text) {
    QString printable;
    printable.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A whole surrogate pair is one character, judged as one.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, text[i + 1]);
            const bool ok = QChar::category(code) != QChar::Other_Format &&
                            QChar::category(code) != QChar::Other_NotAssigned;
            printable += ok ? text.mid(i, 2).toString() : QString(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        printable += isPrintable(c) ? c : QChar(QChar::ReplacementCharacter);
    }
    return printable;
}

} // namespace vez
