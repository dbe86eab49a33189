#pragma once

// From the text a shop writes to the bytes the display shows it with.
//
// A welcome message is written in any characters ("Grüße aus Köln 3,50 €");
// the display shows the codes 20 to 7E, each as its character type draws it or
// as a stored user-defined character. For each character this finds the code
// that shows it, and for each that none shows: where it is and what would
// show it (another character type, or a user-defined character with a ready
// pattern from the glyph library). The window's suggestions, settings
// descriptions and the command line all ask this one place.

#include "DisplayGlyphs.h"
#include "PreviewCells.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace vez {

// One cell of a message as the shop means it.
struct ShopCell {
    // The character wanted here; 0 for a byte kept as it is (a control code,
    // an empty cell, a code whose picture is not known).
    char32_t character = 0;
    // What the cell holds now, when it holds anything (the window's cells).
    std::optional<std::uint8_t> byte;
};
using ShopCells = QList<ShopCell>;

// A text, one character per cell; control characters and the character
// view's stand-ins for control codes are bytes kept as they are.
ShopCells shopCellsForText(const QString& text);

// What the display shows for bytes now, as the shop means it: a code from
// 20 to 7E wants what the type (or a stored user-defined character with a
// known pattern) draws there, a Latin-1 letter from A0 on wants that letter;
// anything else is kept as it is.
ShopCells shopCellsForBytes(std::span<const std::uint8_t> bytes, int characterType,
                            const StoredCharacters& stored);

struct CharacterPlace {
    int message = 0;  // 1 or 2
    int position = 0; // from 1
    char32_t character = 0;
};

struct SlotFill {
    int slot = 0; // 1 to 9
    std::uint8_t code = 0;
    GlyphColumns dots{};
};

struct ByteRewrite {
    int message = 0;
    int position = 0;
    std::uint8_t code = 0;
};

// What a remedy changes: the character type, a free slot, and bytes of the
// messages (every place of the character, not only the one named).
struct ShopFix {
    std::optional<int> characterType;
    std::optional<SlotFill> slot;
    QList<ByteRewrite> rewrites;
};

struct ShopRemedy {
    enum class Kind {
        UseCode,     // the current type, or stored slot `slot`, shows it at `code`
        SwitchType,  // `characterType` has it, at `code`
        UserDefined, // the library's pattern in free slot `slot` on free code `code`
    };
    Kind kind = Kind::UseCode;
    int characterType = 0;
    std::uint8_t code = 0; // UserDefined: 0 when no code is free
    int slot = 0;          // UserDefined: 0 when all nine slots are taken
    // SwitchType: the characters shown now that the type would not show.
    QList<CharacterPlace> lost;
    ShopFix fix; // nothing to do for a UserDefined remedy without slot or code

    bool possible() const { return kind != Kind::UserDefined || (slot != 0 && code != 0); }
};

struct ShopProblem {
    CharacterPlace place;
    // The type has the character at a code that this stored slot takes; 0 if not.
    int hidingSlot = 0;
    // Empty when no type has the character and no pattern is known for it.
    QList<ShopRemedy> remedies;

    // The display shows the character, only not with the byte the cell holds.
    bool showable() const {
        return !remedies.isEmpty() && remedies.front().kind == ShopRemedy::Kind::UseCode;
    }
};

struct ShopAnalysis {
    // Per message, one byte per cell: the code that shows its character, or
    // what the cell held (00 when nothing) when no code shows it.
    QList<QList<std::uint8_t>> bytes;
    // In message and position order.
    QList<ShopProblem> problems;
};

// The bytes for messages under a character type and the stored user-defined
// characters. `busySlot` (1 to 9, or 0) counts as taken although it stores no
// code: the slot on the editor's screen with dots drawn.
ShopAnalysis analyseShopText(const QList<ShopCells>& messages, int characterType,
                             const StoredCharacters& stored, int busySlot = 0);

// A code for a new user-defined character: one that no message byte and no
// slot uses, from the signs shop texts rarely need (~ ` ^ | \ ...), taking
// first those that the type draws as in USA/Europe; never a letter, a digit
// or the blank. 0 when none is free.
std::uint8_t freeCharacterCode(const QList<QList<std::uint8_t>>& messageBytes, int characterType,
                               const StoredCharacters& stored);

// The first slot whose code byte is 0 (other than busySlot); 0 when none.
int freeSlot(const StoredCharacters& stored, int busySlot = 0);

// How well a type fits messages: the distinct characters that would still
// need user-defined characters under it.
struct TypeFit {
    int characterType = 0;
    QList<char32_t> needingSlots;
};

// The character types with national characters (0 to 10), those needing the
// fewest user-defined characters first, then in list order.
QList<TypeFit> characterTypesByFit(const QList<ShopCells>& messages,
                                   const StoredCharacters& stored = {});

// A character as a person reads it in a message: itself, or U+XXXX for one
// that would not show (a control or combining character).
QString shopCharacterText(char32_t character);

// What a window line says of a problem ("ü at Welcome Msg 1, position 3 is
// not in USA/Europe: GERMANY has it, or use a user-defined character"); the
// messages are named by messageNames (index 0 for message 1).
QString shopProblemText(const ShopProblem& problem, int characterType,
                        const QStringList& messageNames);

// The caption of a remedy's button: "Switch to GERMANY", "Use code 7D",
// "Use a user-defined character".
QString shopRemedyCaption(const ShopRemedy& remedy);

// What a remedy does and what it changes besides, for its tooltip and for
// screen readers.
QString shopRemedyDescription(const ShopRemedy& remedy, const QStringList& messageNames);

} // namespace vez
