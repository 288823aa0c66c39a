/*
 * Perks that give back a resource when used. Use leads to Cast, which finds the resource and
 * leaves the way of restoring to the subclass: Food spreads it over time through a modifier,
 * RestoreInstant adds it in one go.
 */
#include "units/perks/Restoratives.h"

#include "engine/audio/Audio.h"
#include "units/stats/Modifier.h"
#include "units/unit/GameUnit.h"

namespace Game::Perks {

Perk::UseFeedbacks Restorative::CheckUse() const {
    if (const UseFeedbacks feedback = ActivePerk::CheckUse(); feedback != UseFeedbacks::Success)
        return feedback;
    const Unit::Resource& health = _owner->health();
    return health.Value() >= health.valueMax().Total() ? UseFeedbacks::ResourceIsFull : UseFeedbacks::Success;
}

void Restorative::Cast() {
    if (Unit::Resource* resource = FindResource(_resourceType))
        Restore(*resource);
    // Plays even when the owner lacks the resource.
    Audio::PlayAt(_soundId, _owner->Position());
}

void Food::Restore(Unit::Resource& resource) {
    // At least 1, so the division below is sound: a value of 60 over 12 gives 5, expiring after
    // 12.
    const auto seconds = static_cast<float>(std::max(_duration, 1));
    const auto restoration = std::make_shared<Unit::PeriodicRestoration>(resource);
    restoration->value = _value / seconds;
    restoration->valueBehavior = _valueBehavior;
    restoration->doesExpire = true;
    restoration->expirationTimer = seconds;
    restoration->source = _owner;
    _owner->AddModifier(restoration);
}

void RestoreInstant::Restore(Unit::Resource& resource) {
    const bool isShare = _valueBehavior == ValueBehaviors::Pct;
    // A share is taken of the maximum, not of what is left: 0.25 of 200 adds 50.
    _owner->AddResource(resource, isShare ? _value * resource.valueMax().Total() : _value);
    CreateVFX();
}

} // namespace Game::Perks
