#pragma once

// The 8-bit character set of the welcome messages' character view.
//
// Codes are Latin-1 (ISO 8859-1): 0x20 to 0x7E are ASCII and 0xA0 to 0xFF the
// Latin-1 letters and signs. Control codes have no character of their own,
// so each is shown by a visible stand-in that cannot be mistaken for an empty
// box and converts back to the same code:
//   0x01 to 0x1F  the control pictures U+2401 to U+241F (for example U+240A for 0x0A)
//   0x7F          U+2421, the picture of DELETE
//   0x80 to 0x9F  the Braille patterns U+2880 to U+289F, whose dots spell the code
//   0xAD          U+28AD likewise: the soft hyphen itself would show nothing
// Code 0 is the empty box.

#include <QChar>
#include <QString>
#include <QValidator>

#include <cstdint>
#include <optional>
#include <span>

namespace vez {

// The text of a character box for a code: empty for 0, otherwise one character.
QString characterForCode(std::uint8_t code);

// A row of codes as the character boxes show them, one after the other: what
// a message reads as in plain text, whoever holds it.
QString charactersForCodes(std::span<const std::uint8_t> codes);

// The code of a character box's character, or nothing when the character set
// has no such character.
std::optional<std::uint8_t> codeForCharacter(QChar character);

// A character in words, for tooltips and screen readers: "the letter A",
// "the digit 7", "a space", "the sign %".
QString characterInWords(QChar character);

// What a cell holding this code is, in words: "the letter A, code 41",
// "control code 0A", "code 00, no character".
QString codeInWords(std::uint8_t code);

// Lets a character box take only characters of the set (or nothing); a typed
// soft hyphen turns into its stand-in.
class MessageCharacterValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace vez
