#pragma once

// The glyph library: ready 5x7 patterns for letters and signs that shops
// write and the character types lack or put elsewhere (€, accented letters,
// arrows), to become user-defined characters. Read from glyph-library.txt,
// which is built into the program.

#include "DisplayGlyphs.h"

#include <QList>
#include <QStringList>

namespace vez {

namespace glyphs {

// The library's own table.
const GlyphTable& library();

// The library's characters in code point order.
QList<char16_t> libraryCharacters();

// A pattern for the character: the library's, or else the one the display
// draws for it (so an ASCII sign can be a user-defined character too);
// null when neither has one.
const GlyphColumns* patternFor(char32_t character);

// The character whose pattern these dots are, from the library or the
// display's glyphs; 0 when they are no known character's.
char16_t characterOfPattern(const GlyphColumns& dots);

// The dots as seven rows, top to bottom, of five '#' (lit) or '.' (unlit).
QStringList patternRows(const GlyphColumns& dots);

} // namespace glyphs

} // namespace vez
