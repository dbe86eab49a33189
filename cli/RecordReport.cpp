#include "RecordReport.h"

#include "CharacterSlot.h"
#include "HexText.h"
#include "MessageCharset.h"
#include "SettingsFile.h"
#include "ShownMessage.h"
#include "TableText.h"
#include "ValueTables.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(RecordReport)
};

// A field's name is English for scripts (the JSON "field" of a difference) and
// in the user's language in everything a person reads.
enum class Wording { English, UserLanguage };

QString worded(const char* text, Wording wording) {
    return wording == Wording::UserLanguage ? QCoreApplication::translate("RecordReport", text)
                                            : QString::fromLatin1(text);
}

struct NamedList {
    const char* name;
    values::OptionList list;
};

constexpr std::array<NamedList, 4> OptionFields = {{
    //: The name of a setting, as show and the differences of a read-back write it; show writes
    //: it with a capital letter.
    {QT_TRANSLATE_NOOP("RecordReport", "display baud rate"), values::DisplayBaudRateList},
    //: The name of a setting (the display's character set).
    {QT_TRANSLATE_NOOP("RecordReport", "character type"), values::CharacterTypeList},
    //: The name of a setting (the commands the display understands).
    {QT_TRANSLATE_NOOP("RecordReport", "command mode"), values::CommandModeList},
    //: The name of a setting (what the display passes on to a device behind it).
    {QT_TRANSLATE_NOOP("RecordReport", "passthru mode"), values::PassthruModeList},
}};

struct Message {
    const char* name;
    int first;
    int length;
};

constexpr std::array<Message, 2> Messages = {{
    //: The name of the display's first welcome text, as show and the differences write it.
    {QT_TRANSLATE_NOOP("RecordReport", "welcome message 1"), layout::Message1First,
     layout::Message1Length},
    //: The name of the display's second welcome text, as show and the differences write it.
    {QT_TRANSLATE_NOOP("RecordReport", "welcome message 2"), layout::Message2First,
     layout::Message2Length},
}};

// Slots shown side by side in one band of the picture.
constexpr int SlotsPerBand = 5;

std::uint8_t byteAt(const Record& record, int imageIndex) {
    return record.at(std::size_t(imageIndex - layout::RecordFirst));
}

QString capitalized(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// "0 'USA/Europe  (Default)'", or "16 (no entry of its list)".
QString optionValueText(const values::OptionList& list, std::uint8_t value) {
    if (!list.isPosition(value))
        //: A setting's value that is no entry of the setting's list: %1 is the number.
        return Text::tr("%1 (no entry of its list)").arg(QString::number(value));
    return QStringLiteral("%1 '%2'").arg(QString::number(value), tableText(list.entries[value]));
}

// "41 'A'"; a code without a character of its own shows its stand-in, 00 nothing.
QString characterValueText(std::uint8_t value) {
    const QString character = characterForCode(value);
    if (character.isEmpty())
        return hexByteText(value);
    return QStringLiteral("%1 '%2'").arg(hexByteText(value), character);
}

QString messageText(const Record& record, const Message& message) {
    return charactersForCodes(std::span(record).subspan(
        std::size_t(message.first - layout::RecordFirst), std::size_t(message.length)));
}

QString hexRow(const Record& record, int first, int length) {
    QStringList bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(hexByteText(byteAt(record, first + i)));
    return bytes.join(u' ');
}

// The field that an image index belongs to and how its values read.
struct FieldOfByte {
    QString name;
    QString (*valueText)(const FieldOfByte&, std::uint8_t);
    const values::OptionList* list = nullptr;
};

QString hexValue(const FieldOfByte&, std::uint8_t value) {
    return hexByteText(value);
}
QString characterValue(const FieldOfByte&, std::uint8_t value) {
    return characterValueText(value);
}
QString optionValue(const FieldOfByte& field, std::uint8_t value) {
    return optionValueText(*field.list, value);
}

FieldOfByte fieldOf(int imageIndex, Wording wording) {
    for (const NamedList& option : OptionFields) {
        if (option.list.imageIndex == imageIndex)
            return {worded(option.name, wording), optionValue, &option.list};
    }
    for (const Message& message : Messages) {
        if (imageIndex >= message.first && imageIndex < message.first + message.length)
            //: A byte of a welcome message: %1 is the message ("welcome message 1"), %2 the
            //: position of the character in it, from 1.
            return {worded(QT_TRANSLATE_NOOP("RecordReport", "%1, position %2"), wording)
                        .arg(worded(message.name, wording),
                             QString::number(imageIndex - message.first + 1)),
                    characterValue};
    }
    if (imageIndex >= layout::SlotAreaFirst && imageIndex <= layout::SlotAreaLast) {
        const int slot = (imageIndex - layout::SlotAreaFirst) / layout::SlotSize + 1;
        const int byte = imageIndex - layout::slotBase(slot);
        if (byte == layout::SlotCodeOffset)
            //: The byte that holds the code of user-defined character %1 (1 to 9).
            return {worded(QT_TRANSLATE_NOOP("RecordReport", "user-defined character %1, code"),
                           wording)
                        .arg(QString::number(slot)),
                    characterValue};
        //: A byte of the picture of user-defined character %1 (1 to 9): its column %2 of dots.
        return {worded(QT_TRANSLATE_NOOP("RecordReport", "user-defined character %1, column %2"),
                       wording)
                    .arg(QString::number(slot), QString::number(byte)),
                hexValue};
    }
    //: A byte that the display does not use: %1 is its place in a settings file, from 0.
    return {worded(QT_TRANSLATE_NOOP("RecordReport", "reserved byte at file offset %1"), wording)
                .arg(QString::number(imageIndex - layout::RecordFirst)),
            hexValue};
}

// Rows of '#' and '.' for the coded slots, up to SlotsPerBand side by side.
QStringList slotPictures(const Record& record) {
    QList<int> coded;
    for (int slot = layout::FirstSlot; slot <= layout::LastSlot; ++slot) {
        if (byteAt(record, layout::slotBase(slot) + layout::SlotCodeOffset) != 0)
            coded.append(slot);
    }
    if (coded.isEmpty())
        return {Text::tr("User-defined characters: none has a code.")};

    //: Above the pictures of the user-defined characters, each headed "3: 41 'A'".
    QStringList lines{Text::tr("User-defined characters (slot: code):")};
    constexpr int CellWidth = 12;
    for (qsizetype start = 0; start < coded.size(); start += SlotsPerBand) {
        const QList<int> band = coded.mid(start, SlotsPerBand);
        QString header = QStringLiteral("  ");
        for (const int slot : band) {
            const std::uint8_t code =
                byteAt(record, layout::slotBase(slot) + layout::SlotCodeOffset);
            header += QStringLiteral("%1: %2")
                          .arg(QString::number(slot), characterValueText(code))
                          .leftJustified(CellWidth);
        }
        lines.append(header.trimmed().prepend(QStringLiteral("  ")));
        for (int row = 0; row < layout::SlotRowCount; ++row) {
            QString line = QStringLiteral("  ");
            for (const int slot : band) {
                QString picture;
                for (int column = 1; column <= layout::SlotColumnCount; ++column) {
                    const DotColumn dots = columnDots(
                        byteAt(record, layout::slotColumn(layout::slotBase(slot), column)));
                    picture += dots.at(std::size_t(row)) ? u'#' : u'.';
                }
                line += picture.leftJustified(CellWidth);
            }
            lines.append(line.trimmed().prepend(QStringLiteral("  ")));
        }
        if (start + SlotsPerBand < coded.size())
            lines.append(QString());
    }
    return lines;
}

} // namespace

