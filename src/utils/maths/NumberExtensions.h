/*
 * Small arithmetic helpers: powers and range tests for numbers, and a product for vectors.
 */
#pragma once

#include "base/Rounding.h"

#include <glm/glm.hpp>

namespace FloatExtensions {

constexpr float Square(float value) {
    return value * value;
}

constexpr float Cube(float value) {
    return value * value * value;
}

constexpr bool IsBetweenInclusive(float value, float min, float max) {
    return value >= min && value <= max;
}

constexpr bool IsBetweenExclusive(float value, float min, float max) {
    return value > min && value < max;
}

} // namespace FloatExtensions

// Both wrap round on overflow.
namespace IntExtensions {

constexpr int32_t Square(int32_t value) {
    // Multiplied in 64 bits, where the product always fits; signed overflow in 32 bits would be
    // undefined. 65536 squared wraps to 0.
    return WrappedInt32(int64_t{value} * value);
}

constexpr int32_t Cube(int32_t value) {
    // The square is wrapped first because a full cube may not fit into 64 bits. The low 32 bits
    // come out the same.
    return WrappedInt32(int64_t{Square(value)} * value);
}

} // namespace IntExtensions

namespace Vector3Extensions {

// Component by component.
inline glm::vec3 Mult(glm::vec3 a, glm::vec3 b) {
    return a * b;
}

} // namespace Vector3Extensions
