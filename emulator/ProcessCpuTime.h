#pragma once

// CPU time this process has used so far, in milliseconds: how the tests and the
// benchmark tell a wait that blocks from one that spins.

#include <ctime>

inline double processCpuMs() {
    return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}
