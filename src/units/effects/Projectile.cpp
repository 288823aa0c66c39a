/*
 * Flies a shot from its launch point to its end point and damages what it touches. Create copies a
 * template and stores what the flight needs. After that OnFixedStep follows the target, moves the
 * object and scales its visuals, while OnTriggerEnter passes contacts to OnHit. Both paths end in
 * Explode, which sets the flag that stops them. The position is worked out afresh from the two
 * points and a progress from 0 to 1, not added up step by step.
 */
#include "units/effects/Projectile.h"

#include "base/Rounding.h"
#include "engine/scene/Scene.h"
#include "units/damage/Team.h"
#include "units/effects/Emission.h"
#include "units/effects/SpecialEffect.h"
#include "units/effects/UnitAffectedVisualEffect.h"
#include "units/unit/Unit.h"
#include "units/unit/UnitTime.h"
#include "utils/maths/MathUtils.h"

#include <fmt/core.h>

#include <algorithm>

Projectile& Projectile::Create(Qel::Unit& owner, const Projectile& projectileTemplate,
                               glm::vec3 originPosition, glm::vec3 targetPosition, const Damage& damage,
                               const Flight& flight) {
    Projectile& projectile =
        Instantiate(projectileTemplate, originPosition, LookRotation(targetPosition - originPosition));
    projectile.Object().SetName(
        fmt::format("{} ({})", projectileTemplate.Object().Name(), owner.Object().Name()));
    projectile._owner = &owner;
    projectile._ownerTeam = owner.Team();
    projectile._damage = damage;
    projectile._flight = flight;
    projectile._launchPosition = originPosition;
    projectile._targetPositionOriginal = targetPosition;
    projectile._finalPosition = targetPosition;
    return projectile;
}

Projectile& Projectile::Create(Qel::Unit& owner, const Projectile& projectileTemplate,
                               glm::vec3 originPosition, ISkillTarget& target, const Damage& damage,
                               const Flight& flight) {
    Projectile& projectile =
        Create(owner, projectileTemplate, originPosition, target.TargetPoint(), damage, flight);
    // The shared set-up has already taken the target's present point as the end point.
    projectile._target = &target;
    projectile._wasAimedAtTarget = true;
    return projectile;
}

void Projectile::SetEffectsEnabled(bool enabled) {
    _effectsEnabled = enabled;
    SetEmission(_trails, _particles, enabled);
}

void Projectile::OnFixedStep() {
    if (_hasExecuted)
        return;

    const bool hasLivingTarget = _target && _target->IsAlive();
    if (hasLivingTarget)
        UpdateTarget();

    // Arrival is tested before the move, so a shot that reaches its end point in this step
    // explodes at the next.
    const bool hasArrived = glm::distance(Object().Position(), _finalPosition) < DestroyDistance;
    if (hasArrived || (_wasAimedAtTarget && !hasLivingTarget))
        Explode();
    else
        UpdateTrajectory(_flight.speed * UnitTime::StepDelta());
    UpdateVisuals();
}

void Projectile::UpdateTarget() {
    const glm::vec3 point = _target->TargetPoint();
    // Measured from the point at launch, not from the last one. With a radius of 1, a target that
    // has moved 0.8 is followed; at 1.5 the end point stays where it was last set.
    if (glm::distance(point, _targetPositionOriginal) <= _flight.precisionRadius)
        _finalPosition = point;
}

void Projectile::UpdateTrajectory(float step) {
    const float distance = glm::distance(_launchPosition, _finalPosition);
    if (Trajectory() == Trajectories::Linear) {
        Advance(step, distance);
        Object().LookAt(_finalPosition);
        Object().SetPosition(Lerp(_launchPosition, _finalPosition, _trajectoryProgress));
        return;
    }

    // The curve is laid anew at every step, so that it bends with a target that moves.
    const float height = _flight.arc * InverseLerp(ArcLengthLowerLimitMin, ArcLengthLowerLimitMax, distance);
    // For an arc of 2 and a distance of 7, halfway between the limits 4 and 10, the handle is
    // raised by 1. The curve itself rises half as high as its handle, here 0.5.
    const glm::vec3 handle = (_launchPosition + _finalPosition) / 2.0f + Axis::Up * height;
    // A distance of 5.1 gives 25 chords; a very short one still gets 1.
    const int chords = std::max(1, TruncateToInt(distance / ArcApproximationDelta));
    Advance(step, MathUtils::QuadCurveLengthSlow(_launchPosition, handle, _finalPosition, chords));
    Object().LookAt(
        MathUtils::LookPositionOnQuad(_launchPosition, handle, _finalPosition, _trajectoryProgress));
    Object().SetPosition(
        MathUtils::PointOnQuadCurve(_launchPosition, handle, _finalPosition, _trajectoryProgress));
}

