#pragma once

// vez470-bench (i): a playbook against many emulated tills beside one
// "vez470 apply" with as many ports.

#include <QString>

// Prints the wall times of bench/fleet.yml on emulated tills, once needing a
// change and once already holding it, beside those of one vez470 apply with a
// port per till; a line that says it was skipped where Ansible is missing.
// False when a run did not end as it should.
bool measurePlaybookAgainstApply(const QString& emulator);
