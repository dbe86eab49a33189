/*
 * Reads and writes hexadecimal text leniently: any character that is not a hex digit counts as 0,
 * so no input is rejected.
 */
#include "HexText.h"

namespace vez {

std::uint8_t StrToDec(QStringView digit) {
    if (digit.size() != 1)
        return 0;
    const char16_t c = digit.front().unicode();
    if (c >= u'0' && c <= u'9')
        return std::uint8_t(c - u'0');
    if (c >= u'a' && c <= u'f')
        return std::uint8_t(c - u'a' + 10);
    if (c >= u'A' && c <= u'F')
        return std::uint8_t(c - u'A' + 10);
    return 0;
}

QString hexByteText(std::uint8_t value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

std::uint8_t hexCellValue(QStringView cellText) {
    // mid past the end gives an empty view, which StrToDec reads as 0.
    return std::uint8_t(16 * StrToDec(cellText.mid(0, 1)) + StrToDec(cellText.mid(1, 1)));
}

void packHexText(QStringView joinedText, std::span<std::uint8_t> target) {
    for (std::size_t k = 0; k < target.size(); ++k) {
        const qsizetype high = qsizetype(2 * k);
        // Byte k needs characters 2k and 2k+1 counted from 0: "A1F" into two bytes gives 0xA1,
        // then 0 because 4 > 3.
        if (high + 2 > joinedText.size()) {
            target[k] = 0;
            continue;
        }
        target[k] = std::uint8_t(16 * StrToDec(joinedText.mid(high, 1)) +
                                 StrToDec(joinedText.mid(high + 1, 1)));
    }
}

} // namespace vez
