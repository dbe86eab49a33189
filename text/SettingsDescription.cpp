#include "SettingsDescription.h"

#include "CharacterSlot.h"
#include "DuplicateJsonKeys.h"
#include "HexText.h"
#include "MessageCharset.h"
#include "ShopDescription.h"
#include "TableText.h"
#include "ValueTables.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <array>
#include <cmath>

namespace vez {

namespace {

// The texts of this file, for translation. The field names and the JSON in
// the messages are what a description holds: they stay as they are.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SettingsDescription)
};

struct ListField {
    const char* name;
    values::OptionList list;
};

constexpr std::array<ListField, 4> ListFields = {{
    {"display-baud-rate", values::DisplayBaudRateList},
    {"character-type", values::CharacterTypeList},
    {"command-mode", values::CommandModeList},
    {"passthru-mode", values::PassthruModeList},
}};

struct MessageField {
    const char* name;
    const char* hexName;
    int first;
    int length;
    // Why the message is refused when it is longer than the display has room
    // for, given as text and as hex (translatable; %1 is how long it is).
    const char* tooManyCharacters;
    const char* tooManyBytes;
};

constexpr std::array<MessageField, 2> MessageFields = {{
    {"welcome-message-1", "welcome-message-1-hex", layout::Message1First, layout::Message1Length,
     //: Why welcome message 1 is refused: it is longer than the display's line.
     QT_TRANSLATE_NOOP("SettingsDescription", "it holds %1 characters, but its line holds 20"),
     //: Why welcome message 1, given as hex, is refused: it is longer than the display's line.
     QT_TRANSLATE_NOOP("SettingsDescription", "it holds %1 bytes, but its line holds 20")},
    {"welcome-message-2", "welcome-message-2-hex", layout::Message2First, layout::Message2Length,
     //: Why welcome message 2 is refused: it is longer than the display's two lines.
     QT_TRANSLATE_NOOP("SettingsDescription", "it holds %1 characters, but its two lines hold 40"),
     //: Why welcome message 2, given as hex, is refused: it is longer than the display's two
     //: lines.
     QT_TRANSLATE_NOOP("SettingsDescription", "it holds %1 bytes, but its two lines hold 40")},
}};

const QString ReservedField = QStringLiteral("reserved");
const QString CodeKey = QStringLiteral("code");
const QString RowsKey = QStringLiteral("rows");
const QString HexKey = QStringLiteral("hex");
constexpr char16_t Lit = u'#';
constexpr char16_t Unlit = u'.';

QString slotField(int slot) {
    return QStringLiteral("user-defined-character-%1").arg(slot);
}

// The slot (1 to 9) that a field name gives, or 0.
int slotOfField(const QString& field) {
    for (int slot = layout::FirstSlot; slot <= layout::LastSlot; ++slot) {
        if (field == slotField(slot))
            return slot;
    }
    return 0;
}

std::size_t offsetOf(int imageIndex) {
    return std::size_t(imageIndex - layout::RecordFirst);
}

std::span<std::uint8_t> bytesOf(Record& record, int imageIndex, int length) {
    return std::span(record).subspan(offsetOf(imageIndex), std::size_t(length));
}

// An entry as a description compares it: without "(Default)", its blanks
// simplified.
QString entryKey(const QString& text) {
    QString key = text;
    key.remove(QStringLiteral("(Default)"), Qt::CaseInsensitive);
    return key.simplified();
}

QString entryText(std::string_view entry) {
    return tableText(entry).simplified();
}

QString characterName(char32_t character) {
    const QString hex =
        QStringLiteral("U+%1").arg(quint32(character), 4, 16, QLatin1Char('0')).toUpper();
    const QString text = QString::fromUcs4(&character, 1);
    if (character > 0xFFFF || !text.front().isPrint())
        return hex;
    return QStringLiteral("\"%1\" (%2)").arg(text, hex);
}

// Hex digits, blanks between bytes allowed; nothing when a character is not
// a hex digit or a blank.
std::optional<QString> hexDigitsOf(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return std::nullopt;
        digits.append(c);
    }
    return digits;
}

