/*
 * Picks the hero's target and announces when it changes. Update collects the focusable objects
 * around the hero, sorts them by weight, and takes the closest enemy or else the closest object
 * that is not a unit. SetTarget compares that choice with the one held before and raises one event
 * at most. Allied units are sensed and weighed, but neither search accepts them.
 */
#include "units/hero/FocusModule.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "units/damage/Team.h"
#include "units/unit/GameUnit.h"
#include "utils/maths/MathUtils.h"
#include "world/breakables/BreakableObjectEntity.h"
#include "world/buildings/BuildingEntity.h"

#include <algorithm>
#include <limits>

namespace {

Game::Unit* UnitOf(const IFocusable& focusable) {
    return focusable.GetSceneObject().GetComponent<Game::Unit>();
}

IFocusable* Closest(std::span<IFocusable* const> candidates, glm::vec3 origin, auto accepts) {
    IFocusable* closest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (IFocusable* candidate : candidates) {
        const float distance = glm::distance(origin, candidate->WorldPosition());
        // The strict comparison lets the earlier of two equally distant candidates win, which is
        // how the sorting by weight settles ties.
        if (distance < least && accepts(*candidate)) {
            closest = candidate;
            least = distance;
        }
    }
    return closest;
}

} // namespace

void UserUnitController::FocusModule::Update() {
    SetTarget(ChooseTarget());
}

IFocusable* UserUnitController::FocusModule::ChooseTarget() {
    const Game::Unit* hero = _controller->Hero();
    // The methods called below use the hero without checking, so this test has to come first.
    if (!hero || hero->IsDead())
        return nullptr;
    const std::vector<IFocusable*> sensed = GetSensedTargets();
    IFocusable* enemy = ClosestEnemy(sensed, hero->Team());
    return enemy ? enemy : ClosestNotUnit(sensed);
}

void UserUnitController::FocusModule::SetTarget(IFocusable* target) {
    IFocusable* previous = Target();
    // The flag tells what was last announced, even if the target has been destroyed since and
    // Target() is already null. Then a null choice still raises onFocusLost, and a new target
    // raises onFocusChanged with a null previous one. Both fields are updated before the events,
    // so a handler that asks for Target() gets the new one.
    const bool held = std::exchange(_holdsTarget, target != nullptr);
    _target = target;

    if (!target && held)
        onFocusLost.Raise();
    else if (target && !held)
        onFocusGained.Raise(*target);
    else if (target != previous)
        onFocusChanged.Raise(*target, previous);
}

std::vector<IFocusable*> UserUnitController::FocusModule::GetSensedTargets() {
    const Game::Unit* hero = _controller->Hero();
    Physics::OverlapSphere(hero->Position(), _settings.senseDistance, _settings.physicsCastMask,
                           _physicsCastBuffer);
    if (_physicsCastBuffer.size() > PhysicsCastBufferCapacity)
        _physicsCastBuffer.resize(PhysicsCastBufferCapacity);

    std::vector<IFocusable*> sensed;
    for (const Collider* collider : _physicsCastBuffer) {
        IFocusable* found = collider->Object().GetComponent<IFocusable>();
        // An object with several colliders turns up several times in the buffer but is listed
        // once.
        if (found && found != hero && found->IsAvailable() && std::ranges::count(sensed, found) == 0)
            sensed.push_back(found);
    }
    _physicsCastBuffer.clear();

    // Descending order; candidates of equal weight keep the order in which the physics query gave
    // them.
    std::ranges::stable_sort(sensed, std::greater{}, [this](IFocusable* one) { return GetWeight(*one); });
    return sensed;
}

float UserUnitController::FocusModule::GetWeight(const IFocusable& candidate) const {
    const Game::Unit& hero = *_controller->Hero();
    const glm::vec3 way = candidate.WorldPosition() - hero.Position();
    // Falls from 1 at the hero to 0 at the sense distance. It can go below 0 for a large object
    // whose collider reaches into the sphere while its position lies outside.
    const float nearness = 1 - glm::length(way) / _settings.senseDistance;
    const float facing = 1 - MathUtils::RelativeUnsignedAngleXZ(hero.Object().Forward(), way) / 180;
    const float share = &candidate == Target() ? 1 : 1 - _settings.sticknessFactor;
    // With distance 2 of 5, an angle of 45 and a type weight of 1, the sum is 1 + 0.6 + 0.75 =
    // 2.35. At a stickiness of 0.5 a candidate that is not the current target keeps 1.175.
    return (GetTypeWeight(candidate) + nearness + facing) * share;
}

float UserUnitController::FocusModule::GetTypeWeight(const IFocusable& candidate) const {
    if (const auto* unit = dynamic_cast<const Game::Unit*>(&candidate)) {
        const bool isEnemy = Team::IsEnemyWith(_controller->Hero()->Team(), unit->Team());
        return isEnemy ? _settings.enemyWeight : _settings.allyWeight;
    }
    // Kinds not named here add nothing, yet can still be chosen.
    if (dynamic_cast<const BuildingEntity*>(&candidate))
        return _settings.buildingsWeight;
    return dynamic_cast<const BreakableObjectEntity*>(&candidate) ? _settings.destructableWeight : 0;
}

IFocusable* UserUnitController::FocusModule::ClosestEnemy(std::span<IFocusable* const> candidates,
                                                          const Team* team) const {
    return Closest(candidates, _controller->Hero()->Position(), [team](const IFocusable& candidate) {
        const Game::Unit* unit = UnitOf(candidate);
        return unit && Team::IsEnemyWith(team, unit->Team());
    });
}

IFocusable* UserUnitController::FocusModule::ClosestNotUnit(std::span<IFocusable* const> candidates) const {
    return Closest(candidates, _controller->Hero()->Position(),
                   [](const IFocusable& candidate) { return !UnitOf(candidate); });
}
