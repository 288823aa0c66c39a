/*
 * Shows the tree's health bar between the start and the end of a level by switching its own object
 * on and off. The level events stay subscribed while the panel is hidden, since one of them has to
 * wake it. Damage is listened to only while it is enabled.
 */
#include "screens/markers/kinds/HolyTreeStatusPanel.h"

#include "core/di/ContainerHolder.h"
#include "ui/bars/GUIBar.h"
#include "world/night/HolyTree.h"
#include "world/night/TowerDefenseContainer.h"
#include "world/night/TowerDefenseEvents.h"

void HolyTreeStatusPanel::RefreshHealth(const HolyTree& tree, bool immediate) const {
    const float fill = Clamp01(tree.CurrentHealth() / tree.MaxHealth());
    if (immediate)
        _bar->FillImmediate(fill);
    else
        _bar->FillAnimated(fill, FillSeconds);
}

void HolyTreeStatusPanel::OnCreate() {
    BuildUp(this);
    TowerDefenseEvents::OnLevelStart.Subscribe(this, &HolyTreeStatusPanel::OnLevelStart);
    TowerDefenseEvents::OnLevelEnd.Subscribe(this, &HolyTreeStatusPanel::OnLevelEnd);
    Object().SetActive(false);
}

void HolyTreeStatusPanel::OnEnable() {
    TowerDefenseEvents::OnHolyTreeTakeDamage.Subscribe(this, &HolyTreeStatusPanel::OnHolyTreeTakeDamage);
    // Damage dealt while the panel was off went unheard, so the bar catches up with the tree's
    // present health.
    RefreshHealth(*_towerDefenseContainer->HolyTree(), false);
}

void HolyTreeStatusPanel::OnDisable() {
    TowerDefenseEvents::OnHolyTreeTakeDamage.Unsubscribe(this, &HolyTreeStatusPanel::OnHolyTreeTakeDamage);
}

void HolyTreeStatusPanel::OnLevelStart() const {
    Object().SetActive(true);
}

void HolyTreeStatusPanel::OnLevelEnd() const {
    Object().SetActive(false);
}
