#pragma once

// The 5x7 dot patterns of the characters the display draws, read from the
// glyph file that is built into the program (display-glyphs.txt).

#include "SettingsImage.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>

namespace vez {

// Five columns, left to right; bit r of a column is the dot of row r (0 at
// the top), as in a character slot of the record.
using GlyphColumns = std::array<std::uint8_t, layout::SlotColumnCount>;

class GlyphTable {
public:
    // Reads the text of a glyph file. Each block that is not well formed, and
    // each character drawn a second time, is named in problems and left out.
    static GlyphTable fromText(QStringView text, QStringList* problems = nullptr);

    // The table of the program's own glyph file, read once.
    static const GlyphTable& builtIn();

    // Null when the table has no pattern for the character.
    const GlyphColumns* find(char16_t character) const;
    QList<char16_t> characters() const { return m_glyphs.keys(); }

private:
    QHash<char16_t, GlyphColumns> m_glyphs;
};

} // namespace vez
