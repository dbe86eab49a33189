#pragma once

// What show prints beside a message's bytes: the message as the display
// shows it, and which of its characters are national letters or user-defined
// characters.

#include "SettingsImage.h"

#include <QString>

namespace vez::cli {

// "On the display: "Grüße €"; national characters of GERMANY: ü ß;
// user-defined character 1: €" for message 1 or 2 of the record.
QString shownMessageLine(const Record& record, int message);

} // namespace vez::cli
