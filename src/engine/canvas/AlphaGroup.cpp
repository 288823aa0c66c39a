#include "engine/canvas/AlphaGroup.h"

bool AlphaGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        const auto* group = each->GetComponent<AlphaGroup>();
        if (group && group->IsEnabled() && (!group->Interactable || group->IgnoreParentGroups))
            return group->Interactable;
    }
    return true;
}

void AlphaGroup::Modify(Appearance& appearance) const {
    appearance.Alpha = _alpha * (IgnoreParentGroups ? 1 : appearance.Alpha);
    appearance.BlocksHits = BlocksHits && (IgnoreParentGroups || appearance.BlocksHits);
}
