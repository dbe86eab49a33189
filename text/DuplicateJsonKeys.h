#pragma once

// JSON readers keep the last of two equal keys in an object and drop the
// first without a word; a description written by hand must not lose a field
// that way.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vez {

// The first key that an object of the JSON text gives twice, with the keys of
// the objects around it before it ("user-defined-character-1.code"); nothing
// when every object gives each key once. Keys are compared as JSON reads
// them, escapes decoded. The text must be valid JSON.
std::optional<QString> firstDuplicateJsonKey(const QByteArray& json);

} // namespace vez
