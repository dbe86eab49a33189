#include "CharacterSlot.h"

#include <optional>

namespace vez {

namespace {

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
    return QString::number(code, 16).toUpper();
}

} // namespace vez
