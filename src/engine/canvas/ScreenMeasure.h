#pragma once

#include "engine/canvas/Box.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <optional>

// Works out where rectangles lie on the screen, to the last bit as their ScreenArea gives it, down from the
// world matrix of an object above them through the local poses of those between. The world matrices below it
// are left as they are. That is for an object that has just been moved and may be moved again, as a marker is
// in every frame, where bringing each matrix up to date would be work thrown away.
namespace ScreenMeasure {

// A world matrix that only scales and moves in the canvas's plane, as an upright rectangle's does,
// without the numbers that are 0 or 1 then. It works out each of its own numbers as the full product
// does.
struct Upright {
    glm::vec2 Scale;
    glm::vec2 Offset;

    glm::vec2 operator()(glm::vec2 point) const { return Scale * point + Offset; }
};

// The most objects between a rectangle and the one it is measured from.
inline constexpr size_t Deepest = 16;

// Those of an object from its world matrix; none if it turns.
inline std::optional<Upright> PlacementOf(const SceneObject& object) {
    const glm::mat4& toWorld = object.WorldMatrix();
    if (toWorld[1].x != 0 || toWorld[2].x != 0 || toWorld[0].y != 0 || toWorld[2].y != 0)
        return std::nullopt;
    return Upright{{toWorld[0].x, toWorld[1].y}, glm::vec2(toWorld[3])};
}
// Those of a child from its parent's; none where it turns or has a depth that is not a number, as the
// full product would spread either to the other axes. Measures that walk down a tree ask it of every
// object in every frame.
inline std::optional<Upright> PlacementBelow(const Upright& parent, const SceneObject& child) {
    if (child.LocalRotation() != NoRotation || !std::isfinite(child.LocalPosition().z) ||
        !std::isfinite(child.LocalScale().z))
        return std::nullopt;
    return Upright{parent.Scale * glm::vec2(child.LocalScale()), parent(glm::vec2(child.LocalPosition()))};
}
// The box round a rectangle of this area so placed; none where a number is not finite, as the full
// product spreads that to the other axis.
inline std::optional<Box> Placed(const Upright& placement, const Box& area) {
    const glm::vec2 from = placement(area.PointAt({0, 0}));
    const glm::vec2 to = placement(area.PointAt({1, 1}));
    if (!std::isfinite(from.x + from.y + to.x + to.y))
        return std::nullopt;
    return Box{glm::min(from, to), glm::max(from, to)};
}

} // namespace ScreenMeasure
