#pragma once

#include "units/damage/Damage.h"

// The steps that a hit on a unit passes through. Each reads the incoming damage and shapes the result.

namespace Qel {

class Unit;

namespace DamageProcessing {

void CheckDeadOrInvulnerable(const Unit& target, const Damage& incoming, Damage::Result& result);

// A hit that gets this far deals at least 1, and otherwise no more than it came with.
void Clamp(const Unit& target, const Damage& incoming, Damage::Result& result);

} // namespace DamageProcessing
} // namespace Qel

// For targets that are a Game::Unit.
namespace Game::DamageProcessing {

void TryEvade(const Qel::Unit& target, const Damage& incoming, Damage::Result& result);
void ApplyArmor(const Qel::Unit& target, const Damage& incoming, Damage::Result& result);

} // namespace Game::DamageProcessing
