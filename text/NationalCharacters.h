#pragma once

// What the display draws for the printable codes 20 to 7E in each of its
// character types (the positions of the "Character Type" list).
//
// The first eleven types (USA/Europe to DENMARK II) are the international
// character sets of ESC/POS printers and displays, selected there by
// ESC R n with n the same number: each replaces the twelve codes 23, 24, 40,
// 5B to 5E, 60 and 7B to 7E by national letters and signs. The other five
// (SLAVONIC/RUSSIA to LATIVAIN) choose a whole code page; what they do to
// 20 to 7E is not documented, and the preview assumes they leave it as in
// USA/Europe.

#include <QString>

#include <array>
#include <cstdint>

namespace vez {

inline constexpr std::array<std::uint8_t, 12> NationalCodes = {0x23, 0x24, 0x40, 0x5B, 0x5C, 0x5D,
                                                               0x5E, 0x60, 0x7B, 0x7C, 0x7D, 0x7E};
inline constexpr int UsaEurope = 0;
inline constexpr int NationalSetCount = 11;
inline constexpr std::uint8_t FirstPrintableCode = 0x20;
inline constexpr std::uint8_t LastPrintableCode = 0x7E;

// True for the types 0 to 10, whose national characters are known.
bool hasNationalCharacters(int characterType);

// The character the display draws for a code from 20 to 7E in the given type;
// 0 for any other code. Types outside 0 to 10 draw as USA/Europe.
char16_t displayCharacter(int characterType, std::uint8_t code);

// True when the type draws another character for the code than USA/Europe.
bool isNationalCharacter(int characterType, std::uint8_t code);

// "GERMANY", "USA/Europe": the list entry without its "(Default)" mark.
QString characterTypeName(int characterType);

} // namespace vez
