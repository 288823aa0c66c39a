#pragma once

#include <cstdlib>

// How often a test of faults repeats: a few times as a rule, and in full when the environment variable
// BOUGHKEEP_FULL_FAULTS is set.
inline int Rounds(int lean, int full) {
    return std::getenv("BOUGHKEEP_FULL_FAULTS") ? full : lean;
}
