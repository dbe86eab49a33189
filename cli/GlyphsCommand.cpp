/*
 * glyphLibraryText lists every pattern in the glyph library. In JSON it is an indented array of
 * each character with its row strings. In text it is a count line, then bands of eight glyphs side
 * by side: a header of character and code point, then seven pattern rows, each cell padded to ten
 * columns.
 */
#include "GlyphsCommand.h"

#include "GlyphLibrary.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(GlyphsCommand)
};

constexpr int GlyphsPerBand = 8;
constexpr int CellWidth = 10;

// Pads to four uppercase hex digits: 0xE9 gives "U+00E9".
QString codePointText(char16_t character) {
    return QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString glyphLibraryText(bool json) {
    const QList<char16_t> characters = glyphs::libraryCharacters();
    if (json) {
        QJsonArray array;
        for (const char16_t character : characters)
            array.append(
                QJsonObject{{QStringLiteral("character"), QString(QChar(character))},
                            {QStringLiteral("rows"), QJsonArray::fromStringList(glyphs::patternRows(
                                                         *glyphs::library().find(character)))}});
        return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
    }

    //: The first line of vez470 glyphs; %n is how many patterns there are.
    QString text = Text::tr("The glyph library has %n patterns for user-defined characters.", "",
                            int(characters.size())) +
                   u'\n';
    // With 20 characters the bands start at 0, 8 and 16, and the last band holds 4.
    for (qsizetype start = 0; start < characters.size(); start += GlyphsPerBand) {
        const QList<char16_t> band = characters.mid(start, GlyphsPerBand);
        QString header;
        // Seven strings, one for each row index the inner loop reads from a pattern.
        QStringList rows(7);
        for (const char16_t character : band) {
            // leftJustified pads but never cuts, so "é U+00E9" (8 characters) becomes 10, while a
            // longer text would push the columns after it.
            header += (QString(QChar(character)) + u' ' + codePointText(character))
                          .leftJustified(CellWidth);
            const QStringList pattern = glyphs::patternRows(*glyphs::library().find(character));
            for (int row = 0; row < 7; ++row)
                rows[row] += pattern[row].leftJustified(CellWidth);
        }
        // trimmed drops the padding after the last cell, so no line ends in blanks.
        text += u'\n' + header.trimmed() + u'\n';
        for (const QString& row : rows)
            text += row.trimmed() + u'\n';
    }
    return text;
}

} // namespace vez::cli
