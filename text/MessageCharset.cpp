#include "MessageCharset.h"

#include "HexText.h"

#include <QCoreApplication>

namespace vez {

namespace {

constexpr char16_t ControlPictures = 0x2400; // U+2400 + code for 0x01..0x1F
constexpr char16_t DeletePicture = 0x2421;
constexpr char16_t BraillePatterns = 0x2800; // U+2800 + code for 0x80..0x9F
constexpr std::uint8_t Delete = 0x7F;

bool isC0Control(unsigned code) {
    return code >= 0x01 && code <= 0x1F;
}
bool isC1Control(unsigned code) {
    return code >= 0x80 && code <= 0x9F;
}
constexpr unsigned SoftHyphen = 0xAD;
bool hasBrailleStandIn(unsigned code) {
    return isC1Control(code) || code == SoftHyphen;
}

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(MessageCharset)
};

} // namespace

QString characterInWords(QChar character) {
    if (character == u' ')
        return Text::tr("a space");
    if (character.isLetter())
        return Text::tr("the letter %1").arg(character);
    if (character.isDigit())
        return Text::tr("the digit %1").arg(character);
    return Text::tr("the sign %1").arg(character);
}

QString codeInWords(std::uint8_t code) {
    if (code == 0)
        return Text::tr("code 00, no character");
    if (isC0Control(code) || code == Delete || hasBrailleStandIn(code))
        return Text::tr("control code %1").arg(hexByteText(code));
    // Codes left here are printable Latin-1, whose code equals its Unicode code point, so the code
    // itself is the character.
    return Text::tr("%1, code %2").arg(characterInWords(QChar(char16_t(code))), hexByteText(code));
}

QString characterForCode(std::uint8_t code) {
    if (code == 0)
        return {};
    if (isC0Control(code))
        return QString(QChar(char16_t(ControlPictures + code)));
    if (code == Delete)
        return QString(QChar(DeletePicture));
    if (hasBrailleStandIn(code))
        return QString(QChar(char16_t(BraillePatterns + code)));
    return QString(QChar(char16_t(code)));
}

QString charactersForCodes(std::span<const std::uint8_t> codes) {
    QString text;
    for (const std::uint8_t code : codes)
        text += characterForCode(code);
    return text;
}

std::optional<std::uint8_t> codeForCharacter(QChar character) {
    const unsigned u = character.unicode();
    if (u >= ControlPictures && isC0Control(u - ControlPictures))
        return std::uint8_t(u - ControlPictures);
    if (u == DeletePicture)
        return Delete;
    if (u >= BraillePatterns && hasBrailleStandIn(u - BraillePatterns))
        return std::uint8_t(u - BraillePatterns);
    // Printable Latin-1; raw control characters (a pasted tab, say) are not
    // characters of the view: they only appear as their stand-ins.
    if ((u >= 0x20 && u < Delete) || (u >= 0xA0 && u <= 0xFF))
        return std::uint8_t(u);
    return std::nullopt;
}

QValidator::State MessageCharacterValidator::validate(QString& input, int&) const {
    // Empty input passes the loop untouched and is Acceptable, as an empty box is code 0.
    for (QChar& c : input) {
        const auto code = codeForCharacter(c);
        if (!code)
            return Invalid;
        // codeForCharacter never gives 0, so characterForCode returns one character for front() to
        // take. U+00AD, a printable Latin-1 code, comes back as U+28AD.
        c = characterForCode(*code).front();
    }
    return Acceptable;
}

} // namespace vez
