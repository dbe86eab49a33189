#include "ShopText.h"

#include "GlyphLibrary.h"
#include "HexText.h"
#include "MessageCharset.h"
#include "NationalCharacters.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace vez {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ShopText)
};

constexpr int CodeCount = LastPrintableCode - FirstPrintableCode + 1;
constexpr std::uint8_t Blank = 0x20;
constexpr char32_t SoftHyphen = 0xAD;

// Codes a new user-defined character may take, the signs shop texts need
// least first. Letters, digits and the blank are never taken.
constexpr std::array<std::uint8_t, 32> RarelyNeededCodes = {
    0x7E, 0x60, 0x5E, 0x7C, 0x5C, 0x7B, 0x7D, 0x5B, 0x5D, 0x5F, 0x40, 0x23, 0x3C, 0x3E, 0x2A, 0x3D,
    0x2B, 0x24, 0x25, 0x26, 0x22, 0x27, 0x3B, 0x3A, 0x3F, 0x21, 0x2F, 0x2D, 0x2C, 0x2E, 0x28, 0x29};

bool isPrintable(unsigned code) {
    return code >= FirstPrintableCode && code <= LastPrintableCode;
}

// What draws each printable code: the slot (1 to 9) that takes it, a later
// slot replacing an earlier one as the preview has it; 0 for the type's own.
struct CodeMap {
    std::array<int, CodeCount> slotOfCode{};
    std::array<char16_t, CodeCount> slotCharacter{}; // 0: a pattern of no known character

    explicit CodeMap(const StoredCharacters& characters) {
        for (int slot = layout::FirstSlot; slot <= layout::LastSlot; ++slot) {
            const StoredCharacter& stored = characters[std::size_t(slot - layout::FirstSlot)];
            if (!isPrintable(stored.code))
                continue;
            const std::size_t index = stored.code - FirstPrintableCode;
            slotOfCode[index] = slot;
            slotCharacter[index] = glyphs::characterOfPattern(stored.columns);
        }
    }
    int slotAt(std::uint8_t code) const {
        return isPrintable(code) ? slotOfCode[code - FirstPrintableCode] : 0;
    }

    // What the display shows at a code: 0 for none, or a pattern of no known character.
    char32_t shownAt(int characterType, std::uint8_t code) const {
        if (!isPrintable(code))
            return 0;
        if (slotAt(code))
            return slotCharacter[code - FirstPrintableCode];
        return displayCharacter(characterType, code);
    }

    // The code the type itself has the character at, slots aside.
    static std::optional<std::uint8_t> nativeCode(int characterType, char32_t character) {
        for (unsigned code = FirstPrintableCode; code <= LastPrintableCode; ++code) {
            if (displayCharacter(characterType, std::uint8_t(code)) == character)
                return std::uint8_t(code);
        }
        return std::nullopt;
    }

    // The code that shows the character: the cell's own byte when it does,
    // else the type's own code unless a slot takes it, else a slot's.
    std::optional<std::uint8_t> codeFor(int characterType, char32_t character,
                                        std::optional<std::uint8_t> held) const {
        if (held && shownAt(characterType, *held) == character)
            return held;
        if (const auto native = nativeCode(characterType, character); native && !slotAt(*native))
            return native;
        for (unsigned code = FirstPrintableCode; code <= LastPrintableCode; ++code) {
            if (slotAt(std::uint8_t(code)) &&
                shownAt(characterType, std::uint8_t(code)) == character)
                return std::uint8_t(code);
        }
        return std::nullopt;
    }
};

// Each cell's code under a type; nothing where no code shows the character.
using Codes = QList<QList<std::optional<std::uint8_t>>>;

Codes codesUnder(const QList<ShopCells>& messages, int characterType, const CodeMap& map) {
    Codes codes;
    for (const ShopCells& cells : messages) {
        QList<std::optional<std::uint8_t>>& message = codes.emplace_back();
        for (const ShopCell& cell : cells)
            message.append(cell.character == 0
                               ? std::optional<std::uint8_t>(cell.byte.value_or(0))
                               : map.codeFor(characterType, cell.character, cell.byte));
    }
    return codes;
}