QString hexBytesText(std::span<const std::uint8_t> bytes) {
    QStringList texts;
    for (const std::uint8_t byte : bytes)
        texts.append(hexByteText(byte));
    return texts.join(u' ');
}

QString wantsText(const char* example) {
    //: Why a field is refused: it must be a JSON string. %1 is an example value.
    return Text::tr("wants text, such as %1").arg(QLatin1String(example));
}

// ---- reading fields ----------------------------------------------------------

std::optional<QString> readListField(const ListField& field, const QJsonValue& value,
                                     Record& record) {
    const values::OptionList& list = field.list;
    const int last = int(list.entries.size()) - 1;
    std::optional<int> position;
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::floor(number) == number && number >= 0 && number <= last)
            position = int(number);
    } else if (value.isString()) {
        const QString given = value.toString();
        bool isNumber = false;
        const int number = given.trimmed().toInt(&isNumber);
        if (isNumber && number >= 0 && number <= last)
            position = number;
        for (int i = 0; !position && i <= last; ++i) {
            if (entryKey(given).compare(entryKey(tableText(list.entries[std::size_t(i)])),
                                        Qt::CaseInsensitive) == 0)
                position = i;
        }
    } else {
        //: Why a list field is refused: %1 is an entry of its list (kept in English), %2 the
        //: last position.
        return Text::tr("wants an entry of its list as text, such as \"%1\", or its position, 0 "
                        "to %2")
            .arg(entryText(list.entries[std::size_t(list.defaultPosition)]), QString::number(last));
    }
    if (!position) {
        QStringList entries;
        for (const std::string_view entry : list.entries)
            entries.append(entryKey(tableText(entry)));
        const QString given = value.isString() ? QStringLiteral("\"%1\"").arg(value.toString())
                                               : descriptionValueText(value);
        //: Why a list field is refused: %1 is the value given, %2 the list's entries (kept
        //: in English), %3 the last position.
        return Text::tr("%1 is no entry of its list; give one of %2, or a position, 0 to %3")
            .arg(given, entries.join(QStringLiteral(", ")), QString::number(last));
    }
    record[offsetOf(list.imageIndex)] = std::uint8_t(*position);
    return std::nullopt;
}

// Packs the codes as the window packs a message: one stream of hex digit pairs,
// 00 once it runs out.
void packCodes(const QList<std::uint8_t>& codes, std::span<std::uint8_t> field) {
    QString joined;
    for (const std::uint8_t code : codes)
        joined += hexByteText(code);
    packHexText(joined, field);
}

std::optional<QString> readMessageText(const MessageField& field, const QJsonValue& value,
                                       Record& record) {
    if (!value.isString())
        return wantsText("\"SHOP 12 WELCOME\"");
    const QList<uint> characters = value.toString().toUcs4();
    if (characters.size() > field.length)
        return QCoreApplication::translate("SettingsDescription", field.tooManyCharacters)
            .arg(QString::number(characters.size()));
    QList<std::uint8_t> codes;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        // Latin-1 itself, control codes included; or a stand-in as the window shows it.
        std::optional<std::uint8_t> code;
        if (character <= 0xFF)
            code = std::uint8_t(character);
        else if (character <= 0xFFFF)
            code = codeForCharacter(QChar(char16_t(character)));
        if (!code)
            //: Why a welcome message is refused: %1 is the character, such as "€" (U+20AC),
            //: %2 its position in the message. The escape after "control codes as" is how a
            //: description writes a control code: keep it as it is.
            return Text::tr("the character %1 at position %2 is not in the message character "
                            "set, Latin-1 (control codes as \\u00XX)")
                .arg(characterName(character), QString::number(i + 1));
        codes.append(*code);
    }
    packCodes(codes, bytesOf(record, field.first, field.length));
    return std::nullopt;
}

