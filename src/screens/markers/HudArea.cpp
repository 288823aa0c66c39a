#include "screens/markers/HudArea.h"

#include "base/Global.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/graphics/Graphic.h"

#include <algorithm>

namespace {

Global<std::vector<Ref<HudArea>>> areas;

// Adds those on the object and on all below it, active or not, to the list, which keeps its room.
void Gather(const SceneObject& object, std::vector<Ref<Graphic>>& graphics) {
    for (Component* component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component))
            graphics.emplace_back(graphic);
    }
    for (const SceneObject* child : object.Children())
        Gather(*child, graphics);
}

} // namespace

void HudArea::ListShown(std::vector<Box>& shown) {
    shown.clear();
    for (const Ref<HudArea>& area : *areas) {
        if (!area || !area->IsActiveAndEnabled() || area->Alpha() <= 0)
            continue;
        if (const Box drawn = area->DrawnArea(); !drawn.IsEmpty())
            shown.push_back(drawn);
    }
}

Box HudArea::DrawnArea() {
    if (const uint32_t stamp = Object().ContentsStamp(); _gatheredAt != stamp) {
        _graphics.clear();
        Gather(Object(), _graphics);
        _gatheredAt = stamp;
    }
    // Only what is drawn counts: a graphic that is on, on an object that is active together with all between
    // it and this one.
    Box area;
    for (const Ref<Graphic>& graphic : _graphics) {
        const Box drawn = graphic && graphic->IsEnabled() && graphic->Object().IsActiveInHierarchy()
                              ? graphic->Rect().ScreenArea()
                              : Box{};
        if (!drawn.IsEmpty())
            area = area.IsEmpty() ? drawn : area.Union(drawn);
    }
    return area;
}

float HudArea::Alpha() {
    const SceneObject& root = Object().Root();
    if (&root != _groupsRoot || root.ContentsStamp() != _groupsAt) {
        AlphaGroup::ListOver(Object(), _groups);
        _groupsRoot = &root;
        _groupsAt = root.ContentsStamp();
    }
    return AlphaGroup::AlphaOf(_groups);
}

void HudArea::OnEnable() {
    areas->emplace_back(this);
}

void HudArea::OnDisable() {
    std::erase(*areas, this);
}
