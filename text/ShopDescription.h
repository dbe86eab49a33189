#pragma once

// The forms of a settings description in the shop's own letters:
//
//   "welcome-message-1": {"text": "Grüße aus Köln"}
//       the text in any characters, each shown with the code that the
//       character type or a user-defined character has for it; a character
//       that none shows is refused with its position and what would show it
//   "user-defined-character-1": {"glyph": "€", "code": "7E"}
//       the glyph library's pattern for the character on the code; with
//       "code": "auto" on a code that neither message uses, and a text's €
//       then takes that code
//
// settingsFromDescription hands a description that uses them here.

#include "SettingsDescription.h"

namespace vez {

// True when a field of the description has one of these forms.
bool hasShopForms(const QJsonObject& description);

// The base record with every field of the description replaced.
std::variant<Record, DescriptionError> settingsFromShopDescription(const QJsonObject& description,
                                                                   const Record& base);

} // namespace vez
