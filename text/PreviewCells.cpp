/*
 * Works out what the preview shows for a welcome message's bytes, and the texts that go with it.
 * storedCharacters reads the slots out of the settings image. previewCells uses them, with the
 * character type and a glyph table, to give each message byte one cell. A stored slot wins over
 * the character type, which wins over leaving the cell not shown. describeCell and lineText turn
 * cells into a tooltip and screen-reader text, and unstoredSlotNote compares a slot on screen with
 * its stored copy.
 */
#include "PreviewCells.h"

#include "CharacterSlot.h"
#include "GlyphLibrary.h"
#include "HexText.h"
#include "MessageCharset.h"
#include "NationalCharacters.h"

#include <QCoreApplication>

namespace vez {

namespace {

// Keeping only the low seven bits means a stored bit 7 never lights a dot, so such a column
// compares equal to one without it.
constexpr std::uint8_t ColumnDotsMask = 0x7F; // bit 7 of a stored column is no dot

bool isPrintable(std::uint8_t code) {
    return code >= FirstPrintableCode && code <= LastPrintableCode;
}

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PreviewCells)
};

QString slotCaption(int slot) {
    return Text::tr("User Defined Character %1").arg(slot);
}

} // namespace

StoredCharacters storedCharacters(const SettingsImage& image) {
    StoredCharacters characters{};
    for (int slot = layout::FirstSlot; slot <= layout::LastSlot; ++slot) {
        const int base = layout::slotBase(slot);
        StoredCharacter& stored = characters[std::size_t(slot - layout::FirstSlot)];
        // The code is copied as stored, unchecked; a code outside 20 to 7E, or 0 for an empty
        // slot, is kept here and simply binds nothing in previewCells.
        stored.code = image[base + layout::SlotCodeOffset];
        for (int column = 1; column <= layout::SlotColumnCount; ++column)
            stored.columns[std::size_t(column - 1)] =
                image[layout::slotColumn(base, column)] & ColumnDotsMask;
    }
    return characters;
}

std::vector<PreviewCell> previewCells(std::span<const std::uint8_t> message,
                                      const StoredCharacters& characters, int characterType,
                                      const GlyphTable& glyphs) {
    // The slot that draws each printable code; a later slot replaces an earlier one.
    std::array<int, LastPrintableCode - FirstPrintableCode + 1> slotOfCode{};
    // The array starts all zero, and slot numbers start above zero, so 0 means no slot binds the
    // code. Going up through the slots lets a higher slot overwrite a lower one with the same
    // code.
    for (int slot = layout::FirstSlot; slot <= layout::LastSlot; ++slot) {
        const std::uint8_t code = characters[std::size_t(slot - layout::FirstSlot)].code;
        if (isPrintable(code))
            slotOfCode[std::size_t(code - FirstPrintableCode)] = slot;
    }

    std::vector<PreviewCell> cells;
    // Exactly one cell is added per byte, so cell i is byte i of the message, which describeCell's
    // index relies on.
    cells.reserve(message.size());
    for (const std::uint8_t code : message) {
        PreviewCell& cell = cells.emplace_back();
        cell.code = code;
        // Control codes and codes from 80 on keep the default NotShown content and empty dots, but
        // their code is still recorded for the texts.
        if (!isPrintable(code))
            continue;
        if (const int slot = slotOfCode[std::size_t(code - FirstPrintableCode)]) {
            cell.content = CellContent::UserDefined;
            cell.slot = slot;
            cell.dots = characters[std::size_t(slot - layout::FirstSlot)].columns;
            // This is 0 when the dots match no known character; describeCell and lineText then
            // fall back to the slot's caption.
            cell.character = glyphs::characterOfPattern(cell.dots);
            continue;
        }
        const char16_t character = displayCharacter(characterType, code);
        // A character missing from the glyph table leaves the cell NotShown rather than drawing
        // something wrong.
        if (const GlyphColumns* glyph = glyphs.find(character)) {
            cell.content = isNationalCharacter(characterType, code) ? CellContent::NationalCharacter
                                                                    : CellContent::Character;
            cell.character = character;
            cell.dots = *glyph;
        }
    }
    return cells;
}

