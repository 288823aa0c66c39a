#pragma once

#include "engine/maths/Maths.h"

#include <cstdint>

// A small seeded generator that gives the same numbers on every machine. What is only for show
// (particles, sound variations) keeps one of its own, so that drawing never changes how a game goes.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : _state(seed) {}

    uint32_t Next();
    // From 0 to 1, both included.
    float Value();
    // Both ends included.
    float Range(float lowest, float highest);
    // The upper end excluded; `lowest` when the two are equal.
    int Range(int lowest, int end);
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();

private:
    uint64_t _state;
};

// The generator of gameplay, seeded by the engine.
namespace Random {

RandomGenerator& Generator();

inline float Value() {
    return Generator().Value();
}
inline float Range(float lowest, float highest) {
    return Generator().Range(lowest, highest);
}
// Between the two numbers of a pair, both included.
inline float Range(glm::vec2 bounds) {
    return Range(bounds.x, bounds.y);
}
inline int Range(int lowest, int end) {
    return Generator().Range(lowest, end);
}

} // namespace Random
