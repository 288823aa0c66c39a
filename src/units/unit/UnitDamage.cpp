/*
 * Carries a hit from the damage processors through the push and the loss of health to a flinch or
 * to death. It also pays resources to the unit that dealt a hit. TakeDamage drives the sequence,
 * and _isAlive keeps Die from running twice.
 */
#include "units/unit/Unit.h"

#include "base/Rounding.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "units/damage/DamageProcessing.h"
#include "units/model/UnitModelController.h"
#include "units/skills/ActiveSkill.h"
#include "units/stats/Resource.h"
#include "units/unit/UnitMovementController.h"

// How a unit takes hits and dies.

namespace Qel {

// The processors run in this order, so a hit refused by the first is never clamped. The array is
// static because the returned span only points at it.
std::span<const Unit::DamageProcessor> Unit::DamageProcessorsList() const {
    static constexpr DamageProcessor Processors[] = {DamageProcessing::CheckDeadOrInvulnerable,
                                                     DamageProcessing::Clamp};
    return Processors;
}

Damage::Result Unit::TakeDamage(const Damage& damage) {
    Damage::Result result(damage);
    for (const DamageProcessor process : DamageProcessorsList()) {
        // Each processor may alter the result that the next one gets. The first to set a type
        // other than Success ends the hit with zero damage, no push and no events.
        process(*this, damage, result);
        if (result.type != Damage::Result::Types::Success) {
            result.damage.value = 0;
            return result;
        }
    }

    Push(damage);
    _health->SetValue(_health->Value() - result.damage.value);
    // A fatal hit raises onDies inside Die, then onKilled, and last onTakesDamage, whose result
    // already has targetDied set.
    if (_health->Value() == 0) {
        Die();
        result.targetDied = true;
        Events::onKilled.Raise(*this, damage.source.Get());
    }
    Events::onTakesDamage.Raise(*this, damage, result);

    if (_isAlive && _interraptByHit)
        Flinch();
    return result;
}

void Unit::Push(const Damage& damage) {
    if (damage.pushPower == 0 || !_body)
        return;
    // The height is dropped, so a hit pushes only along the ground. For an offset of (3, -1, 4)
    // and a power of 10 the force is (6, 0, 8).
    const glm::vec3 away = Position() - damage.point;
    _body->AddForce(Normalized(glm::vec3(away.x, 0, away.z)) * damage.pushPower);
}

void Unit::Flinch() {
    // The cast is broken only if the model accepts the hit state; otherwise the skill carries on.
    if (Model().RequestStateIfHasVariation(Animation::State::Tags::Hit) && _currentSkill)
        _currentSkill->Interrupt();
}

void Unit::Die() {
    if (!_isAlive)
        return;

    // Walks a copy, so that a change to _skills during an interrupt cannot invalidate the loop.
    for (Skill* skill : std::vector(_skills))
        skill->Interrupt();
    RemoveAllModifiers();

    _isAlive = false;
    if (_hitbox)
        _hitbox->SetEnabled(false);
    if (_movementController)
        _movementController->SetEnabled(false);

    Model().RequestState(Animation::State::Tags::Die);
    if (!Model().DeathSound().empty())
        Audio::PlayAt(Model().DeathSound(), Position());
    Events::onDies.Raise(*this);
}

void Unit::GainResourcesFromHit(Unit&, const Damage& damage, const Damage::Result&) {
    if (!_isAlive || damage.source != this)
        return;
    for (const auto& resource : _resources) {
        // A maximum of 200 at a rate of 0.05 gives 10, while 10 at 0.04 gives 0.4, which rounds to
        // 0 and is skipped.
        const float amount = RoundHalfEven(resource->valueMax().Total() * resource->gainRate().Total());
        if (amount > 0)
            AddResource(*resource, amount);
    }
}

} // namespace Qel