std::optional<QString> readMessageHex(const MessageField& field, const QJsonValue& value,
                                      Record& record) {
    if (!value.isString())
        return wantsText("\"53 48 4F 50\"");
    const std::optional<QString> digits = hexDigitsOf(value.toString());
    if (!digits)
        //: Why a welcome message given as hex is refused; %1 is the value given.
        return Text::tr("\"%1\" is not hex: give each byte as two hex digits, 00 to FF")
            .arg(value.toString());
    if (digits->size() % 2 != 0)
        //: Why a welcome message given as hex is refused; %1 is the number of hex digits.
        return Text::tr("it has an odd number of hex digits (%1): give two for each byte")
            .arg(QString::number(digits->size()));
    if (digits->size() / 2 > field.length)
        return QCoreApplication::translate("SettingsDescription", field.tooManyBytes)
            .arg(QString::number(digits->size() / 2));
    packHexText(*digits, bytesOf(record, field.first, field.length));
    return std::nullopt;
}

struct FieldFault {
    QString subfield; // appended to the field's name, such as ".rows"
    QString reason;
};

std::optional<FieldFault> readSlotCode(const QJsonValue& value, std::uint8_t& code) {
    const QString text = value.toString();
    if (!value.isString() || text.isEmpty() || text.size() > 2)
        //: Why the code of a user-defined character is refused: it must be a JSON string of
        //: two hex digits.
        return FieldFault{QStringLiteral(".code"),
                          Text::tr("wants the character code as two hex digits, 20 to 7E, such "
                                   "as \"41\"")};
    const auto parsed = parseSlotCode(text);
    if (const auto* error = std::get_if<SlotCodeError>(&parsed)) {
        if (*error == SlotCodeError::NotHexDigit)
            return FieldFault{
                QStringLiteral(".code"),
                //: Why the code of a user-defined character is refused; %1 is the value given.
                Text::tr("\"%1\" is not hex: give two hex digits, 20 to 7E").arg(text)};
        return FieldFault{QStringLiteral(".code"),
                          //: Why the code of a user-defined character is refused; %1 is the
                          //: code given, in hex.
                          Text::tr("%1 is outside 20 to 7E, the codes that a user-defined "
                                   "character can have")
                              .arg(text.toUpper())};
    }
    code = std::get<std::uint8_t>(parsed);
    return std::nullopt;
}

std::optional<FieldFault> readSlotRows(const QJsonValue& value,
                                       std::array<DotColumn, layout::SlotColumnCount>& columns) {
    const FieldFault notRows{
        QStringLiteral(".rows"),
        //: Why the dots of a user-defined character are refused. %1 and %2 are the characters
        //: for a lit and an unlit dot (# and .), %3 an example in JSON.
        Text::tr("wants seven rows, top to bottom, each five of \"%1\" (lit) and \"%2\" "
                 "(unlit), such as %3")
            .arg(QChar(Lit), QChar(Unlit), QStringLiteral("[\"..#..\", \".#.#.\", ...]"))};
    if (!value.isArray() || value.toArray().size() != layout::SlotRowCount)
        return notRows;
    const QJsonArray rows = value.toArray();
    for (int row = 0; row < layout::SlotRowCount; ++row) {
        const QString text = rows[row].toString();
        const bool wellFormed =
            rows[row].isString() && text.size() == layout::SlotColumnCount &&
            std::all_of(text.begin(), text.end(), [](QChar c) { return c == Lit || c == Unlit; });
        if (!wellFormed)
            return FieldFault{QStringLiteral(".rows"),
                              //: Why the dots of a user-defined character are refused: %1 is
                              //: the row's number, %2 the row as given, %3 and %4 the
                              //: characters for a lit and an unlit dot (# and .).
                              Text::tr("row %1, %2, is not five of \"%3\" (lit) and \"%4\" "
                                       "(unlit)")
                                  .arg(QString::number(row + 1), descriptionValueText(rows[row]),
                                       QChar(Lit), QChar(Unlit))};
        for (int column = 0; column < layout::SlotColumnCount; ++column)
            columns[std::size_t(column)][std::size_t(row)] = text[column] == Lit;
    }
    return std::nullopt;
}

