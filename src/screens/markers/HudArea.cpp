#include "screens/markers/HudArea.h"

#include "base/Global.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/graphics/Graphic.h"

#include <algorithm>

namespace {

Global<std::vector<Ref<HudArea>>> areas;

void AddDrawn(const SceneObject& object, Box& area) {
    for (const Component* component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component);
        const Box drawn = graphic && graphic->IsEnabled() ? graphic->Rect().ScreenArea() : Box{};
        if (!drawn.IsEmpty())
            area = area.IsEmpty() ? drawn : area.Union(drawn);
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive())
            AddDrawn(*child, area);
    }
}

// In pixels, the box round what the graphics on and below the object draw; empty if they draw nothing. The
// HUD changes what it holds, as sparks fly to a bar, so it is looked through anew each time.
Box DrawnArea(const SceneObject& object) {
    Box area;
    AddDrawn(object, area);
    return area;
}

} // namespace

void HudArea::ListShown(std::vector<Box>& shown) {
    shown.clear();
    for (const Ref<HudArea>& area : *areas) {
        if (!area || !area->IsActiveAndEnabled() || AlphaGroup::AlphaOf(area->Object()) <= 0)
            continue;
        if (const Box drawn = DrawnArea(area->Object()); !drawn.IsEmpty())
            shown.push_back(drawn);
    }
}

void HudArea::OnEnable() {
    areas->emplace_back(this);
}

void HudArea::OnDisable() {
    std::erase(*areas, this);
}
