#pragma once

#include "base/Guid.h"

// Splits the players in half by their id, in the same way on the device and on the backend.
namespace AbTesting {

inline bool IsInExperimentGroup(ByteView playerId) {
    return !playerId.empty() && playerId.front() % 2 == 0;
}

inline bool IsInExperimentGroup(const Guid& playerId) {
    return IsInExperimentGroup(playerId.ToBytes());
}

} // namespace AbTesting
