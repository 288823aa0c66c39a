/*
 * Keeps a hit effect on its unit until its time is up. All effects share one list, which SpawnOn
 * consults before it makes a copy and OnDestroy tidies up.
 */
#include "units/effects/UnitAffectedVisualEffect.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "units/unit/Unit.h"

#include <algorithm>

namespace {

// Those that are on a unit now.
Global<std::vector<Ref<UnitAffectedVisualEffect>>> boundEffects;

} // namespace

bool UnitAffectedVisualEffect::IsAffected(const Qel::Unit& unit) {
    // The kind of effect does not matter: any effect on the unit blocks another.
    return std::ranges::any_of(*boundEffects,
                               [&](const auto& effect) { return effect && effect->_targetUnit == &unit; });
}

void UnitAffectedVisualEffect::SpawnOn(Qel::Unit& unit) const {
    if (!IsAffected(unit))
        Instantiate(*this, unit.Position(), NoRotation).SetupTargetUnit(unit);
}

void UnitAffectedVisualEffect::SetupTargetUnit(Qel::Unit& unit) {
    _targetUnit = &unit;
    boundEffects->push_back(this);
}

void UnitAffectedVisualEffect::OnLateFrame() {
    if (_timer > _effectLength)
        return Destroy(Object());

    _timer += Time::DeltaTime();
    // If the unit is gone, the effect stays at its last place until its time runs out.
    if (_targetUnit)
        Object().SetPosition(_targetUnit->Position());
}

void UnitAffectedVisualEffect::OnDestroy() {
    std::erase(*boundEffects, this);
}