// Rewrites of every cell that wants the character (or every character, for
// 0) to the code it has in `codes`, where that differs from what it holds.
QList<ByteRewrite> rewritesFor(const QList<ShopCells>& messages, const Codes& codes,
                               char32_t onlyCharacter) {
    QList<ByteRewrite> rewrites;
    for (qsizetype m = 0; m < messages.size(); ++m) {
        for (qsizetype i = 0; i < messages[m].size(); ++i) {
            const ShopCell& cell = messages[m][i];
            const auto code = codes[m][i];
            if (cell.character == 0 || !code || (onlyCharacter && cell.character != onlyCharacter))
                continue;
            if (cell.byte != code)
                rewrites.append({int(m + 1), int(i + 1), *code});
        }
    }
    return rewrites;
}

StoredCharacters withSlot(StoredCharacters stored, const SlotFill& fill) {
    stored[std::size_t(fill.slot - layout::FirstSlot)] = {fill.code, fill.dots};
    return stored;
}

QString placeText(const CharacterPlace& place, const QStringList& messageNames) {
    //: Where a character is: %1 the character, %2 the message ("Welcome Msg 1"), %3 its
    //: position from 1.
    return Text::tr("%1 at %2, position %3")
        .arg(shopCharacterText(place.character), messageNames.value(place.message - 1),
             QString::number(place.position));
}

QStringList typeNames(const QList<ShopRemedy>& remedies) {
    QStringList names;
    for (const ShopRemedy& remedy : remedies) {
        if (remedy.kind == ShopRemedy::Kind::SwitchType)
            names.append(characterTypeName(remedy.characterType));
    }
    return names;
}

} // namespace

ShopCells shopCellsForText(const QString& text) {
    ShopCells cells;
    for (const char32_t character : text.toUcs4()) {
        const bool control = character < Blank || (character >= 0x7F && character <= 0x9F);
        if (control) {
            cells.append({0, std::uint8_t(character)});
            continue;
        }
        // The character view's stand-ins for control codes are those codes.
        const auto standIn = character <= 0xFFFF && character > 0xFF
                                 ? codeForCharacter(QChar(char16_t(character)))
                                 : std::nullopt;
        cells.append(standIn ? ShopCell{0, standIn} : ShopCell{character, std::nullopt});
    }
    return cells;
}

ShopCells shopCellsForBytes(std::span<const std::uint8_t> bytes, int characterType,
                            const StoredCharacters& stored) {
    const CodeMap map(stored);
    ShopCells cells;
    for (const std::uint8_t byte : bytes) {
        char32_t wanted = map.shownAt(characterType, byte);
        if (byte >= 0xA0 && byte != SoftHyphen)
            wanted = byte; // a Latin-1 letter the display does not draw there
        cells.append({wanted, byte});
    }
    return cells;
}

int freeSlot(const StoredCharacters& stored, int busySlot) {
    for (int slot = layout::FirstSlot; slot <= layout::LastSlot; ++slot) {
        if (slot != busySlot && stored[std::size_t(slot - layout::FirstSlot)].code == 0)
            return slot;
    }
    return 0;
}

std::uint8_t freeCharacterCode(const QList<QList<std::uint8_t>>& messageBytes, int characterType,
                               const StoredCharacters& stored) {
    std::array<bool, 256> used{};
    for (const auto& message : messageBytes) {
        for (const std::uint8_t byte : message)
            used[byte] = true;
    }
    for (const StoredCharacter& character : stored)
        used[character.code] = true;
    // A sign that the type draws as USA/Europe does first: the others are
    // national letters and signs that a shop may want.
    for (const bool national : {false, true}) {
        for (const std::uint8_t code : RarelyNeededCodes) {
            if (!used[code] && isNationalCharacter(characterType, code) == national)
                return code;
        }
    }
    return 0;
}

