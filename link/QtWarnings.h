#pragma once

// Qt's own warnings (a read on a port that has just hung up, a lock folder
// that cannot be written) speak to developers, not to the user: the messages
// the user reads are the programs' own. The programs keep them off standard
// error; VEZ470_QT_WARNINGS=1 in the environment lets them through.

namespace vez {

inline constexpr const char* QtWarningsVariable = "VEZ470_QT_WARNINGS";

// Installs the message handler that drops Qt's debug, info and warning
// messages unless the variable is set; critical and fatal ones still pass.
void keepQtWarningsForDevelopers();

} // namespace vez
