#include "RecordReport.h"

#include "CharacterSlot.h"
#include "HexText.h"
#include "MessageCharset.h"
#include "SettingsFile.h"
#include "TableText.h"
#include "ValueTables.h"

#include <QStringList>

namespace vez::cli {

namespace {

struct NamedList {
    const char* name;
    values::OptionList list;
};

constexpr std::array<NamedList, 4> OptionFields = {{
    {"display baud rate", values::DisplayBaudRateList},
    {"character type", values::CharacterTypeList},
    {"command mode", values::CommandModeList},
    {"passthru mode", values::PassthruModeList},
}};

struct Message {
    const char* name;
    int first;
    int length;
};

constexpr std::array<Message, 2> Messages = {{
    {"welcome message 1", layout::Message1First, layout::Message1Length},
    {"welcome message 2", layout::Message2First, layout::Message2Length},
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
        return QStringLiteral("%1 (no entry of its list)").arg(value);
    return QStringLiteral("%1 '%2'").arg(value).arg(tableText(list.entries[value]));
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

FieldOfByte fieldOf(int imageIndex) {
    for (const NamedList& option : OptionFields) {
        if (option.list.imageIndex == imageIndex)
            return {QString::fromLatin1(option.name), optionValue, &option.list};
    }
    for (const Message& message : Messages) {
        if (imageIndex >= message.first && imageIndex < message.first + message.length)
            return {QStringLiteral("%1, position %2")
                        .arg(QLatin1String(message.name))
                        .arg(imageIndex - message.first + 1),
                    characterValue};
    }
    if (imageIndex >= layout::SlotAreaFirst && imageIndex <= layout::SlotAreaLast) {
        const int slot = (imageIndex - layout::SlotAreaFirst) / layout::SlotSize + 1;
        const int byte = imageIndex - layout::slotBase(slot);
        if (byte == layout::SlotCodeOffset)
            return {QStringLiteral("user-defined character %1, code").arg(slot), characterValue};
        return {QStringLiteral("user-defined character %1, column %2").arg(slot).arg(byte),
                hexValue};
    }
    return {QStringLiteral("reserved byte at file offset %1").arg(imageIndex - layout::RecordFirst),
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
        return {QStringLiteral("User-defined characters: none has a code.")};

    QStringList lines{QStringLiteral("User-defined characters (slot: code):")};
    constexpr int CellWidth = 12;
    for (qsizetype start = 0; start < coded.size(); start += SlotsPerBand) {
        const QList<int> band = coded.mid(start, SlotsPerBand);
        QString header = QStringLiteral("  ");
        for (const int slot : band) {
            const std::uint8_t code =
                byteAt(record, layout::slotBase(slot) + layout::SlotCodeOffset);
            header += QStringLiteral("%1: %2")
                          .arg(slot)
                          .arg(characterValueText(code))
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
    constexpr int LabelWidth = 20;
    QStringList lines;
    for (const NamedList& option : OptionFields) {
        lines.append(capitalized(QString::fromLatin1(option.name)).leftJustified(LabelWidth) +
                     optionValueText(option.list, byteAt(record, option.list.imageIndex)));
    }
    lines.append(QString());

    for (const Message& message : Messages) {
        lines.append(capitalized(QString::fromLatin1(message.name)).leftJustified(LabelWidth) +
                     u'"' + messageText(record, message) + u'"');
        // One row of hex per display line of 20 characters.
        for (int first = 0; first < message.length; first += layout::Message1Length)
            lines.append(QString(LabelWidth, u' ') +
                         hexRow(record, message.first + first, layout::Message1Length));
    }
    lines.append(QString());

    lines.append(slotPictures(record));
    lines.append(QString());

    QStringList reserved;
    for (const int index : layout::ReservedIndexes) {
        if (const std::uint8_t value = byteAt(record, index); value != 0)
            reserved.append(QStringLiteral("offset %1: %2")
                                .arg(index - layout::RecordFirst)
                                .arg(hexByteText(value)));
    }
    if (reserved.isEmpty())
        lines.append(QStringLiteral("Reserved bytes: all zero."));
    else
        lines.append(QStringLiteral("Reserved bytes that are not zero (file offset: value): ") +
                     reserved.join(QStringLiteral(", ")));
    return lines.join(u'\n') + u'\n';
}

QString RecordDifference::text() const {
    const FieldOfByte byteField = fieldOf(fileOffset + layout::RecordFirst);
    return QStringLiteral("%1: file %2, display %3")
        .arg(field, byteField.valueText(byteField, fileValue),
             byteField.valueText(byteField, displayValue));
}

QList<RecordDifference> compareRecords(const Record& file, const Record& display) {
    QList<RecordDifference> differences;
    for (std::size_t offset = 0; offset < file.size(); ++offset) {
        if (file[offset] == display[offset])
            continue;
        const int index = int(offset) + layout::RecordFirst;
        differences.append({int(offset), fieldOf(index).name, file[offset], display[offset]});
    }
    return differences;
}

QString recordRefusal(const Record& record) {
    if (recordHasValidOptionPositions(record))
        return {};
    for (const NamedList& option : OptionFields) {
        const std::uint8_t value = byteAt(record, option.list.imageIndex);
        if (!option.list.isPosition(value))
            return QStringLiteral("its %1 is %2, which is no entry of its list (0 to %3)")
                .arg(QLatin1String(option.name))
                .arg(value)
                .arg(option.list.entries.size() - 1);
    }
    return {};
}

} // namespace vez::cli