ShopAnalysis analyseShopText(const QList<ShopCells>& messages, int characterType,
                             const StoredCharacters& stored, int busySlot) {
    const CodeMap map(stored);
    const Codes codes = codesUnder(messages, characterType, map);

    ShopAnalysis analysis;
    for (qsizetype m = 0; m < messages.size(); ++m) {
        QList<std::uint8_t>& bytes = analysis.bytes.emplace_back();
        for (qsizetype i = 0; i < messages[m].size(); ++i)
            bytes.append(codes[m][i].value_or(messages[m][i].byte.value_or(0)));
    }

    // The codes under each type that has national characters.
    QList<Codes> codesByType;
    for (int type = 0; type < NationalSetCount; ++type)
        codesByType.append(type == characterType ? codes : codesUnder(messages, type, map));

    for (qsizetype m = 0; m < messages.size(); ++m) {
        for (qsizetype i = 0; i < messages[m].size(); ++i) {
            const ShopCell& cell = messages[m][i];
            const auto code = codes[m][i];
            if (cell.character == 0 || (code && (!cell.byte || cell.byte == code)))
                continue;
            ShopProblem problem;
            problem.place = {int(m + 1), int(i + 1), cell.character};

            if (code) {
                const int slot = map.slotAt(*code);
                problem.remedies.append(
                    {ShopRemedy::Kind::UseCode,
                     characterType,
                     *code,
                     slot,
                     {},
                     ShopFix{{}, {}, rewritesFor(messages, codes, cell.character)}});
                analysis.problems.append(problem);
                continue;
            }
            if (const auto native = CodeMap::nativeCode(characterType, cell.character))
                problem.hidingSlot = map.slotAt(*native);

            for (int type = 0; type < NationalSetCount; ++type) {
                const auto typeCode = codesByType[type][m][i];
                if (type == characterType || !typeCode)
                    continue;
                ShopRemedy remedy{ShopRemedy::Kind::SwitchType, type, *typeCode, 0, {}, {}};
                for (qsizetype n = 0; n < messages.size(); ++n) {
                    for (qsizetype j = 0; j < messages[n].size(); ++j) {
                        if (messages[n][j].character && codes[n][j] && !codesByType[type][n][j])
                            remedy.lost.append({int(n + 1), int(j + 1), messages[n][j].character});
                    }
                }
                remedy.fix = {type, {}, rewritesFor(messages, codesByType[type], 0)};
                problem.remedies.append(remedy);
            }

            if (const GlyphColumns* pattern = glyphs::patternFor(cell.character)) {
                ShopRemedy remedy{ShopRemedy::Kind::UserDefined, characterType, 0, 0, {}, {}};
                remedy.slot = freeSlot(stored, busySlot);
                remedy.code = freeCharacterCode(analysis.bytes, characterType, stored);
                if (remedy.possible()) {
                    const SlotFill fill{remedy.slot, remedy.code, *pattern};
                    const CodeMap filled(withSlot(stored, fill));
                    remedy.fix = {{},
                                  fill,
                                  rewritesFor(messages, codesUnder(messages, characterType, filled),
                                              cell.character)};
                }
                problem.remedies.append(remedy);
            }
            analysis.problems.append(problem);
        }
    }
    return analysis;
}

QList<TypeFit> characterTypesByFit(const QList<ShopCells>& messages,
                                   const StoredCharacters& stored) {
    const CodeMap map(stored);
    QList<TypeFit> fits;
    for (int type = 0; type < NationalSetCount; ++type) {
        TypeFit fit{type, {}};
        const Codes codes = codesUnder(messages, type, map);
        for (qsizetype m = 0; m < messages.size(); ++m) {
            for (qsizetype i = 0; i < messages[m].size(); ++i) {
                const char32_t character = messages[m][i].character;
                if (character && !codes[m][i] && !fit.needingSlots.contains(character))
                    fit.needingSlots.append(character);
            }
        }
        fits.append(fit);
    }
    std::stable_sort(fits.begin(), fits.end(), [](const TypeFit& a, const TypeFit& b) {
        return a.needingSlots.size() < b.needingSlots.size();
    });
    return fits;
}

QString shopCharacterText(char32_t character) {
    if (QChar::isPrint(character) && QChar::category(character) != QChar::Mark_NonSpacing &&
        character != SoftHyphen && character != Blank)
        return QString::fromUcs4(&character, 1);
    return QStringLiteral("U+%1").arg(quint32(character), 4, 16, QLatin1Char('0')).toUpper();
}

