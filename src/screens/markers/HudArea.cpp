/*
 * Keeps a list of the enabled HUD areas, which each joins and leaves as it is switched on and off,
 * and gathers the boxes of those in view.
 */
#include "screens/markers/HudArea.h"

#include "base/Global.h"
#include "engine/canvas/AlphaGroup.h"

#include <algorithm>

namespace {

Global<std::vector<Ref<HudArea>>> areas;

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
    // Made at the first request, then kept for later ones.
    if (!_drawn)
        _drawn.emplace(Object(), GraphicsBounds::Keeps::WhileStill);
    return _drawn->ScreenArea();
}

float HudArea::Alpha() {
    const SceneObject& root = Object().Root();
    // The root is compared too, as another tree could have the same stamp.
    if (&root != _groupsRoot || root.ContentsStamp() != _groupsAt) {
        AlphaGroup::ListOver(Object(), _groups);
        _groupsRoot = &root;
        _groupsAt = root.ContentsStamp();
    }
    // Only the list of groups is kept; their alpha is read on each call.
    return AlphaGroup::AlphaOf(_groups);
}

void HudArea::OnEnable() {
    areas->emplace_back(this);
}

void HudArea::OnDisable() {
    std::erase(*areas, this);
}
