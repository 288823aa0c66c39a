#include "engine/canvas/ScreenMeasure.h"

#include "engine/canvas/UiRect.h"

#include <array>

ScreenMeasure::ScreenMeasure(const SceneObject& above) : _above(above), _placement(PlacementOf(above)) {}

Box ScreenMeasure::ScreenArea(const UiRect& rect) const {
    const std::optional<Upright> placement = PlacementFromAbove(rect.Object());
    const std::optional<Box> placed = placement ? Placed(*placement, rect.Area()) : std::nullopt;
    return placed ? *placed : rect.ScreenArea();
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
