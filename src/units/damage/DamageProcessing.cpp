/*
 * Single steps of working out a hit, which share one signature and change the result in place.
 * Some set its type, the others its damage value.
 */
#include "units/damage/DamageProcessing.h"

#include "units/unit/GameUnit.h"
#include "utils/maths/RandomUtils.h"

#include <algorithm>

namespace Qel::DamageProcessing {

void CheckDeadOrInvulnerable(const Unit& target, const Damage&, Damage::Result& result) {
    using enum Damage::Result::Types;
    // The type is written either way, so a Miss set by an earlier step would be lost.
    result.type = target.IsDead() || target.isInvulnerable ? Undamageable : Success;
}

void Clamp(const Unit&, const Damage& incoming, Damage::Result& result) {
    // The floor is applied last and wins: a hit of 10 less 12 of armour comes in as -2 and ends as
    // 1, and an incoming 0.5 becomes 1 too.
    result.damage.value = std::max(1.0f, std::min(result.damage.value, incoming.value));
}

} // namespace Qel::DamageProcessing

namespace Game::DamageProcessing {

void TryEvade(const Qel::Unit& target, const Damage&, Damage::Result& result) {
    // The cast throws std::bad_cast when the target is not this namespace's own Unit.
    if (DunmarLib::RandomUtils::Bool(dynamic_cast<const Unit&>(target).evasion().Total()))
        result.type = Damage::Result::Types::Miss;
}

void ApplyArmor(const Qel::Unit& target, const Damage&, Damage::Result& result) {
    // This can fall below zero; Clamp has to run afterwards to lift it to 1.
    result.damage.value -= dynamic_cast<const Unit&>(target).defence().Total();
}

} // namespace Game::DamageProcessing
