#pragma once

// What the display shows for the bytes of a welcome message: the picture of
// each character cell, from the stored user-defined characters, the chosen
// character type and the built-in glyphs. Plain functions for the preview.

#include "DisplayGlyphs.h"
#include "SettingsImage.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vez {

// One character slot as the record stores it.
struct StoredCharacter {
    std::uint8_t code = 0; // 0: the slot has no code
    GlyphColumns columns{};
};
using StoredCharacters = std::array<StoredCharacter, layout::SlotCount>;

// The nine slots of the image; bit 7 of a column byte is dropped.
StoredCharacters storedCharacters(const SettingsImage& image);

enum class CellContent {
    Character,         // a character as USA/Europe draws it
    NationalCharacter, // a letter or sign that the chosen character type puts in place
    UserDefined,       // the pattern of a stored slot
    NotShown,          // a control code or a code from 80 on: its picture is not known
};

struct PreviewCell {
    std::uint8_t code = 0;
    CellContent content = CellContent::NotShown;
    GlyphColumns dots{}; // the lit dots; none when not shown
    // Character and NationalCharacter; UserDefined when its dots are a known
    // character's (the glyph library's or the display's own), else 0.
    char16_t character = 0;
    int slot = 0; // UserDefined: the slot number, 1 to 9
};

// A stored slot binds its pattern to its code when the code lies in 20 to 7E.
// When two slots hold the same code, the one with the higher number wins: the
// display is assumed to take the slots in order, a later one replacing an
// earlier one, as a character defined again replaces the old pattern.
std::vector<PreviewCell> previewCells(std::span<const std::uint8_t> message,
                                      const StoredCharacters& characters, int characterType,
                                      const GlyphTable& glyphs = GlyphTable::builtIn());

// The tooltip of cell `index` (from 0) of a preview with lines of
// `cellsPerLine` cells: its position, its code and what it is.
QString describeCell(const PreviewCell& cell, int index, int lineCount, int cellsPerLine,
                     int characterType);

// The cells of one line as text for a screen reader: the characters as shown
// (a user-defined character whose dots are a known character's as that
// character), another user-defined character and a run of codes that are not
// shown in brackets.
QString lineText(std::span<const PreviewCell> cells);

// The names of the two buttons that store a slot, as the note names them.
struct SlotMoveKeys {
    QString previous = QStringLiteral("<<");
    QString next = QStringLiteral(">>");
};

// The note for a slot whose dots or code box on screen differ from its stored
// copy (which alone is downloaded and saved); empty when they are the same.
// Screen readers get the note with the buttons' spoken names as keys.
QString unstoredSlotNote(int slotNumber, const StoredCharacter& stored,
                         const GlyphColumns& dotsOnScreen, QStringView codeOnScreen,
                         const SlotMoveKeys& keys = {});

} // namespace vez
