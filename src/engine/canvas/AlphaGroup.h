#pragma once

#include "engine/canvas/Appearance.h"
#include "engine/canvas/UiComponent.h"

#include <span>
#include <vector>

// Fades its object and all below it together. What has faded out still blocks the pointer.
class AlphaGroup : public UiComponent, public IAppearanceModifier {
public:
    bool Interactable = true; // false switches off the buttons and sliders below
    bool BlocksHits = true;   // false lets the pointer through
    bool IgnoreParentGroups = false;

    // Whether no group on or above the object forbids using its controls.
    static bool AllowsInteraction(const SceneObject& object);
    // How opaque the groups on and above the object draw it, from 0 for not at all to 1.
    static float AlphaOf(const SceneObject& object);
    // The first group on the object and on each above it, nearest first, where there is one: all that AlphaOf
    // looks at. It holds for as long as the root's ContentsStamp does.
    static void ListOver(const SceneObject& object, std::vector<Ref<AlphaGroup>>& groups);
    // AlphaOf, from what ListOver gave.
    static float AlphaOf(std::span<const Ref<AlphaGroup>> groups);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = glm::clamp(alpha, 0.f, 1.f); }

    void Modify(Appearance& appearance) const override;

    static constexpr auto Fields(auto field) {
        using S = AlphaGroup;
        return std::tuple{field("Alpha", &S::_alpha), field("Interactable", &S::Interactable),
                          field("BlocksHits", &S::BlocksHits),
                          field("IgnoreParentGroups", &S::IgnoreParentGroups)};
    }

private:
    float _alpha = 1;
};
