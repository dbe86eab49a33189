#pragma once

// The user-defined character slots: their code entry, their column bytes and
// which slot the editor is on.

#include "SettingsImage.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <variant>

namespace vez {

// The dots of one column, row 0 (top) to row 6 (bottom).
using DotColumn = std::array<bool, layout::SlotRowCount>;

// Bit r is the dot of row r; bit 7 is always 0.
std::uint8_t columnByte(const DotColumn& dots);
// Bit 7 of a stored byte is ignored.
DotColumn columnDots(std::uint8_t columnByte);

enum class SlotCodeError { NotHexDigit, OutOfRange };

// Checks a non-empty code box text: the first character is the high digit
// when there are two or more, the last character is the low digit. Unlike the
// lenient message grids, a character that is not a hex digit is an error.
std::variant<std::uint8_t, SlotCodeError> parseSlotCode(QStringView text);

// The code box text for a stored code: upper-case hex without a leading zero,
// empty for 0 (a slot without a code).
QString slotCodeText(std::uint8_t code);

// The dots of a whole character, column 1 (left) to 5.
using DotPattern = std::array<DotColumn, layout::SlotColumnCount>;

// The character in words, a line for each row from the top, for a screen
// reader: "Row 1: dots 1, 5 on." ... "Row 7: all dots on."
QString patternInWords(const DotPattern& pattern);

// The slot that the editor is on. Its number and image base are one value, so
// they cannot disagree.
class SlotCursor {
public:
    int number() const { return m_number; }
    int base() const { return layout::slotBase(m_number); }

    // +1 for the next slot, -1 for the previous; false at the end of the range.
    bool canMove(int step) const {
        const int next = m_number + step;
        return next >= layout::FirstSlot && next <= layout::LastSlot;
    }
    void move(int step) {
        if (canMove(step))
            m_number += step;
    }
    void reset() { m_number = layout::FirstSlot; }

private:
    int m_number = layout::FirstSlot;
};

} // namespace vez
