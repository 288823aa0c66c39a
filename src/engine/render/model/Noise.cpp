/*
 * Hashes a cell and a seed into a repeatable number, and blends the numbers at four corners into
 * smooth hills.
 */
#include "engine/render/model/Noise.h"

namespace {

uint32_t Stir(uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return bits ^ (bits >> 16);
}

} // namespace

float CellNoise(glm::ivec3 cell, uint32_t seed) {
    uint32_t bits = Stir(seed + 0x9e3779b9u);
    for (int axis = 0; axis < 3; ++axis)
        bits = Stir(bits + static_cast<uint32_t>(cell[axis]));
    // The upper 24 bits fit a float exactly. Divided by 2 to the power 23 they run from 0 to just
    // under 2, hence -1 to just under 1.
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 23) - 1;
}

float SmoothNoise(glm::vec2 point, uint32_t seed) {
    const glm::ivec2 cell(glm::floor(point));
    // The smooth step is level at both ends, so no crease shows where cells meet.
    const glm::vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto corner = [&](int x, int y) { return CellNoise({cell.x + x, cell.y + y, 0}, seed); };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x),
                    glm::mix(corner(0, 1), corner(1, 1), blend.x), blend.y);
}
