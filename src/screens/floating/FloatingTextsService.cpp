/*
 * Turns unit events into floating numbers over the unit concerned. Load and Unload bracket the
 * time in which it listens to the events, which are shared by all units, so each handler first
 * filters for the hero. What passes is given a style, a sign and a place, and goes to the floating
 * texts system.
 */
#include "screens/floating/FloatingTextsService.h"

#include "app/scene/HeroProvider.h"
#include "base/Rounding.h"
#include "screens/floating/FloatingTextDataConfig.h"
#include "screens/floating/FloatingTextsSystem.h"
#include "units/unit/GameUnit.h"

namespace {

constexpr float TextHeight = 2;
constexpr float ScatterRadius = 0.4f;

} // namespace

void FloatingTextsService::Load() {
    Qel::Unit::Events::onTakesDamage.Subscribe(this, &FloatingTextsService::OnTakeDamage);
    Qel::Unit::Events::onGainsResource.Subscribe(this, &FloatingTextsService::OnGainResource);
}

void FloatingTextsService::Unload() {
    Qel::Unit::Events::onTakesDamage.UnsubscribeAll(this);
    Qel::Unit::Events::onGainsResource.UnsubscribeAll(this);
}

void FloatingTextsService::OnTakeDamage(Qel::Unit& unit, const Damage& damage, const Damage::Result& result) {
    const Qel::Unit* hero = FindHero();
    // Leaves out damage the hero does to himself. The test is on the damage sent, but the number
    // shown is taken from the result.
    if (hero && &unit != hero && damage.source == hero && damage.value > 0)
        PlayAbove(unit, FloatingTextDataConfig::Instance().FloatingDmg, '-', result.damage.value);
}

void FloatingTextsService::OnGainResource(Qel::Unit& unit, const Qel::Unit::Resource& resource,
                                          float amount) {
    if (&unit == FindHero() && &resource == &unit.health())
        PlayAbove(unit, FloatingTextDataConfig::Instance().FloatingHeal, '+', amount);
}

void FloatingTextsService::PlayAbove(const Qel::Unit& unit, FloatingTextData style, char sign, float amount) {
    // The sign is put before the rounded number: '-' and 12.4 give "-12".
    style.Text = sign + std::to_string(RoundToInt(amount));
    // The scatter, at most 0.4 each way, keeps numbers over one unit from lying exactly on each
    // other.
    style.FromPos = unit.Position() + _scatter.InsideUnitSphere() * ScatterRadius + Axis::Up * TextHeight;
    _floatingTextsSystem->PlayWorldPos(std::move(style));
}