void Projectile::Advance(float step, float length) {
    // Progress is a share of the present length: a step of 0.2 on a length of 8 adds 0.025. A
    // flight of no length is complete at once, which also avoids dividing by zero.
    _trajectoryProgress = length > 0 ? std::min(_trajectoryProgress + step / length, 1.0f) : 1;
}

void Projectile::UpdateVisuals() {
    if (!_visualsContainer)
        return;

    float scale = 1;
    // With the default limits, a progress of 0.025 is halfway through the growth and gives a scale
    // of 0.55.
    if (_trajectoryProgress <= _scaleUpLimit)
        scale = Lerp(_scaleUpScale, 1.0f, InverseLerp(0, _scaleUpLimit, _trajectoryProgress));
    else if (_trajectoryProgress >= _scaleDownLimit)
        scale = Lerp(1.0f, _scaleDownScale, InverseLerp(_scaleDownLimit, 1, _trajectoryProgress));
    // Starts from the default scale each time, so the factors do not pile up.
    _visualsContainer->SetLocalScale(_defaultScale * scale);
}

void Projectile::OnTriggerEnter(Collider& other) {
    // A target may have other colliders; only the one it reports as its own counts.
    ISkillTarget* struck = other.Object().GetComponent<ISkillTarget>();
    if (!_hasExecuted && struck && struck->Collider() == &other)
        OnHit(*struck);
}

void Projectile::OnHit(ISkillTarget& target) {
    if (&target == _owner.Get() || (!_flight.collides && _target != &target))
        return;

    _damage.point = Object().Position();
    const auto victims = _flight.explodes ? EnemiesInBlast() : std::vector<Ref<ISkillTarget>>{&target};
    // The references are checked one by one, because damage to one victim may lead to the
    // destruction of another.
    for (const Ref<ISkillTarget>& victim : victims) {
        if (!victim)
            continue;
        victim->Damageable().TakeDamage(_damage);
        // Targets that are not units, such as trees, take the damage but get no effect.
        if (auto* unit = dynamic_cast<Qel::Unit*>(&victim->Damageable()))
            SpawnHittedEffect(*unit);
        Qel::Unit::Events::onHitByProjectile.Raise(*victim, *this);
    }
    Explode();
}

std::vector<Ref<ISkillTarget>> Projectile::EnemiesInBlast() const {
    std::vector<Ref<ISkillTarget>> enemies;
    for (Qel::Unit* unit : Qel::Unit::GetUnitsInRange(Object().Position(), _flight.explosionRadius)) {
        // The team was stored at launch, so the blast can still tell enemies when the owner is
        // gone.
        if (_owner != unit && Team::IsEnemyWith(_ownerTeam.Get(), unit->Team()))
            enemies.push_back(unit);
    }
    return enemies;
}

void Projectile::SpawnHittedEffect(Qel::Unit& unit) const {
    if (_unitAffectedEffect)
        _unitAffectedEffect->SpawnOn(unit);
}

void Projectile::Explode() {
    if (_explosionEffect)
        Instantiate(*_explosionEffect, Object().Position(), Object().Rotation()).autodestoy = true;

    // From here on neither a step nor a contact has any effect, although the object stays for its
    // decay.
    _hasExecuted = true;
    SetEffectsEnabled(false);
    if (_bodyContainer)
        _bodyContainer->SetActive(false);
    Destroy(Object(), DecayTime);
}