std::optional<FieldFault> readSlot(const QJsonValue& value, std::span<std::uint8_t> bytes) {
    if (value.isNull()) {
        std::fill(bytes.begin(), bytes.end(), std::uint8_t{0});
        return std::nullopt;
    }
    const FieldFault notSlot{
        QString(),
        //: Why a user-defined character is refused. %1 and %2 are the JSON keys code and
        //: rows, %3 the JSON null.
        Text::tr("wants {\"%1\": \"41\", \"%2\": [seven rows of five dots]}, or %3 for none")
            .arg(CodeKey, RowsKey, QStringLiteral("null"))};
    if (!value.isObject())
        return notSlot;
    const QJsonObject slot = value.toObject();
    for (auto it = slot.begin(); it != slot.end(); ++it) {
        if (it.key() != CodeKey && it.key() != RowsKey && it.key() != HexKey)
            //: Why a part of a user-defined character is refused. %1 and %2 are the JSON keys
            //: code and rows.
            return FieldFault{u'.' + it.key(),
                              Text::tr("no such part of a user-defined character; give %1 and %2")
                                  .arg(CodeKey, RowsKey)};
    }
    if (slot.contains(HexKey)) {
        if (slot.contains(CodeKey) || slot.contains(RowsKey))
            //: Why a user-defined character is refused. %1, %2 and %3 are the JSON keys hex,
            //: code and rows.
            return FieldFault{
                QStringLiteral(".hex"),
                Text::tr("give either %1 or %2 and %3, not both").arg(HexKey, CodeKey, RowsKey)};
        const std::optional<QString> digits = hexDigitsOf(slot[HexKey].toString());
        if (!slot[HexKey].isString() || !digits || digits->size() != 2 * layout::SlotSize)
            //: Why the bytes of a user-defined character are refused: they must be the
            //: character code and the five columns of dots, as hex.
            return FieldFault{QStringLiteral(".hex"),
                              Text::tr("wants the six bytes as stored, the code and five "
                                       "columns, as hex: \"41 7E 09 09 09 7E\"")};
        packHexText(*digits, bytes);
        return std::nullopt;
    }
    if (!slot.contains(CodeKey))
        //: After the name of a part of a user-defined character: it is not given.
        return FieldFault{QStringLiteral(".code"), Text::tr("missing")};
    if (!slot.contains(RowsKey))
        //: After the name of a part of a user-defined character: it is not given.
        return FieldFault{QStringLiteral(".rows"), Text::tr("missing")};
    std::uint8_t code = 0;
    if (auto fault = readSlotCode(slot[CodeKey], code))
        return fault;
    std::array<DotColumn, layout::SlotColumnCount> columns{};
    if (auto fault = readSlotRows(slot[RowsKey], columns))
        return fault;
    bytes[layout::SlotCodeOffset] = code;
    for (int column = 1; column <= layout::SlotColumnCount; ++column)
        bytes[std::size_t(layout::slotColumn(0, column))] =
            columnByte(columns[std::size_t(column - 1)]);
    return std::nullopt;
}

QString reservedOffsetsText() {
    QStringList offsets;
    for (const int index : layout::ReservedIndexes)
        offsets.append(QString::number(offsetOf(index)));
    return offsets.join(QStringLiteral(", "));
}