QString describeRecord(const Record& record) {
    const auto label = [](const char* name) {
        return capitalized(worded(name, Wording::UserLanguage));
    };
    // Values start in one column, at least two blanks after the longest label.
    int labelWidth = 20;
    for (const NamedList& option : OptionFields)
        labelWidth = std::max(labelWidth, int(label(option.name).size()) + 2);
    for (const Message& message : Messages)
        labelWidth = std::max(labelWidth, int(label(message.name).size()) + 2);

    QStringList lines;
    for (const NamedList& option : OptionFields) {
        lines.append(label(option.name).leftJustified(labelWidth) +
                     optionValueText(option.list, byteAt(record, option.list.imageIndex)));
    }
    lines.append(QString());

    for (const Message& message : Messages) {
        lines.append(label(message.name).leftJustified(labelWidth) + u'"' +
                     messageText(record, message) + u'"');
        // One row of hex per display line of 20 characters.
        for (int first = 0; first < message.length; first += layout::Message1Length)
            lines.append(QString(labelWidth, u' ') +
                         hexRow(record, message.first + first, layout::Message1Length));
        lines.append(QString(labelWidth, u' ') +
                     shownMessageLine(record, message.first == layout::Message1First ? 1 : 2));
    }
    lines.append(QString());

    lines.append(slotPictures(record));
    lines.append(QString());

    QStringList reserved;
    for (const int index : layout::ReservedIndexes) {
        if (const std::uint8_t value = byteAt(record, index); value != 0)
            //: A reserved byte that is not zero: %1 is its place in a settings file, %2 its value
            //: in hex.
            reserved.append(
                Text::tr("offset %1: %2")
                    .arg(QString::number(index - layout::RecordFirst), hexByteText(value)));
    }
    if (reserved.isEmpty())
        lines.append(Text::tr("Reserved bytes: all zero."));
    else
        //: %1 is the reserved bytes, such as "offset 125: 7F, offset 126: 01".
        lines.append(Text::tr("Reserved bytes that are not zero (file offset: value): %1")
                         .arg(reserved.join(QStringLiteral(", "))));
    return lines.join(u'\n') + u'\n';
}

QString RecordDifference::text() const {
    const FieldOfByte byteField = fieldOf(fileOffset + layout::RecordFirst, Wording::UserLanguage);
    //: A byte in which the display differs from the file: %1 is where it is ("welcome message
    //: 1, position 5"), %2 the file's value and %3 the display's ("41 'A'").
    return Text::tr("%1: file %2, display %3")
        .arg(byteField.name, byteField.valueText(byteField, fileValue),
             byteField.valueText(byteField, displayValue));
}

QList<RecordDifference> compareRecords(const Record& file, const Record& display) {
    QList<RecordDifference> differences;
    for (std::size_t offset = 0; offset < file.size(); ++offset) {
        if (file[offset] == display[offset])
            continue;
        const int index = int(offset) + layout::RecordFirst;
        differences.append(
            {int(offset), fieldOf(index, Wording::English).name, file[offset], display[offset]});
    }
    return differences;
}

QString recordRefusal(const Record& record) {
    if (recordHasValidOptionPositions(record))
        return {};
    for (const NamedList& option : OptionFields) {
        const std::uint8_t value = byteAt(record, option.list.imageIndex);
        if (!option.list.isPosition(value))
            //: Why a file is no settings file: %1 is a setting ("character type"), %2 its value,
            //: %3 the last position of its list.
            return Text::tr("its %1 is %2, which is no entry of its list (0 to %3)")
                .arg(worded(option.name, Wording::UserLanguage), QString::number(value),
                     QString::number(option.list.entries.size() - 1));
    }
    return {};
}

} // namespace vez::cli
