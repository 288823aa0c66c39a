#include "engine/canvas/ScreenMeasure.h"

#include "engine/canvas/UiRect.h"

#include <array>
#include <cmath>

namespace {

constexpr size_t Deepest = 16; // objects between a rectangle and the one it is measured from

} // namespace

ScreenMeasure::ScreenMeasure(const SceneObject& above) : _above(above) {
    const glm::mat4& toWorld = above.WorldMatrix();
    if (toWorld[1].x == 0 && toWorld[2].x == 0 && toWorld[0].y == 0 && toWorld[2].y == 0)
        _placement = Upright{{toWorld[0].x, toWorld[1].y}, glm::vec2(toWorld[3])};
}

Box ScreenMeasure::ScreenArea(const UiRect& rect) const {
    const std::optional<Upright> placement = PlacementOf(rect.Object());
    if (!placement)
        return rect.ScreenArea();
    const Box area = rect.Area();
    const glm::vec2 from = (*placement)(area.PointAt({0, 0}));
    const glm::vec2 to = (*placement)(area.PointAt({1, 1}));
    // The full product spreads a number that is not finite to the other axis.
    if (!std::isfinite(from.x + from.y + to.x + to.y))
        return rect.ScreenArea();
    return {glm::min(from, to), glm::max(from, to)};
}

// None where one of those from `above` down turns or has a depth that is not a number, as the full product
// would spread either to the other axes, and where `above` is not above it or is far above.
std::optional<ScreenMeasure::Upright> ScreenMeasure::PlacementOf(const SceneObject& object) const {
    if (!_placement)
        return std::nullopt;
    std::array<const SceneObject*, Deepest> between;
    size_t count = 0;
    for (const SceneObject* each = &object; each != &_above; each = each->Parent()) {
        if (!each || count == Deepest || each->LocalRotation() != NoRotation ||
            !std::isfinite(each->LocalPosition().z) || !std::isfinite(each->LocalScale().z))
            return std::nullopt;
        between[count++] = each;
    }
    // Down, as the world matrices are multiplied.
    Upright placement = *_placement;
    while (count > 0) {
        const SceneObject& each = *between[--count];
        placement = {placement.Scale * glm::vec2(each.LocalScale()),
                     placement(glm::vec2(each.LocalPosition()))};
    }
    return placement;
}
