#include "engine/canvas/AlphaGroup.h"

namespace {

// Calls `visit` with each enabled group on and above the object that has a say in it, nearest first, for
// as long as it returns true. A group that ignores its parents is the last.
template <typename Visit>
void ForEachGroupOver(const SceneObject& object, Visit visit) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        const auto* group = each->GetComponent<AlphaGroup>();
        if (!group || !group->IsEnabled())
            continue;
        if (!visit(*group) || group->IgnoreParentGroups)
            return;
    }
}

} // namespace

bool AlphaGroup::AllowsInteraction(const SceneObject& object) {
    bool allows = true;
    ForEachGroupOver(object, [&](const AlphaGroup& group) { return allows = group.Interactable; });
    return allows;
}

float AlphaGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1;
    ForEachGroupOver(object, [&](const AlphaGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

void AlphaGroup::Modify(Appearance& appearance) const {
    appearance.Alpha = _alpha * (IgnoreParentGroups ? 1 : appearance.Alpha);
    appearance.BlocksHits = BlocksHits && (IgnoreParentGroups || appearance.BlocksHits);
}
