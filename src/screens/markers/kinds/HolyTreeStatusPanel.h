/*
 * Declares a HUD panel that follows level events for its visibility and damage events for its
 * fill.
 */
#pragma once

#include "engine/scene/Component.h"

class GUIBar;
class HolyTree;
class TowerDefenseContainer;

// The Holy Tree's health, on the HUD for as long as a night lasts.
class HolyTreeStatusPanel final : public Component {
public:
    // How long an animated change of the bar takes. An immediate refresh ignores it.
    static constexpr float FillSeconds = 0.3f;

    // Takes the tree as a parameter so that the damage event can pass on its own, while OnEnable
    // passes the container's.
    void RefreshHealth(const HolyTree& tree, bool immediate) const;

    static constexpr auto Fields(auto field) { return std::tuple{field("bar", &HolyTreeStatusPanel::_bar)}; }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_TowerDefenseContainer", &HolyTreeStatusPanel::_towerDefenseContainer)};
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLevelStart() const;
    void OnLevelEnd() const;
    void OnHolyTreeTakeDamage(HolyTree& tree) const { RefreshHealth(tree, false); }

    Ref<TowerDefenseContainer> _towerDefenseContainer;
    Ref<GUIBar> _bar;
};
