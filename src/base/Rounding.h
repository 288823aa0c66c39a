#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

// To the nearest whole number; a half goes to the even neighbour. That is the processor's
// default rounding mode, which nothing in the game changes.
template <std::floating_point Real>
Real RoundHalfEven(Real value) {
    return std::rint(value);
}

// Drops the fraction. Unlike a cast it is defined for every value: NaN gives 0, and a value out
// of range the nearest limit.
constexpr int32_t TruncateToInt(double value) {
    using Limits = std::numeric_limits<int32_t>;
    if (value >= Limits::max())
        return Limits::max();
    if (value <= Limits::min())
        return Limits::min();
    return value == value ? static_cast<int32_t>(value) : 0;
}

inline int32_t RoundToInt(double value) {
    return TruncateToInt(RoundHalfEven(value));
}

inline int32_t FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

inline int32_t CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

// Narrows a sum or product that was worked out in 64 bits, or throws std::overflow_error.
constexpr int32_t CheckedInt32(std::integral auto value) {
    if (!std::in_range<int32_t>(value))
        throw std::overflow_error("The value does not fit in 32 bits");
    return static_cast<int32_t>(value);
}

// The same narrowing, for results that are meant to wrap around.
constexpr int32_t WrappedInt32(int64_t value) {
    return static_cast<int32_t>(value);
}
