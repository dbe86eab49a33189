#pragma once

// The factory settings as a record: what a download or a save writes from a
// window that has just started, and what a description that leaves a field
// out takes it from.

#include "SettingsImage.h"

namespace vez {

// The "(Default)" entry of each list, both default welcome texts with 00 in
// the cells after them, no user-defined character, every reserved byte 0.
Record factoryRecord();

} // namespace vez
