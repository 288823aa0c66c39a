#include "units/stats/Modifier.h"

#include "units/stats/Resource.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// How near a timer must come to a whole second to be there. Frame times are floats, off by a few parts in
// a hundred million, and this is far below the shortest frame.
constexpr double Hair = 1e-4;

// The exact count, unless the field has been set since the count was last written to it.
double Resume(double count, float field) {
    return static_cast<float>(count) == field ? count : field;
}

} // namespace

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
    _tickTimer = Resume(_tickTimer, tickTimer) + delta;
    progress.ticked = _tickTimer >= 1 - Hair;
    if (progress.ticked)
        _tickTimer -= 1;
    tickTimer = static_cast<float>(_tickTimer);

    if (doesExpire) {
        _expirationTimer = Resume(_expirationTimer, expirationTimer) - delta;
        progress.expired = _expirationTimer <= Hair;
        expirationTimer = static_cast<float>(_expirationTimer);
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
