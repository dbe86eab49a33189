/*
 * Provides the glyph library's table and lookups that combine it with the display's built-in
 * glyphs. Lookup by character tries the library first. Lookup by pattern goes through a reverse
 * map built once from both tables. Both tables are static and read on first use.
 */
#include "GlyphLibrary.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace vez::glyphs {

namespace {

const QString LibraryFile = QStringLiteral(":/vez/glyph-library.txt");

quint64 patternKey(const GlyphColumns& dots) {
    quint64 key = 0;
    for (std::size_t column = 0; column < dots.size(); ++column)
        key |= quint64(dots[column] & 0x7F) << (8 * column);
    return key;
}

// Every known pattern and its character; the library's win over the
// display's own where both draw one alike.
const QHash<quint64, char16_t>& charactersByPattern() {
    static const QHash<quint64, char16_t> map = [] {
        QHash<quint64, char16_t> patterns;
        // The library is inserted after the built-in table, so its character overwrites the
        // display's for the same dots.
        for (const GlyphTable* table : {&GlyphTable::builtIn(), &library()}) {
            for (const char16_t character : table->characters()) {
                if (character != u' ') // a blank slot shows nothing, not a space
                    patterns.insert(patternKey(*table->find(character)), character);
            }
        }
        return patterns;
    }();
    return map;
}

} // namespace

const GlyphTable& library() {
    static const GlyphTable table = [] {
        QFile file(LibraryFile);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the glyph library %s is not built into the program", qPrintable(LibraryFile));
        return GlyphTable::fromText(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

QList<char16_t> libraryCharacters() {
    QList<char16_t> characters = library().characters();
    // Hash keys come in no fixed order, hence the sort.
    std::sort(characters.begin(), characters.end());
    return characters;
}

const GlyphColumns* patternFor(char32_t character) {
    // The tables are keyed by char16_t, so characters beyond U+FFFF have no pattern.
    if (character > 0xFFFF)
        return nullptr;
    if (const GlyphColumns* pattern = library().find(char16_t(character)))
        return pattern;
    return GlyphTable::builtIn().find(char16_t(character));
}

QStringList patternRows(const GlyphColumns& dots) {
    QStringList rows;
    for (int row = 0; row < layout::SlotRowCount; ++row) {
        QString text;
        for (const std::uint8_t column : dots)
            text += (column >> row) & 1u ? u'#' : u'.';
        rows.append(text);
    }
    return rows;
}

char16_t characterOfPattern(const GlyphColumns& dots) {
    return charactersByPattern().value(patternKey(dots), 0);
}

} // namespace vez::glyphs
