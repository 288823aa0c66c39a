#include "units/stats/Modifier.h"

#include "units/stats/Resource.h"

#include <fmt/core.h>

#include <algorithm>

namespace Qel {

float Unit::Modifier::Sum(std::span<const Modifier* const> modifiers) {
    float stackedBonus = 0;
    float stackedMalus = 0;
    float strongestBonus = 0;
    float strongestMalus = 0;
    for (const Modifier* modifier : modifiers) {
        const float amount = modifier->AmountOf(modifier->BasicPctValue());
        if (modifier->sumsUp) {
            (amount >= 0 ? stackedBonus : stackedMalus) += amount;
        } else {
            strongestBonus = std::max(strongestBonus, amount);
            strongestMalus = std::min(strongestMalus, amount);
        }
    }
    return std::min(stackedMalus, strongestMalus) + std::max(stackedBonus, strongestBonus);
}

Unit::Modifier::Progress Unit::Modifier::OnUpdate(float delta) {
    Progress progress;
    tickTimer += delta;
    progress.ticked = tickTimer >= 1;
    if (progress.ticked)
        tickTimer -= 1;

    if (doesExpire) {
        expirationTimer -= delta;
        progress.expired = expirationTimer <= 0;
    }
    return progress;
}

std::string Unit::Modifier::ToString() const {
    return fmt::format("{} (source: {})", ClassName(), source ? source->Object().Name() : "Unknown");
}

float Unit::PropertyModifier::BasicPctValue() const {
    return _property->Behavior() == ValueBehaviors::Pct ? 1 : _property->GetBasic();
}

void Unit::PeriodicDamage::OnTick(Unit& unit) {
    unit.TakeDamage({AmountOf(unit.health().valueMax().Total()), _damageType, source});
}

void Unit::PeriodicRestoration::OnTick(Unit& unit) {
    unit.AddResource(*_resource, AmountOf(_resource->valueMax().Total()));
}

} // namespace Qel
