/*
 * Shows the hero's health as a bar and as text. The base class finds the hero on enabling, shows
 * its health once, then calls Display again at each change until it is disabled.
 */
#include "screens/controls/HeroVitals.h"

#include "app/scene/HeroProvider.h"
#include "base/Rounding.h"
#include "core/di/ContainerHolder.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/bars/GUIBar.h"
#include "ui/localization/ILocalization.h"
#include "units/unit/GameUnit.h"

namespace {

constexpr float FillSeconds = 0.3f;

} // namespace

void HeroHealthView::OnEnable() {
    _hero = FindHero();
    if (!_hero)
        return;
    Display(*_hero, false);
    _hero->health().onValueChanged.Subscribe(this, [this] { Display(*_hero, true); });
}

void HeroHealthView::OnDisable() {
    if (_hero)
        _hero->health().onValueChanged.UnsubscribeAll(this);
}

void HeroResourcePanel::Display(const Game::Unit& hero, bool isChange) {
    const float fraction = hero.health().ValuePct();
    // Compares the new fill itself, not the size of the change: with the default 0.1, a drop to
    // 0.05 is set at once and one to 0.5 is animated.
    if (isChange && fraction >= _minDeltaAnimatedNormilized)
        _bar->FillAnimated(fraction, FillSeconds);
    else
        _bar->FillImmediate(fraction);
}

void HeroHpLabel::OnCreate() {
    // Done on creation, because the first Display may come with the enabling and already needs the
    // localization.
    BuildUp(this);
}

void HeroHpLabel::Display(const Game::Unit& hero, bool) {
    const Qel::Unit::Resource& health = hero.health();
    const std::string amounts =
        Format("{0} / {1}", RoundToInt(health.Value()), RoundToInt(health.valueMax().Total()));
    _label->SetText(_localization->Format("inventoryScreen/HpBar/Hp", amounts));
}
