#include "NationalCharacters.h"

#include "TableText.h"
#include "ValueTables.h"

#include <algorithm>
#include <string_view>

namespace vez {

namespace {

// The characters of the twelve codes, in the order of NationalCodes, for each
// international character set. Taken from the "international character set"
// tables of ESC R n in public printer documentation: the Brother "ESC/P
// Command Reference" (which codes are switched, and the set numbers), the
// Intermec "6822 Series 80-Column Printer User's Manual" (sets 0 to 12) and
// the Printek FormsPro 4503SE manual, its ESC R n page (sets 0 to 8).
// Spain's 23 is the peseta sign.
constexpr std::array<std::u16string_view, NationalSetCount> NationalSets = {
    u"#$@[\\]^`{|}~",                                        // 0 USA/Europe
    u"#$\u00E0\u00B0\u00E7\u00A7^`\u00E9\u00F9\u00E8\u00A8", // 1 France: à ° ç § é ù è ¨
    u"#$\u00A7\u00C4\u00D6\u00DC^`\u00E4\u00F6\u00FC\u00DF", // 2 Germany: § Ä Ö Ü ä ö ü ß
    u"\u00A3$@[\\]^`{|}~",                                   // 3 U.K: £
    u"#$@\u00C6\u00D8\u00C5^`\u00E6\u00F8\u00E5~",           // 4 Denmark I: Æ Ø Å æ ø å
    u"#\u00A4\u00C9\u00C4\u00D6\u00C5\u00DC\u00E9\u00E4\u00F6\u00E5\u00FC", // 5 Sweden
    u"#$@\u00B0\\\u00E9^\u00F9\u00E0\u00F2\u00E8\u00EC", // 6 Italy: ° é ù à ò è ì
    u"\u20A7$@\u00A1\u00D1\u00BF^`\u00A8\u00F1}~",       // 7 Spain: ₧ ¡ Ñ ¿ ¨ ñ
    u"#$@[\u00A5]^`{|}~",                                // 8 Japan: ¥
    u"#\u00A4\u00C9\u00C6\u00D8\u00C5\u00DC\u00E9\u00E6\u00F8\u00E5\u00FC", // 9 Norway
    u"#$\u00C9\u00C6\u00D8\u00C5\u00DC\u00E9\u00E6\u00F8\u00E5\u00FC",      // 10 Denmark II
};
static_assert(std::all_of(NationalSets.begin(), NationalSets.end(), [](std::u16string_view set) {
    return set.size() == NationalCodes.size();
}));

} // namespace

bool hasNationalCharacters(int characterType) {
    return characterType >= 0 && characterType < NationalSetCount;
}

char16_t displayCharacter(int characterType, std::uint8_t code) {
    if (code < FirstPrintableCode || code > LastPrintableCode)
        return 0;
    const auto national = std::find(NationalCodes.begin(), NationalCodes.end(), code);
    if (national == NationalCodes.end())
        return code;
    const int set = hasNationalCharacters(characterType) ? characterType : UsaEurope;
    return NationalSets[std::size_t(set)][std::size_t(national - NationalCodes.begin())];
}

bool isNationalCharacter(int characterType, std::uint8_t code) {
    const char16_t shown = displayCharacter(characterType, code);
    return shown != 0 && shown != displayCharacter(UsaEurope, code);
}

QString characterTypeName(int characterType) {
    const bool listed = characterType >= 0 && characterType < int(values::CharacterTypes.size());
    const std::size_t index = std::size_t(listed ? characterType : UsaEurope);
    QString name = tableText(values::CharacterTypes[index]);
    name.remove(QStringLiteral("(Default)"));
    return name.trimmed();
}

} // namespace vez
