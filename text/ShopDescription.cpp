#include "ShopDescription.h"

#include "GlyphLibrary.h"
#include "HexText.h"
#include "NationalCharacters.h"
#include "PreviewCells.h"
#include "ShopText.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <array>

namespace vez {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ShopDescription)
};

// A text of the plain description's rules, in their words.
QString plainText(const char* text) {
    return QCoreApplication::translate("SettingsDescription", text);
}

const QString TextKey = QStringLiteral("text");
const QString GlyphKey = QStringLiteral("glyph");
const QString CodeKey = QStringLiteral("code");
const QString RowsKey = QStringLiteral("rows");
const QString AutoCode = QStringLiteral("auto");
constexpr std::uint8_t AutoPlaceholder = 0xFF; // a code no slot can have: taken, shows nothing

struct ShopMessageField {
    int message;
    int first;
    int length;
    const char* tooManyCharacters;
};

constexpr std::array<ShopMessageField, 2> MessageFields = {{
    {1, layout::Message1First, layout::Message1Length,
     "it holds %1 characters, but its line holds 20"},
    {2, layout::Message2First, layout::Message2Length,
     "it holds %1 characters, but its two lines hold 40"},
}};

QString messageField(int message) {
    return QStringLiteral("welcome-message-%1").arg(message);
}
QString slotField(int slot) {
    return QStringLiteral("user-defined-character-%1").arg(slot);
}

bool isShopMessage(const QString& field, const QJsonValue& value) {
    return value.isObject() && (field == messageField(1) || field == messageField(2));
}

// user-defined-character-N given by a glyph: N, or 0.
int glyphSlotOf(const QString& field, const QJsonValue& value) {
    if (!value.isObject() || !value.toObject().contains(GlyphKey))
        return 0;
    for (int slot = layout::FirstSlot; slot <= layout::LastSlot; ++slot) {
        if (field == slotField(slot))
            return slot;
    }
    return 0;
}

QString namedCharacter(char32_t character) {
    return QStringLiteral("\"%1\" (U+%2)")
        .arg(shopCharacterText(character),
             QStringLiteral("%1").arg(quint32(character), 4, 16, QLatin1Char('0')).toUpper());
}

struct GlyphSlot {
    int slot = 0;
    char32_t character = 0;
    GlyphColumns dots{};
    bool autoCode = false;
};

std::variant<GlyphSlot, DescriptionError> readGlyphSlot(int slot, const QJsonObject& value) {
    const QString field = slotField(slot);
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key() != GlyphKey && it.key() != CodeKey)
            //: Why a part of a user-defined character is refused. %1 and %2 are the JSON keys
            //: glyph and code.
            return DescriptionError{field + u'.' + it.key(),
                                    Text::tr("no such part of a user-defined character given "
                                             "by its glyph; give %1 and %2")
                                        .arg(GlyphKey, CodeKey)};
    }
    const QList<uint> glyph = value[GlyphKey].toString().toUcs4();
    if (!value[GlyphKey].isString() || glyph.size() != 1)
        //: Why the glyph of a user-defined character is refused.
        return DescriptionError{field + QStringLiteral(".glyph"),
                                Text::tr("wants one character, such as \"€\"")};
    const GlyphColumns* pattern = glyphs::patternFor(glyph.front());
    if (!pattern)
        //: %1 is a character, such as "€" (U+20AC); %2 the command that lists the library, %3
        //: the JSON key rows.
        return DescriptionError{
            field + QStringLiteral(".glyph"),
            Text::tr("the glyph library has no pattern for %1 (\"%2\" lists it); give its %3 "
                     "instead")
                .arg(namedCharacter(glyph.front()), QStringLiteral("vez470 glyphs"), RowsKey)};
    if (!value.contains(CodeKey))
        return DescriptionError{field + QStringLiteral(".code"), plainText("missing")};
    return GlyphSlot{slot, glyph.front(), *pattern, value[CodeKey] == QJsonValue(AutoCode)};
}

StoredCharacters slotsOf(const Record& record) {
    StoredCharacters characters{};
    for (int slot = layout::FirstSlot; slot <= layout::LastSlot; ++slot) {
        const std::size_t base = std::size_t(layout::slotBase(slot) - layout::RecordFirst);
        StoredCharacter& stored = characters[std::size_t(slot - layout::FirstSlot)];
        stored.code = record[base + layout::SlotCodeOffset];
        for (std::size_t column = 0; column < stored.columns.size(); ++column)
            stored.columns[column] = record[base + 1 + column] & 0x7F;
    }
    return characters;
}