QString describeCell(const PreviewCell& cell, int index, int lineCount, int cellsPerLine,
                     int characterType) {
    const int position = index + 1;
    QString where = lineCount > 1 ? Text::tr("Position %1 (line %2, column %3)")
                                        .arg(position)
                                        .arg(index / cellsPerLine + 1)
                                        .arg(index % cellsPerLine + 1)
                                  : Text::tr("Position %1").arg(position);
    where += Text::tr(", code %1: ").arg(hexByteText(cell.code));

    switch (cell.content) {
    case CellContent::Character:
        // Types 11 to 15 are previewed as USA/Europe, so the tooltip adds a note that this is an
        // assumption.
        if (!hasNationalCharacters(characterType))
            return where + characterInWords(QChar(cell.character)) + QLatin1Char('\n') +
                   Text::tr(
                       "%1 chooses a whole code page; codes 20 to 7E are assumed to look as in "
                       "USA/Europe.")
                       .arg(characterTypeName(characterType));
        return where + characterInWords(QChar(cell.character));
    case CellContent::NationalCharacter:
        return where + Text::tr("%1, a national character of %2 (USA/Europe shows %3 here)")
                           .arg(QString(QChar(cell.character)), characterTypeName(characterType),
                                QString(QChar(displayCharacter(UsaEurope, cell.code))));
    case CellContent::UserDefined:
        if (cell.character)
            //: A user-defined character whose dots draw a known character: %1 is the slot's
            //: caption ("User Defined Character 2"), %2 the character.
            return where + Text::tr("%1, which shows %2")
                               .arg(slotCaption(cell.slot), QString(QChar(cell.character)));
        return where + slotCaption(cell.slot);
    case CellContent::NotShown:
        break;
    }
    // Reached only through the NotShown case, whose break falls out of the switch.
    return where + Text::tr("not shown: what the display draws for this code depends on its "
                            "character table");
}

QString lineText(std::span<const PreviewCell> cells) {
    QString text;
    QStringList notShown;
    // Consecutive not-shown cells are gathered and written as one bracket of their hex codes when
    // a shown cell or the line's end follows.
    auto endNotShown = [&] {
        if (!notShown.isEmpty())
            text += Text::tr("[not shown: %1]").arg(notShown.join(QLatin1Char(' ')));
        notShown.clear();
    };
    for (const PreviewCell& cell : cells) {
        if (cell.content == CellContent::NotShown) {
            notShown.append(hexByteText(cell.code));
            continue;
        }
        endNotShown();
        if (cell.content == CellContent::UserDefined && !cell.character)
            text += QLatin1Char('[') + slotCaption(cell.slot) + QLatin1Char(']');
        else
            text += QChar(cell.character);
    }
    endNotShown();
    return text;
}

QString unstoredSlotNote(int slotNumber, const StoredCharacter& stored,
                         const GlyphColumns& dotsOnScreen, QStringView codeOnScreen,
                         const SlotMoveKeys& keys) {
    // The code box is compared with the stored code's text regardless of letter case, so "4a" on
    // screen matches a stored 4A.
    if (dotsOnScreen == stored.columns &&
        codeOnScreen.compare(slotCodeText(stored.code), Qt::CaseInsensitive) == 0)
        return {};

    // Only a move away from the slot stores it, and only with a code in the box.
    //: %1 and %2 are the buttons << and >>, or their names for a screen reader.
    const QString keysText = slotNumber == layout::FirstSlot ? keys.next
                             : slotNumber == layout::LastSlot
                                 ? keys.previous
                                 : Text::tr("%1 or %2").arg(keys.previous, keys.next);
    const QString advice = codeOnScreen.isEmpty()
                               ? Text::tr("type its code, then press %1").arg(keysText)
                               : Text::tr("press %1").arg(keysText);
    return Text::tr("%1 is not stored yet: %2").arg(slotCaption(slotNumber), advice);
}

} // namespace vez
