#pragma once

// vez470 glyphs: the glyph library, as pictures or as JSON.

#include <QString>

namespace vez::cli {

// Each pattern headed by its character and code point, several side by
// side; or, for scripts, a JSON array of {"character": "€", "rows": [...]}.
QString glyphLibraryText(bool json);

} // namespace vez::cli
