/*
 * Makes one unit at the place of its own object, and brings it back if asked to. When that unit is
 * unregistered, a routine waits out the delay and then looks every few seconds whether the hero is
 * far enough away. Without respawning, the object is destroyed right after the first spawn.
 */
#include "world/spawning/UnitSceneEntry.h"

#include "app/scene/HeroProvider.h"
#include "core/di/ContainerHolder.h"
#include "engine/scene/Scene.h"
#include "units/unit/GameUnit.h"
#include "world/ai/AIService.h"

namespace {

constexpr float RespawnDistance = 20;
constexpr float SecondsBetweenChecks = 5;

} // namespace

void UnitSceneEntry::SpawnUnit() {
    // A service of its own, since a test scene has none of the camp's.
    UnitsCreationService creator;
    // Fills in the definitions and the loader that CreateBody reads.
    BuildUp(&creator);
    _spawnedUnit = creator.CreateBody(_id, _modelInstance.Get(), _owner.Get(), _level, Object().Position(),
                                      Object().Rotation());
    if (Resolve<AIService>())
        AIService::MakeUnitAI(_spawnedUnit.Get(), _aiController.Get());
}

void UnitSceneEntry::OnEnable() {
    Qel::Unit::onUnregistred.Subscribe(this, &UnitSceneEntry::OnUnitUnregistred);
}

void UnitSceneEntry::OnStart() {
    SpawnUnit();
    if (!_respawnIfDie)
        Destroy(Object());
}

void UnitSceneEntry::OnDisable() {
    Qel::Unit::onUnregistred.Unsubscribe(this, &UnitSceneEntry::OnUnitUnregistred);
    StopAllRoutines();
}

void UnitSceneEntry::OnUnitUnregistred(const Qel::Unit& unit) {
    // The event is shared by all units, so the entry has to pick out its own.
    if (_respawnIfDie && _spawnedUnit == &unit)
        StartRoutine(Respawn());
}

Routine UnitSceneEntry::Respawn() {
    co_await Seconds(_respawnDelay);
    while (!IsHeroFarAway())
        co_await Seconds(SecondsBetweenChecks);
    SpawnUnit();
}

// Without a hero the answer is no, so the respawn keeps waiting. A distance of exactly 20 is
// enough.
bool UnitSceneEntry::IsHeroFarAway() const {
    const Game::Unit* hero = FindHero();
    return hero && glm::distance(hero->Position(), Object().Position()) >= RespawnDistance;
}
