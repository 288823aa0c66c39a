/*
 * Keeps a bar in step with the experience module while the panel is enabled. On enabling it
 * subscribes to both events and then calls the two handlers itself, so the bar is right before
 * anything changes. The level handler stores the level, and the experience handler relies on it to
 * find the amount needed.
 */
#include "screens/experience/InventoryExpiriencePanel.h"

#include "app/scene/HeroProvider.h"
#include "core/di/ContainerHolder.h"
#include "rules/hero/ExpirienceModule.h"
#include "screens/experience/ExpirienceBar.h"
#include "screens/experience/ExpirienceTasks.h"
#include "units/unit/GameUnit.h"

namespace Game::UI::Inventory {

void ExpiriencePanel::OnEnable() {
    BuildUp(this);
    _expirienceModule->onExpirienceChanged.Subscribe(this, &ExpiriencePanel::OnExpirienceChanged);
    _expirienceModule->onLevelChanged.Subscribe(this, &ExpiriencePanel::OnLevelChanged);

    const std::string& heroId = _heroProvider->Hero()->Id();
    // The level goes first: OnExpirienceChanged reads _lastLevel, and would otherwise measure
    // against the wrong level.
    OnLevelChanged(heroId, _expirienceModule->GetLevel(heroId));
    OnExpirienceChanged(heroId, _expirienceModule->GetExpirience(heroId));
}

void ExpiriencePanel::OnDisable() {
    _expirienceModule->onExpirienceChanged.Unsubscribe(this, &ExpiriencePanel::OnExpirienceChanged);
    _expirienceModule->onLevelChanged.Unsubscribe(this, &ExpiriencePanel::OnLevelChanged);
}

void ExpiriencePanel::OnLevelChanged(const std::string&, int level) {
    _lastLevel = level;
    if (IsAtCap()) {
        _bar->FillImmediate(1);
        _bar->DisplayLevelMax();
    } else {
        _bar->DisplayLevel(level);
    }
}

void ExpiriencePanel::OnExpirienceChanged(const std::string&, int exp) const {
    // The bar runs towards the next level, so at level 4 this asks for what level 5 requires.
    const int expMax = _expirienceModule->GetExpirienceRequired(_lastLevel + 1);
    // At the cap the bar stays full whatever the share would be.
    _bar->FillImmediate(IsAtCap() ? 1 : ExpirienceShare(exp, expMax));
    _bar->DisplayExpirienceImmediate(exp, expMax);
}

bool ExpiriencePanel::IsAtCap() const {
    return _lastLevel >= ExpirienceModule::LevelMax();
}

} // namespace Game::UI::Inventory
