#pragma once

// A display's settings described in words, as a JSON object, for keeping them
// as configuration and writing them by hand:
//
//   display-baud-rate, character-type, command-mode, passthru-mode
//       an entry of the list, as the window lists it, with or without
//       "(Default)", in any case ("germany"), or its position (0, 1, ...)
//   welcome-message-1, welcome-message-2
//       the text, one character per cell, in the message character set
//       (Latin-1; control codes as \u00XX); 00 in the cells after it
//       or {"text": "..."} in any characters, shown with the codes that the
//       character type and the user-defined characters have for them
//       (ShopDescription.h)
//   welcome-message-1-hex, welcome-message-2-hex
//       the message as hex bytes instead ("48 45 4C 4C 4F")
//   user-defined-character-1 ... -9
//       {"code": "41", "rows": seven rows of five "#" (lit) or "." (unlit)},
//       {"hex": "41 7E 09 09 09 7E"} (the six bytes as stored), or null for
//       an empty slot, or {"glyph": "€", "code": "7E" or "auto"} for the
//       glyph library's pattern
//   reserved
//       {"FILE OFFSET": "XX", ...} for reserved bytes
//
// Every field is optional: a field left out keeps its bytes from a base
// record (the factory record, or a settings file).

#include "SettingsImage.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace vez {

struct DescriptionError {
    QString field; // the field at fault, such as "user-defined-character-3.rows"; may be empty
    QString reason;

    // "welcome-message-1: it holds 23 characters, but its line holds 20"
    QString text() const;
};

// The fields in the order in which a description lists them (without the
// hex forms of the messages).
QStringList descriptionFieldNames();

// The record in words: every list and both messages; the user-defined
// characters that are not empty and the reserved bytes that are not 0, so
// that the description on the factory record gives this record back.
QJsonObject describeSettings(const Record& record);

// The base record with every field that the description gives replaced.
std::variant<Record, DescriptionError> settingsFromDescription(const QJsonObject& description,
                                                               const Record& base);

// The JSON text of a description: a JSON object, in UTF-8.
std::variant<QJsonObject, DescriptionError> parseSettingsDescription(const QByteArray& json);

// A description as indented JSON text, with every control code of a message
// (and the soft hyphen) written as a \u00XX escape, so that none hides.
QByteArray settingsDescriptionJson(const QJsonObject& description);

// Sets one field from FIELD=VALUE as given on a command line: the value is
// the text of a list entry, message or hex field, and JSON for a
// user-defined character and for "reserved" (whose offsets are added to
// those the description gives). Setting a message drops its other form.
std::optional<DescriptionError> setDescriptionField(QJsonObject& description, const QString& field,
                                                    const QString& value);

struct DescriptionChange {
    QString field;
    QJsonValue before; // null for an empty character slot, {} for reserved bytes all zero
    QJsonValue after;
};

// The fields of the description in which two records differ, in field order.
QList<DescriptionChange> describeChanges(const Record& before, const Record& after);

// A field's value as one line of compact JSON.
QString descriptionValueText(const QJsonValue& value);

} // namespace vez
