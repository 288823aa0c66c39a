#pragma once

#include <glm/glm.hpp>

#include <cstdint>

// Randomness for looks. It is kept apart from the game's generator, so that what is drawn, and whether
// anything is, never changes how a seed plays.

// A number from -1 to 1 that depends only on the cell and the seed.
float CellNoise(glm::ivec3 cell, uint32_t seed);
// Rolling hills from -1 to 1, about one unit apart.
float SmoothNoise(glm::vec2 point, uint32_t seed);

class NoiseSequence {
public:
    explicit NoiseSequence(uint32_t seed = 0) : _seed(seed) {}

    float Signed() { return CellNoise({static_cast<int>(++_count), 0, 0}, _seed); }
    float Unit() { return 0.5f + 0.5f * Signed(); }
    // `range` holds the least and the greatest value.
    float Within(glm::vec2 range) { return glm::mix(range.x, range.y, Unit()); }
    glm::vec3 InCube() { return {Signed(), Signed(), Signed()}; }
    size_t Index(size_t count) { return static_cast<size_t>(Unit() * static_cast<float>(count)) % count; }

private:
    uint32_t _seed;
    uint32_t _count = 0;
};