// Why a character of a text cannot be shown, and what would show it.
QString problemText(const ShopProblem& problem, int characterType, int freeSlotNumber) {
    const QString character = namedCharacter(problem.place.character);
    const QString type = characterTypeName(characterType);
    const QString position = QString::number(problem.place.position);
    QString text =
        problem.hidingSlot
            //: %1 is a character, %2 its position, %3 a character type, %4 the field of the
            //: user-defined character that takes the code at which that type has it.
            ? Text::tr("%1 at position %2 is not shown: %3 has it at a code that %4 takes")
                  .arg(character, position, type, slotField(problem.hidingSlot))
            //: %1 is a character, such as "ü" (U+00FC), %2 its position, %3 the character
            //: type, such as USA/Europe.
            : Text::tr("%1 at position %2 is not in %3").arg(character, position, type);

    QStringList remedies;
    QStringList fittingTypes; // those that show every other character as well
    for (const ShopRemedy& remedy : problem.remedies) {
        if (remedy.kind == ShopRemedy::Kind::SwitchType && remedy.lost.isEmpty())
            fittingTypes.append(characterTypeName(remedy.characterType));
    }
    if (fittingTypes.size() == 1)
        //: A remedy: %1 is a character type that has the character.
        remedies.append(Text::tr("%1 has it").arg(fittingTypes.front()));
    else if (!fittingTypes.isEmpty())
        //: A remedy: %1 lists character types that have the character, such as "GERMANY,
        //: SWEDEN".
        remedies.append(Text::tr("%1 have it").arg(fittingTypes.join(QStringLiteral(", "))));
    for (const ShopRemedy& remedy : problem.remedies) {
        const QString other = characterTypeName(remedy.characterType);
        if (remedy.kind == ShopRemedy::Kind::SwitchType && remedy.lost.isEmpty()) {
            continue;
        } else if (remedy.kind == ShopRemedy::Kind::SwitchType) {
            QStringList lost;
            for (const CharacterPlace& place : remedy.lost)
                //: A character that another type would not show: %1 the character, %2 the
                //: field of its message, %3 its position.
                lost.append(Text::tr("%1 in %2 at position %3")
                                .arg(namedCharacter(place.character), messageField(place.message),
                                     QString::number(place.position)));
            //: A remedy: %1 is a character type that has the character, %2 lists characters
            //: of the messages that it does not have.
            remedies.append(
                Text::tr("%1 has it (but not %2)").arg(other, lost.join(QStringLiteral(", "))));
        } else if (freeSlotNumber) {
            const QString example =
                QStringLiteral("\"%1\": {\"%2\": \"%3\", \"%4\": \"%5\"}")
                    .arg(slotField(freeSlotNumber), GlyphKey,
                         shopCharacterText(problem.place.character), CodeKey, AutoCode);
            //: A remedy: %1 is a user-defined character in JSON, such as
            //: "user-defined-character-1": {"glyph": "€", "code": "auto"}.
            remedies.append(Text::tr("give it a user-defined character: %1").arg(example));
        } else {
            //: A remedy that cannot be had.
            remedies.append(Text::tr("a user-defined character would show it, but all nine are "
                                     "taken"));
        }
    }
    if (remedies.isEmpty())
        //: After "... is not in USA/Europe": neither a character type nor the glyph library has
        //: the character. %1 is the JSON key rows.
        return text + Text::tr(": no character type has it and the glyph library has no pattern "
                               "for it; give a user-defined character with its %1")
                          .arg(RowsKey);
    //: A character that cannot be shown and the remedies: %1 is "\"ü\" (U+00FC) at position 3
    //: is not in USA/Europe", %2 the remedies, such as "GERMANY has it".
    return Text::tr("%1: %2").arg(text,
                                  //: Joins the remedies for a character: "GERMANY has it, or
                                  //: give it a user-defined ...".
                                  remedies.join(Text::tr(", or ")));
}

} // namespace

bool hasShopForms(const QJsonObject& description) {
    for (auto it = description.begin(); it != description.end(); ++it) {
        if (isShopMessage(it.key(), it.value()) || glyphSlotOf(it.key(), it.value()))
            return true;
    }
    return false;
}

