#pragma once

// Hexadecimal text as the welcome message grids and the slot code box show it.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>

namespace vez {

// One hexadecimal digit character to its value; any other text, the empty
// text included, reads as 0. Message text is read leniently this way.
std::uint8_t StrToDec(QStringView digit);

// A byte as exactly two upper-case hexadecimal digits: 0 -> "00", 10 -> "0A".
QString hexByteText(std::uint8_t value);

// The byte of a hex cell for the switch to characters: its first two
// characters read by StrToDec, so "4" is 0x40, "G1" 0x01 and "1G" 0x10.
std::uint8_t hexCellValue(QStringView cellText);

// Packs the joined text of a hex grid into target, reading it as one stream
// of digit pairs: byte k comes from characters 2k-1 and 2k, and is 0 once the
// text runs out (an odd last digit is dropped).
void packHexText(QStringView joinedText, std::span<std::uint8_t> target);

} // namespace vez