std::optional<FieldFault> readReserved(const QJsonValue& value, Record& record) {
    if (!value.isObject())
        //: Why the reserved bytes are refused: they are given as a JSON object of the file
        //: offsets and the bytes in hex.
        return FieldFault{QString(), Text::tr("wants the reserved bytes by file offset, such as "
                                              "{\"122\": \"FF\"}")};
    const QJsonObject bytes = value.toObject();
    for (auto it = bytes.begin(); it != bytes.end(); ++it) {
        const auto index = std::find_if(
            layout::ReservedIndexes.begin(), layout::ReservedIndexes.end(),
            [&](int reserved) { return it.key() == QString::number(offsetOf(reserved)); });
        if (index == layout::ReservedIndexes.end())
            return FieldFault{u'.' + it.key(),
                              //: %1 lists the file offsets of the reserved bytes.
                              Text::tr("no reserved byte has this file offset; those are %1")
                                  .arg(reservedOffsetsText())};
        const std::optional<QString> digits = hexDigitsOf(it.value().toString());
        if (!it.value().isString() || !digits || digits->size() != 2)
            return FieldFault{u'.' + it.key(),
                              //: Why a reserved byte is refused.
                              Text::tr("wants the byte as two hex digits, such as \"FF\"")};
        packHexText(*digits, bytesOf(record, *index, 1));
    }
    return std::nullopt;
}

// ---- describing ------------------------------------------------------------------

QString messageText(const Record& record, const MessageField& field) {
    const auto bytes = std::span(record).subspan(offsetOf(field.first), std::size_t(field.length));
    auto end = bytes.end();
    while (end != bytes.begin() && *(end - 1) == 0)
        --end; // the cells after the text
    QString text;
    for (auto it = bytes.begin(); it != end; ++it)
        text += QChar(char16_t(*it)); // Latin-1; control codes are escaped when written
    return text;
}

QJsonValue slotDescription(const Record& record, int slot) {
    const auto bytes =
        std::span(record).subspan(offsetOf(layout::slotBase(slot)), std::size_t(layout::SlotSize));
    if (std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte == 0; }))
        return QJsonValue(QJsonValue::Undefined);
    const std::uint8_t code = bytes[layout::SlotCodeOffset];
    const bool dotsSayAll =
        std::all_of(bytes.begin() + 1, bytes.end(), [](std::uint8_t byte) { return byte < 0x80; });
    if (code < layout::LowestSlotCode || code > layout::HighestSlotCode || !dotsSayAll)
        return QJsonObject{{HexKey, hexBytesText(bytes)}};
    QJsonArray rows;
    for (int row = 0; row < layout::SlotRowCount; ++row) {
        QString text;
        for (int column = 1; column <= layout::SlotColumnCount; ++column)
            text +=
                columnDots(bytes[std::size_t(layout::slotColumn(0, column))]).at(std::size_t(row))
                    ? Lit
                    : Unlit;
        rows.append(text);
    }
    return QJsonObject{{CodeKey, hexByteText(code)}, {RowsKey, rows}};
}

bool isTextField(const QString& field) {
    for (const ListField& list : ListFields) {
        if (field == QLatin1String(list.name))
            return true;
    }
    for (const MessageField& message : MessageFields) {
        if (field == QLatin1String(message.name) || field == QLatin1String(message.hexName))
            return true;
    }
    return false;
}

QString unknownFieldReason() {
    //: %1 lists field names; %2 to %3 name the fields of the user-defined characters
    //: (user-defined-character-1 to -9); %4 and %5 are the hex forms of the messages, %6 the
    //: field of the reserved bytes. The names stay as they are.
    return Text::tr("no such field in a settings description; the fields are %1, %2 to %3, the "
                    "hex forms %4 and %5, and %6")
        .arg(descriptionFieldNames().mid(0, 6).join(QStringLiteral(", ")),
             slotField(layout::FirstSlot), QStringLiteral("-%1").arg(layout::LastSlot),
             QLatin1String(MessageFields[0].hexName), QLatin1String(MessageFields[1].hexName),
             ReservedField);
}

