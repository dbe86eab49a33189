/*
 * Converts between a slot's dots, its stored column bytes and its code box text, and reads a whole
 * pattern out in words for a screen reader. columnByte and columnDots are inverses over the row
 * bits. parseSlotCode and slotCodeText turn code text into a byte and back, with 0 as the empty
 * box. No state is kept.
 */
#include "CharacterSlot.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace vez {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CharacterSlot)
};

// Gives nothing for any character other than 0-9, A-F and a-f, so parseSlotCode can reject the
// rest instead of reading them as 0.
std::optional<int> hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return std::nullopt;
}

} // namespace

std::uint8_t columnByte(const DotColumn& dots) {
    std::uint8_t byte = 0;
    // Row r sets bit r: rows 0 and 2 on give 0b101, that is 5.
    for (std::size_t row = 0; row < dots.size(); ++row) {
        if (dots[row])
            byte = std::uint8_t(byte | (1u << row));
    }
    return byte;
}

DotColumn columnDots(std::uint8_t columnByte) {
    DotColumn dots{};
    for (std::size_t row = 0; row < dots.size(); ++row)
        dots[row] = (columnByte >> row) & 1u;
    return dots;
}

std::variant<std::uint8_t, SlotCodeError> parseSlotCode(QStringView text) {
    if (text.isEmpty())
        return SlotCodeError::NotHexDigit;
    int code = 0;
    // Only the first and last characters are read, so "A5" gives 10*16+5 = 165 and so does "AX5".
    // A single character is the low digit alone.
    if (text.size() > 1) {
        const auto high = hexDigitValue(text.front());
        if (!high)
            return SlotCodeError::NotHexDigit;
        code = *high * 16;
    }
    const auto low = hexDigitValue(text.back());
    if (!low)
        return SlotCodeError::NotHexDigit;
    code += *low;
    if (code < layout::LowestSlotCode || code > layout::HighestSlotCode)
        return SlotCodeError::OutOfRange;
    return std::uint8_t(code);
}

QString slotCodeText(std::uint8_t code) {
    if (code == 0)
        return {};
    // Base 16 without padding, so 10 gives "A" and 165 gives "A5", both of which parseSlotCode
    // reads back.
    return QString::number(code, 16).toUpper();
}

QString patternInWords(const DotPattern& pattern) {
    QStringList rows;
    bool anyOn = false;
    for (int row = 0; row < layout::SlotRowCount; ++row) {
        QStringList on;
        for (int column = 1; column <= layout::SlotColumnCount; ++column) {
            if (pattern[std::size_t(column - 1)][std::size_t(row)])
                on.append(QString::number(column));
        }
        anyOn = anyOn || !on.isEmpty();
        const QString number = QString::number(row + 1);
        if (on.isEmpty())
            //: A row of a user-defined character's dots, for a screen reader; %1 is the row.
            rows.append(Text::tr("Row %1: no dot on.").arg(number));
        else if (on.size() == layout::SlotColumnCount)
            rows.append(Text::tr("Row %1: all dots on.").arg(number));
        else
            //: %1 is the row, %2 the dots of the row that are on, counted from the left ("1, 5").
            rows.append(Text::tr("Row %1: dot(s) %2 on.", nullptr, int(on.size()))
                            .arg(number, on.join(QStringLiteral(", "))));
    }
    // A pattern without any dot gets one sentence instead of a line for each empty row.
    if (!anyOn)
        return Text::tr("No dot is on.");
    return rows.join(u'\n');
}

} // namespace vez
