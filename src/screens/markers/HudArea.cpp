#include "screens/markers/HudArea.h"

#include "base/Global.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/graphics/Graphic.h"

#include <algorithm>
#include <optional>

namespace {

Global<std::vector<Ref<HudArea>>> areas;

float DrawnAlpha(const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        const auto* group = each->GetComponent<AlphaGroup>();
        if (!group || !group->IsEnabled())
            continue;
        alpha *= group->Alpha();
        if (group->IgnoreParentGroups)
            break;
    }
    return alpha;
}

} // namespace

std::vector<Box> HudArea::Shown() {
    std::vector<Box> shown;
    for (const Ref<HudArea>& area : *areas) {
        if (area && area->IsActiveAndEnabled() && DrawnAlpha(area->Object()) > 0)
            shown.push_back(DrawnArea(area->Object()));
    }
    std::erase_if(shown, &Box::IsEmpty);
    return shown;
}

Box HudArea::DrawnArea(const SceneObject& object) {
    std::optional<Box> area;
    for (const Graphic* graphic : object.GetComponentsInChildren<Graphic>()) {
        const Box drawn = graphic->IsEnabled() ? graphic->Rect().ScreenArea() : Box{};
        if (!drawn.IsEmpty())
            area = area ? area->Union(drawn) : drawn;
    }
    return area.value_or(Box{});
}

void HudArea::OnEnable() {
    areas->emplace_back(this);
}

void HudArea::OnDisable() {
    std::erase(*areas, this);
}
