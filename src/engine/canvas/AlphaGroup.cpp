#include "engine/canvas/AlphaGroup.h"

namespace {

// Calls `visit` with the group if it is enabled, and tells whether those above it still have a say: not after
// one that ignores its parents, nor once `visit` returns false.
template <typename Visit>
bool VisitOne(const AlphaGroup* group, Visit& visit) {
    if (!group || !group->IsEnabled())
        return true;
    return visit(*group) && !group->IgnoreParentGroups;
}

// Calls `visit` with each enabled group on and above the object that has a say in it, nearest first, for
// as long as it returns true.
template <typename Visit>
void ForEachGroupOver(const SceneObject& object, Visit visit) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (!VisitOne(each->GetComponent<AlphaGroup>(), visit))
            return;
    }
}

bool Multiply(float& alpha, const AlphaGroup& group) {
    alpha *= group.Alpha();
    return true;
}

} // namespace

bool AlphaGroup::AllowsInteraction(const SceneObject& object) {
    bool allows = true;
    ForEachGroupOver(object, [&](const AlphaGroup& group) { return allows = group.Interactable; });
    return allows;
}

float AlphaGroup::AlphaOf(const SceneObject& object) {
    float alpha = 1;
    ForEachGroupOver(object, [&](const AlphaGroup& group) { return Multiply(alpha, group); });
    return alpha;
}

void AlphaGroup::ListOver(const SceneObject& object, std::vector<Ref<AlphaGroup>>& groups) {
    groups.clear();
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (AlphaGroup* group = each->GetComponent<AlphaGroup>())
            groups.emplace_back(group);
    }
}

float AlphaGroup::AlphaOf(std::span<const Ref<AlphaGroup>> groups) {
    float alpha = 1;
    auto multiply = [&](const AlphaGroup& group) { return Multiply(alpha, group); };
    for (const Ref<AlphaGroup>& group : groups) {
        if (!VisitOne(group.Get(), multiply))
            break;
    }
    return alpha;
}

void AlphaGroup::Modify(Appearance& appearance) const {
    appearance.Alpha = _alpha * (IgnoreParentGroups ? 1 : appearance.Alpha);
    appearance.BlocksHits = BlocksHits && (IgnoreParentGroups || appearance.BlocksHits);
}
