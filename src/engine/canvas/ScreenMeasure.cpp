#include "engine/canvas/ScreenMeasure.h"

#include "engine/canvas/UiRect.h"

#include <array>
#include <cmath>

ScreenMeasure::ScreenMeasure(const SceneObject& above) : _above(above), _placement(PlacementOf(above)) {}

Box ScreenMeasure::ScreenArea(const UiRect& rect) const {
    const std::optional<Upright> placement = PlacementFromAbove(rect.Object());
    const std::optional<Box> placed = placement ? Placed(*placement, rect.Area()) : std::nullopt;
    return placed ? *placed : rect.ScreenArea();
}

std::optional<ScreenMeasure::Upright> ScreenMeasure::PlacementOf(const SceneObject& object) {
    const glm::mat4& toWorld = object.WorldMatrix();
    if (toWorld[1].x != 0 || toWorld[2].x != 0 || toWorld[0].y != 0 || toWorld[2].y != 0)
        return std::nullopt;
    return Upright{{toWorld[0].x, toWorld[1].y}, glm::vec2(toWorld[3])};
}

std::optional<ScreenMeasure::Upright> ScreenMeasure::PlacementBelow(const Upright& parent,
                                                                    const SceneObject& child) {
    if (child.LocalRotation() != NoRotation || !std::isfinite(child.LocalPosition().z) ||
        !std::isfinite(child.LocalScale().z))
        return std::nullopt;
    return Upright{parent.Scale * glm::vec2(child.LocalScale()), parent(glm::vec2(child.LocalPosition()))};
}

std::optional<Box> ScreenMeasure::Placed(const Upright& placement, const Box& area) {
    const glm::vec2 from = placement(area.PointAt({0, 0}));
    const glm::vec2 to = placement(area.PointAt({1, 1}));
    if (!std::isfinite(from.x + from.y + to.x + to.y))
        return std::nullopt;
    return Box{glm::min(from, to), glm::max(from, to)};
}

// None where `above` is not above it or is far above, or where one of those from `above` down has no
// placement of its own.
std::optional<ScreenMeasure::Upright> ScreenMeasure::PlacementFromAbove(const SceneObject& object) const {
    if (!_placement)
        return std::nullopt;
    std::array<const SceneObject*, Deepest> between;
    size_t count = 0;
    for (const SceneObject* each = &object; each != &_above; each = each->Parent()) {
        if (!each || count == Deepest)
            return std::nullopt;
        between[count++] = each;
    }
    // Down, as the world matrices are multiplied.
    std::optional<Upright> placement = _placement;
    while (placement && count > 0)
        placement = PlacementBelow(*placement, *between[--count]);
    return placement;
}