// Qt writes \n, \t and the like for some control codes, \u001f for others,
// and the codes 7F to 9F and the soft hyphen as they are; all become \u00XX.
// A backslash only ever starts an escape, and these codes only occur inside
// strings.
QByteArray withControlCodesEscaped(const QByteArray& json) {
    static constexpr std::string_view ShortEscapes = "bfnrt";
    static constexpr std::array<std::uint8_t, 5> ShortEscapeCodes = {0x08, 0x0C, 0x0A, 0x0D, 0x09};
    const auto escape = [](std::uint8_t code) {
        return "\\u00" + hexByteText(code).toLatin1();
    };
    QByteArray out;
    out.reserve(json.size());
    for (qsizetype i = 0; i < json.size(); ++i) {
        const auto byte = std::uint8_t(json[i]);
        const auto next = i + 1 < json.size() ? std::uint8_t(json[i + 1]) : std::uint8_t(0);
        if (byte == '\\') {
            const auto found = ShortEscapes.find(char(next));
            if (found != std::string_view::npos) {
                out += escape(ShortEscapeCodes[found]);
                ++i;
            } else if (next == 'u') {
                out += "\\u" + json.mid(i + 2, 4).toUpper(); // Qt writes lower case
                i += 5;
            } else {
                out += json.mid(i, 2);
                ++i;
            }
        } else if (byte == 0x7F) {
            out += escape(byte);
        } else if (byte == 0xC2 && ((next >= 0x80 && next <= 0x9F) || next == 0xAD)) {
            out += escape(next);
            ++i;
        } else {
            out += char(byte);
        }
    }
    return out;
}

QString givenTwiceReason() {
    //: Why a field of a settings description is refused: its name stands twice in one JSON
    //: object, and a JSON reader would keep only the last.
    return Text::tr("given twice; give each field once");
}

} // namespace

QString DescriptionError::text() const {
    //: %1 is the name of a field of a settings description, %2 what is wrong with it.
    return field.isEmpty() ? reason : Text::tr("%1: %2").arg(field, reason);
}

QStringList descriptionFieldNames() {
    QStringList names;
    for (const ListField& list : ListFields)
        names.append(QLatin1String(list.name));
    for (const MessageField& message : MessageFields)
        names.append(QLatin1String(message.name));
    for (int slot = layout::FirstSlot; slot <= layout::LastSlot; ++slot)
        names.append(slotField(slot));
    names.append(ReservedField);
    return names;
}

QJsonObject describeSettings(const Record& record) {
    QJsonObject description;
    for (const ListField& field : ListFields) {
        const std::uint8_t position = record[offsetOf(field.list.imageIndex)];
        // A position outside its list (read from a display) stays a number.
        description.insert(QLatin1String(field.name),
                           field.list.isPosition(position)
                               ? QJsonValue(entryText(field.list.entries[position]))
                               : QJsonValue(position));
    }
    for (const MessageField& field : MessageFields)
        description.insert(QLatin1String(field.name), messageText(record, field));
    for (int slot = layout::FirstSlot; slot <= layout::LastSlot; ++slot) {
        const QJsonValue value = slotDescription(record, slot);
        if (!value.isUndefined())
            description.insert(slotField(slot), value);
    }
    QJsonObject reserved;
    for (const int index : layout::ReservedIndexes) {
        if (const std::uint8_t byte = record[offsetOf(index)]; byte != 0)
            reserved.insert(QString::number(offsetOf(index)), hexByteText(byte));
    }
    if (!reserved.isEmpty())
        description.insert(ReservedField, reserved);
    return description;
}