QString shopProblemText(const ShopProblem& problem, int characterType,
                        const QStringList& messageNames) {
    const QString where = placeText(problem.place, messageNames);
    const QString type = characterTypeName(characterType);
    if (problem.showable()) {
        const ShopRemedy& use = problem.remedies.front();
        if (use.slot)
            //: %1 is where a character is ("€ at Welcome Msg 1, position 7"), %2 a user-defined
            //: character's number, %3 its code in hex.
            return Text::tr("%1 is not shown as typed: User Defined Character %2 shows it at "
                            "code %3")
                .arg(where, QString::number(use.slot), hexByteText(use.code));
        //: %1 is where a character is ("ü at Welcome Msg 1, position 3"), %2 a character type
        //: such as GERMANY, %3 the code in hex at which that type shows it.
        return Text::tr("%1 is not shown as typed: %2 shows it at code %3")
            .arg(where, type, hexByteText(use.code));
    }

    QString text;
    const QStringList types = typeNames(problem.remedies);
    const bool userDefined = !problem.remedies.isEmpty() &&
                             problem.remedies.back().kind == ShopRemedy::Kind::UserDefined;
    if (problem.hidingSlot)
        //: %1 is where a character is, %2 a character type, %3 the number of the user-defined
        //: character that takes the code at which that type has it.
        text = Text::tr("%1 is not shown: %2 has it at a code that User Defined Character %3 "
                        "takes")
                   .arg(where, type, QString::number(problem.hidingSlot));
    else
        //: %1 is where a character is, %2 the character type in use, such as USA/Europe.
        text = Text::tr("%1 is not in %2").arg(where, type);

    if (!types.isEmpty()) {
        text += types.size() > 1
                    //: After "ü at Welcome Msg 1, position 3 is not in USA/Europe". %1 lists
                    //: character types, such as "GERMANY, SWEDEN".
                    ? Text::tr(": %1 have it").arg(types.join(QStringLiteral(", ")))
                    //: After "ü at Welcome Msg 1, position 3 is not in USA/Europe". %1 is a
                    //: character type, such as GERMANY.
                    : Text::tr(": %1 has it").arg(types.front());
        if (userDefined)
            //: After "ü at Welcome Msg 1, position 3 is not in USA/Europe: GERMANY has it".
            text += Text::tr(", or use a user-defined character");
    } else if (userDefined)
        //: After "€ at Welcome Msg 1, position 7 is not in USA/Europe".
        text += Text::tr(": no character type has it; use a user-defined character");
    else
        //: After "€ at Welcome Msg 1, position 7 is not in USA/Europe": neither a character
        //: type nor the glyph library has it. User Defined Character is the window's tab.
        text += Text::tr(": no character type has it and there is no pattern for it; draw it "
                         "on the tab User Defined Character");

    if (userDefined) {
        const ShopRemedy& remedy = problem.remedies.back();
        if (!remedy.slot)
            //: After a suggestion to use a user-defined character.
            text += Text::tr(" (but all nine user-defined characters are taken)");
        else if (!remedy.code)
            //: After a suggestion to use a user-defined character.
            text += Text::tr(" (but the messages use every code that one could take)");
    }
    return text;
}

QString shopRemedyCaption(const ShopRemedy& remedy) {
    switch (remedy.kind) {
    case ShopRemedy::Kind::UseCode:
        //: A button that puts the code %1 (hex) into the message.
        return Text::tr("Use code %1").arg(hexByteText(remedy.code));
    case ShopRemedy::Kind::SwitchType:
        //: A button that chooses the character type %1, such as GERMANY.
        return Text::tr("Switch to %1").arg(characterTypeName(remedy.characterType));
    case ShopRemedy::Kind::UserDefined:
        break;
    }
    //: A button that stores the character's pattern as a user-defined character.
    return Text::tr("Use a user-defined character");
}

QString shopRemedyDescription(const ShopRemedy& remedy, const QStringList& messageNames) {
    switch (remedy.kind) {
    case ShopRemedy::Kind::UseCode:
        //: What a button does: %1 is a code in hex.
        return Text::tr("Puts the code %1 into the message wherever the character is.")
            .arg(hexByteText(remedy.code));
    case ShopRemedy::Kind::SwitchType: {
        //: What a button does: %1 is a character type, such as GERMANY.
        QString text = Text::tr("Chooses the character type %1 and puts its codes into the "
                                "messages.")
                           .arg(characterTypeName(remedy.characterType));
        if (!remedy.lost.isEmpty()) {
            QStringList places;
            for (const CharacterPlace& place : remedy.lost)
                places.append(placeText(place, messageNames));
            //: %1 is a character type, %2 lists places ("@ at Welcome Msg 2, position 5").
            text += u' ' + Text::tr("%1 does not show %2.")
                               .arg(characterTypeName(remedy.characterType),
                                    places.join(QStringLiteral("; ")));
        }
        return text;
    }
    case ShopRemedy::Kind::UserDefined:
        break;
    }
    if (!remedy.possible())
        //: Why a button does nothing.
        return Text::tr("No user-defined character or code is free.");
    //: What a button does: %1 is the number of a user-defined character, %2 a code in hex.
    return Text::tr("Stores the pattern as User Defined Character %1 on code %2 and puts that "
                    "code into the message wherever the character is.")
        .arg(QString::number(remedy.slot), hexByteText(remedy.code));
}

} // namespace vez
