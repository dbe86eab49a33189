#pragma once

// The settings record in plain words: what "show" prints, and where two
// records differ, field by field.

#include "SettingsImage.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace vez::cli {

// The four display settings by their list entries, both welcome messages as
// text and as hex, each user-defined character that has a code as a picture
// of dots, and the reserved bytes that are not zero.
QString describeRecord(const Record& record);

struct RecordDifference {
    int fileOffset = 0; // 0 to 125, as in a settings file
    // "welcome message 1, position 5": English in every language, for scripts.
    QString field;
    std::uint8_t fileValue = 0;
    std::uint8_t displayValue = 0;
    // "welcome message 1, position 5: file 41 'A', display 42 'B'", in the
    // user's language.
    QString text() const;
};

// Every byte in which what the display holds differs from the file, in record order.
QList<RecordDifference> compareRecords(const Record& file, const Record& display);

// Why a record read from a file is no settings record (an option byte that is
// no entry of its list), or empty when it is one.
QString recordRefusal(const Record& record);

} // namespace vez::cli