std::variant<Record, DescriptionError> settingsFromShopDescription(const QJsonObject& description,
                                                                   const Record& base) {
    // The plain fields first, glyphs with a code as the code and rows they stand for.
    QJsonObject plain = description;
    QList<GlyphSlot> autoSlots;
    std::array<std::optional<QString>, MessageFields.size()> texts;
    for (auto it = description.begin(); it != description.end(); ++it) {
        if (const int slot = glyphSlotOf(it.key(), it.value())) {
            const auto read = readGlyphSlot(slot, it.value().toObject());
            if (const auto* error = std::get_if<DescriptionError>(&read))
                return *error;
            const GlyphSlot& glyph = std::get<GlyphSlot>(read);
            if (glyph.autoCode) {
                autoSlots.append(glyph);
                plain.remove(it.key());
            } else {
                plain.insert(it.key(),
                             QJsonObject{{CodeKey, it.value()[CodeKey]},
                                         {RowsKey, QJsonArray::fromStringList(
                                                       glyphs::patternRows(glyph.dots))}});
            }
        } else if (isShopMessage(it.key(), it.value())) {
            const QJsonObject message = it.value().toObject();
            const int index = it.key() == messageField(1) ? 0 : 1;
            for (auto part = message.begin(); part != message.end(); ++part) {
                if (part.key() != TextKey)
                    //: Why a part of a welcome message is refused; %1 is the JSON key text.
                    return DescriptionError{
                        it.key() + u'.' + part.key(),
                        Text::tr("no such part of a message; give %1").arg(TextKey)};
            }
            if (!message[TextKey].isString())
                //: Why a welcome message's text is refused: it must be a JSON string.
                return DescriptionError{it.key() + QStringLiteral(".text"),
                                        Text::tr("wants text, such as \"Grüße aus Köln\"")};
            const QString hexField = it.key() + QStringLiteral("-hex");
            if (description.contains(hexField))
                return DescriptionError{
                    hexField, plainText("give either %1 or %2, not both").arg(it.key(), hexField)};
            texts[std::size_t(index)] = message[TextKey].toString();
            plain.remove(it.key());
        }
    }
    auto made = settingsFromDescription(plain, base);
    if (std::holds_alternative<DescriptionError>(made))
        return made;
    Record record = std::get<Record>(made);

    const int characterType = record[std::size_t(layout::CharacterType - layout::RecordFirst)];
    StoredCharacters characters = slotsOf(record);
    for (const GlyphSlot& glyph : autoSlots)
        characters[std::size_t(glyph.slot - layout::FirstSlot)] = {AutoPlaceholder, glyph.dots};

    QList<ShopCells> messages;
    for (const ShopMessageField& field : MessageFields) {
        const auto& text = texts[std::size_t(field.message - 1)];
        if (!text) {
            // A message given otherwise stays as it is; its characters count
            // only for what another type would no longer show.
            const auto bytes = std::span(record).subspan(
                std::size_t(field.first - layout::RecordFirst), std::size_t(field.length));
            ShopCells cells = shopCellsForBytes(bytes, characterType, characters);
            for (ShopCell& cell : cells) {
                if (cell.byte >= 0x80)
                    cell.character = 0;
            }
            messages.append(cells);
            continue;
        }
        messages.append(shopCellsForText(*text));
        if (messages.back().size() > field.length)
            return DescriptionError{
                messageField(field.message),
                plainText(field.tooManyCharacters).arg(QString::number(messages.back().size()))};
    }

    // Each code given "auto" is one that the messages do not use once shown.
    const ShopAnalysis first = analyseShopText(messages, characterType, characters);
    for (const GlyphSlot& glyph : autoSlots) {
        StoredCharacter& stored = characters[std::size_t(glyph.slot - layout::FirstSlot)];
        stored.code = freeCharacterCode(first.bytes, characterType, characters);
        if (stored.code == 0)
            //: Why "code": "auto" of a user-defined character cannot be had.
            return DescriptionError{slotField(glyph.slot) + QStringLiteral(".code"),
                                    Text::tr("no code is free: the messages use every code that "
                                             "a user-defined character could take")};
    }
    const ShopAnalysis analysis = analyseShopText(messages, characterType, characters);
    if (!analysis.problems.isEmpty()) {
        const int message = analysis.problems.front().place.message;
        // Each character that wants a user-defined one is offered a slot of its own.
        QList<char32_t> wanting;
        QList<int> freeSlots;
        for (int slot = layout::FirstSlot; slot <= layout::LastSlot; ++slot) {
            if (characters[std::size_t(slot - layout::FirstSlot)].code == 0)
                freeSlots.append(slot);
        }
        QStringList reasons;
        for (const ShopProblem& problem : analysis.problems) {
            if (problem.place.message != message)
                continue;
            if (!wanting.contains(problem.place.character))
                wanting.append(problem.place.character);
            const qsizetype index = wanting.indexOf(problem.place.character);
            reasons.append(problemText(problem, characterType, freeSlots.value(index, 0)));
        }
        return DescriptionError{messageField(message), reasons.join(QStringLiteral("; "))};
    }

    for (const ShopMessageField& field : MessageFields) {
        if (!texts[std::size_t(field.message - 1)])
            continue;
        auto target = std::span(record).subspan(std::size_t(field.first - layout::RecordFirst),
                                                std::size_t(field.length));
        std::fill(target.begin(), target.end(), std::uint8_t{0});
        const QList<std::uint8_t>& bytes = analysis.bytes[field.message - 1];
        std::copy(bytes.begin(), bytes.end(), target.begin());
    }
    for (const GlyphSlot& glyph : autoSlots) {
        const StoredCharacter& stored = characters[std::size_t(glyph.slot - layout::FirstSlot)];
        const std::size_t slotBase =
            std::size_t(layout::slotBase(glyph.slot) - layout::RecordFirst);
        record[slotBase + layout::SlotCodeOffset] = stored.code;
        std::copy(stored.columns.begin(), stored.columns.end(), record.begin() + slotBase + 1);
    }
    return record;
}

} // namespace vez
