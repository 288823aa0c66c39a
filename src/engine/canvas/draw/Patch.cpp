/*
 * Holds a piece of a picture as a ring of corners and trims it by straight lines. Position and
 * picture place are interpolated together, so the picture does not slide when its edge moves. A
 * patch that is cut away entirely has no corners, and further steps leave it so.
 */
#include "engine/canvas/draw/Patch.h"

#include <algorithm>

Patch::Patch(const Box& area, const Box& source) {
    constexpr std::array<glm::vec2, 4> places{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (size_t i = 0; i < places.size(); ++i)
        _corners[i] = {glm::mix(area.Min, area.Max, places[i]), glm::mix(source.Min, source.Max, places[i])};
}

void Patch::Transform(const glm::mat3x2& matrix) {
    for (Corner& corner : std::span(_corners.data(), _count))
        corner.Position = matrix * glm::vec3(corner.Position, 1);
}

void Patch::Cut(glm::vec2 point, glm::vec2 normal) {
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.Position - point, normal); };
    // The test below drops corners that lie exactly on the line, so an untouched patch has to
    // leave here unchanged.
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; }))
        return;

    const Patch whole = *this;
    _count = 0;
    // A straight cut adds at most one corner to a convex shape; whatever exceeds the array is
    // dropped.
    const auto keep = [this](const Corner& corner) {
        if (_count < _corners.size())
            _corners[_count++] = corner;
    };
    for (size_t i = 0; i < whole._count; ++i) {
        const Corner& from = whole._corners[i];
        const Corner& to = whole._corners[(i + 1) % whole._count];
        if (depth(from) > 0)
            keep(from);
        if ((depth(from) > 0) != (depth(to) > 0)) {
            // With depths of 3 and -1 the share is 3 / 4, so the new corner lies three quarters of
            // the way along the edge.
            const float share = depth(from) / (depth(from) - depth(to));
            keep({glm::mix(from.Position, to.Position, share), glm::mix(from.Source, to.Source, share)});
        }
    }
}

// The four normals point inwards, so what stays is the overlap with the box.
void Patch::Clip(const Box& box) {
    Cut(box.Min, {1, 0});
    Cut(box.Min, {0, 1});
    Cut(box.Max, {-1, 0});
    Cut(box.Max, {0, -1});
}