std::variant<Record, DescriptionError> settingsFromDescription(const QJsonObject& description,
                                                               const Record& base) {
    if (hasShopForms(description))
        return settingsFromShopDescription(description, base);
    Record record = base;
    for (auto it = description.begin(); it != description.end(); ++it) {
        const QString field = it.key();
        const QJsonValue value = it.value();
        std::optional<QString> reason;
        bool known = false;
        for (const ListField& list : ListFields) {
            if (field == QLatin1String(list.name)) {
                known = true;
                reason = readListField(list, value, record);
            }
        }
        for (const MessageField& message : MessageFields) {
            if (field == QLatin1String(message.name)) {
                known = true;
                reason = readMessageText(message, value, record);
            } else if (field == QLatin1String(message.hexName)) {
                known = true;
                if (description.contains(QLatin1String(message.name)))
                    //: %1 and %2 are the names of the two forms of a welcome message.
                    reason = Text::tr("give either %1 or %2, not both")
                                 .arg(QLatin1String(message.name), field);
                else
                    reason = readMessageHex(message, value, record);
            }
        }
        if (reason)
            return DescriptionError{field, *reason};
        if (known)
            continue;

        std::optional<FieldFault> fault;
        if (const int slot = slotOfField(field))
            fault = readSlot(value, bytesOf(record, layout::slotBase(slot), layout::SlotSize));
        else if (field == ReservedField)
            fault = readReserved(value, record);
        else
            return DescriptionError{field, unknownFieldReason()};
        if (fault)
            return DescriptionError{field + fault->subfield, fault->reason};
    }
    return record;
}

std::variant<QJsonObject, DescriptionError> parseSettingsDescription(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return DescriptionError{{},
                                //: %1 is the JSON reader's own words, %2 where it stopped.
                                Text::tr("it is not JSON: %1 at byte %2")
                                    .arg(error.errorString(), QString::number(error.offset + 1))};
    if (!document.isObject())
        return DescriptionError{
            {}, Text::tr("a settings description is a JSON object, { ... }, of fields")};
    if (const auto twice = firstDuplicateJsonKey(json))
        return DescriptionError{*twice, givenTwiceReason()};
    return document.object();
}

QByteArray settingsDescriptionJson(const QJsonObject& description) {
    return withControlCodesEscaped(QJsonDocument(description).toJson(QJsonDocument::Indented));
}

std::optional<DescriptionError> setDescriptionField(QJsonObject& description, const QString& field,
                                                    const QString& value) {
    if (isTextField(field)) {
        for (const MessageField& message : MessageFields) {
            if (field == QLatin1String(message.name))
                description.remove(QLatin1String(message.hexName));
            else if (field == QLatin1String(message.hexName))
                description.remove(QLatin1String(message.name));
        }
        description.insert(field, value);
        return std::nullopt;
    }
    if (!slotOfField(field) && field != ReservedField)
        return DescriptionError{field, unknownFieldReason()};
    // A JSON value of any kind, null included, read as the one element of an array.
    QJsonParseError error;
    const QByteArray json = '[' + value.toUtf8() + ']';
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        //: %1 is the value given on the command line.
        return DescriptionError{field, Text::tr("the value %1 is not JSON").arg(value)};
    if (const auto twice = firstDuplicateJsonKey(json))
        return DescriptionError{field + u'.' + *twice, givenTwiceReason()};
    const QJsonValue parsed = document.array().first();
    if (field == ReservedField && parsed.isObject() && description[field].isObject()) {
        QJsonObject reserved = description[field].toObject();
        const QJsonObject added = parsed.toObject();
        for (auto it = added.begin(); it != added.end(); ++it)
            reserved.insert(it.key(), it.value());
        description.insert(field, reserved);
        return std::nullopt;
    }
    description.insert(field, parsed);
    return std::nullopt;
}

QList<DescriptionChange> describeChanges(const Record& before, const Record& after) {
    const QJsonObject was = describeSettings(before);
    const QJsonObject is = describeSettings(after);
    QList<DescriptionChange> changes;
    for (const QString& field : descriptionFieldNames()) {
        const QJsonValue old = was.value(field);
        const QJsonValue now = is.value(field);
        if (old == now)
            continue;
        // What a description leaves out here is all zero: no reserved byte
        // set, an empty character slot (null, as a description writes it).
        const QJsonValue none = field == ReservedField ? QJsonValue(QJsonObject()) : QJsonValue();
        changes.append({field, old.isUndefined() ? none : old, now.isUndefined() ? none : now});
    }
    return changes;
}

QString descriptionValueText(const QJsonValue& value) {
    // The one element of an array, without the brackets.
    const QByteArray json =
        withControlCodesEscaped(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

} // namespace vez
