/*
 * Spawns units in a routine, either from a queue or by weighted draws. Both ways go through
 * SpawnAndPause, which makes a unit, raises OnUnitSpawn and waits. The lists are copied when a run
 * starts, while the position and delay settings are read again for each unit.
 */
#include "world/spawning/UnitsSpawner.h"

#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "utils/maths/RandomUtils.h"
#include "utils/scene/Extensions.h"

void UnitsSpawner::Spawn(SpawnCallback callback) {
    if (IsBusy()) {
        Log::Error("Spawner {} cant spawn because it is busy!", Object().Name());
        return;
    }
    // The first unit can be made inside StartRoutine. If its callback asked IsBusy without this
    // flag, it would get false and could start a second run.
    _isStarting = true;
    _routine = StartRoutine(IsQueueSpawn() ? SpawnQueue(QueueUnitSpawnParams, std::move(callback))
                                           : SpawnByWeight(UnitWeightSpawnParams, std::move(callback)));
    _isStarting = false;
}

void UnitsSpawner::StopSpawn() {
    StopAllRoutines();
    _isStarting = false;
}

void UnitsSpawner::SpawnUnit(const UnitSpawnParams& params, const SpawnCallback& callback) const {
    Qel::Unit* unit =
        _unitsCreationService->CreateUnit(params.UnitId, params.Team.Get(), params.UnitLevel,
                                          params.AIController.Get(), GetSpawnPos(), NoRotation, callback);
    // A unit that could not be made raises no event, but the run goes on and its pause still
    // applies.
    if (unit)
        OnUnitSpawn.Raise(*unit);
}

glm::vec3 UnitsSpawner::GetSpawnPos() const {
    if (!IsRandomInCirclePos())
        return Object().Position();
    // The offset lies in the ground plane and keeps the height: a point (0.5, -0.5) with radius 3
    // moves the unit by 1.5 in X and -1.5 in Z.
    return Object().Position() +
           Extensions::ToVector3XZ(Random::Generator().InsideUnitCircle() * RandomSpawnRadius);
}

int UnitsSpawner::GetUnitsSpawnCount() const {
    return SpawnCount == SpawnCountType::Random
               ? DunmarLib::RandomUtils::IntegerInclusive(RandomUnitsCount[0], RandomUnitsCount[1])
               : ConstantUnitsCount;
}

float UnitsSpawner::GetSpawnDelay() const {
    if (IsRandomSpawnDelay())
        return Random::Range(RandomSpawnDelay[0], RandomSpawnDelay[1]);
    return IsConstantSpawnDelay() ? ConstantSpawnDelay : 0;
}

void UnitsSpawner::OnCreate() {
    // Has to come before Spawn, as SpawnUnit needs the creation service.
    BuildUp(this);
    if (SpawnOnAwake)
        Spawn();
}

Routine UnitsSpawner::SpawnQueue(std::vector<::QueueUnitSpawnParams> queue, SpawnCallback callback) {
    for (const auto& entry : queue) {
        for (int i = 0; i < entry.Count; ++i)
            co_await SpawnAndPause(entry.UnitSpawnParams, callback);
    }
}

Routine UnitsSpawner::SpawnByWeight(std::vector<WeightUnitSpawnParams> candidates, SpawnCallback callback) {
    std::vector<float> weights;
    for (const WeightUnitSpawnParams& candidate : candidates)
        weights.push_back(candidate.Weight);

    // The count is drawn once, when the run starts.
    for (int left = GetUnitsSpawnCount(); left > 0; --left) {
        const int index = DunmarLib::RandomUtils::GetRandomIndex(weights);
        // A negative index means that no candidate could be drawn, and it ends the run early.
        if (index < 0) {
            Log::Warning("Spawner {} has nothing to choose from", Object().Name());
            co_return;
        }
        co_await SpawnAndPause(candidates[index].UnitSpawnParams, callback);
    }
}

Routine UnitsSpawner::SpawnAndPause(UnitSpawnParams params, SpawnCallback callback) {
    // Taken before the unit is made, so delay settings that a callback changes take effect from
    // the next unit on.
    const float pause = GetSpawnDelay();
    SpawnUnit(params, callback);
    if (pause > 0)
        co_await Seconds(pause);
}
