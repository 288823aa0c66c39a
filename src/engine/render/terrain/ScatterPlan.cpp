/*
 * Works out where the copies of one rule stand, without drawing them. PlanScatter either lays a
 * row along the rule's line or walks a staggered grid over its area, dropping places by shape,
 * clumping and free room. Both draw from a single noise sequence, so adding, removing or
 * reordering a draw changes the copies that follow.
 */
#include "engine/render/terrain/ScatterPlan.h"

#include "engine/render/model/Noise.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <numbers>

namespace {

constexpr float SmallestSpacing = 0.2f;
// How far a copy strays from its place in the grid, as a share of the spacing.
constexpr float Stray = 0.4f;

bool IsWithin(glm::vec2 offset, glm::vec2 size, bool round) {
    // An unset size holds nothing: no Hole takes nothing away, and no Size gives no copies.
    if (size.x <= 0 || size.y <= 0)
        return false;
    const glm::vec2 share = glm::abs(offset) / (size / 2.0f);
    return (round ? glm::length(share) : std::max(share.x, share.y)) <= 1;
}

ScatteredCopy MakeCopy(const ScatterRule& rule, glm::vec2 place, float yaw, glm::vec3 scale,
                       NoiseSequence& noise) {
    const glm::mat4 placed = glm::translate(glm::mat4(1), {place.x, 0, place.y});
    // Braces fix the order of the two draws: first the model, then the shade.
    return {noise.Index(rule.Models.size()), glm::scale(glm::rotate(placed, yaw, {0, 1, 0}), scale),
            1 + rule.Shade * noise.Signed()};
}

// Each stretch of the line takes a whole number of copies, made longer or shorter to meet.
std::vector<ScatteredCopy> PlanRow(const ScatterRule& rule, float spacing, NoiseSequence& noise) {
    std::vector<ScatteredCopy> copies;
    for (size_t i = 0; i + 1 < rule.Line.size(); ++i) {
        const glm::vec2 along = rule.Line[i + 1] - rule.Line[i];
        // A stretch of 7 with a spacing of 2 takes 4 copies, each 1.75 long and so scaled by 0.875
        // along z. A very short one still takes one.
        const float count = std::max(std::round(glm::length(along) / spacing), 1.0f);
        // Half steps put each copy in the middle of its share.
        for (float step = 0.5f; step < count; ++step) {
            const glm::vec3 scale(1, noise.Within(rule.Scale), glm::length(along) / count / spacing);
            copies.push_back(MakeCopy(rule, rule.Line[i] + along * step / count, std::atan2(along.x, along.y),
                                      scale, noise));
        }
    }
    return copies;
}

} // namespace

std::vector<ScatteredCopy> PlanScatter(const ScatterRule& rule, uint32_t seed,
                                       const std::function<float(glm::vec2)>& freeRoom) {
    if (rule.Models.empty())
        return {};
    NoiseSequence noise(seed);
    const float spacing = std::max(rule.Spacing, SmallestSpacing);
    if (!rule.Line.empty())
        return PlanRow(rule, spacing, noise);

    std::vector<ScatteredCopy> copies;
    const glm::ivec2 reach(glm::ceil(rule.Size / 2.0f / spacing));
    for (glm::ivec2 cell = -reach; cell.y <= reach.y; ++cell.y) {
        for (cell.x = -reach.x; cell.x <= reach.x; ++cell.x) {
            // Odd rows shift by half a cell. The remainder is -1 for negative odd rows, hence the
            // test against 0.
            const glm::vec2 stagger(cell.y % 2 == 0 ? 0 : 0.5f, 0);
            const glm::vec2 offset =
                (glm::vec2(cell) + stagger + glm::vec2(noise.InCube()) * Stray) * spacing;
            const glm::vec2 place = rule.Centre + offset;
            if (!IsWithin(offset, rule.Size, rule.Round) || IsWithin(offset, rule.Hole, rule.Round))
                continue;
            const float bareness = 0.5f + 0.5f * SmoothNoise(place / std::max(rule.ClumpSize, spacing), seed);
            // Free room is asked last, as it may have to measure every path.
            if (bareness > rule.Cover || freeRoom(place) < rule.Clearance)
                continue;
            const float yaw = noise.Signed() * std::numbers::pi_v<float>;
            const float scale = noise.Within(rule.Scale);
            copies.push_back(MakeCopy(rule, place, yaw, glm::vec3(scale), noise));
        }
    }
    return copies;
}
