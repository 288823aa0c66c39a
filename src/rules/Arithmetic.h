#pragma once

#include "base/Rounding.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Commands may carry any 32-bit number, so the rules compute in 64 bits and come back through these or
// through CheckedInt32.

inline constexpr int32_t MaxInt32 = std::numeric_limits<int32_t>::max();
inline constexpr int32_t MinInt32 = std::numeric_limits<int32_t>::min();

// The lower limit wins should the two cross.
constexpr int32_t LimitToInt32(int64_t value, int32_t min = MinInt32, int32_t max = MaxInt32) {
    return value < min ? min : static_cast<int32_t>(std::min<int64_t>(value, max));
}

// A stored time stamp can be any number too, so the difference wraps instead of overflowing.
constexpr int64_t TicksBetween(int64_t from, int64_t to) {
    return static_cast<int64_t>(static_cast<uint64_t>(to) - static_cast<uint64_t>(from));
}
