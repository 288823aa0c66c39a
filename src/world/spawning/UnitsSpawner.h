/*
 * Declares a spawner whose settings say what to make, how many, where and how far apart. SpawnType
 * decides which list is used: the queue, whose entries carry their own counts, or the weighted
 * candidates, which take their number from SpawnCount. Place and delay apply to both. Callers set
 * these fields, call Spawn and can then poll IsBusy or listen to OnUnitSpawn.
 */
#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "world/spawning/UnitsCreationService.h"

#include <array>
#include <vector>

enum class SpawnType { Queue, Random };
enum class SpawnCountType { Constant, Random };
enum class SpawnPositionType { Point, RandomInCircle };
enum class SpawnDelayBetweenUnitsType { None, BetweenUnitsConstant, BetweenUnitsRandom };

// The unnamed parameter just selects the overload by its enum type; its value is not used.
constexpr auto EnumNames(SpawnType) {
    return NameTable<SpawnType>({{SpawnType::Queue, "Queue"}, {SpawnType::Random, "Random"}});
}
constexpr auto EnumNames(SpawnCountType) {
    return NameTable<SpawnCountType>(
        {{SpawnCountType::Constant, "Constant"}, {SpawnCountType::Random, "Random"}});
}
constexpr auto EnumNames(SpawnPositionType) {
    using enum SpawnPositionType;
    return NameTable<SpawnPositionType>({{Point, "Point"}, {RandomInCircle, "RandomInCircle"}});
}
constexpr auto EnumNames(SpawnDelayBetweenUnitsType) {
    using enum SpawnDelayBetweenUnitsType;
    return NameTable<SpawnDelayBetweenUnitsType>({{None, "None"},
                                                  {BetweenUnitsConstant, "BetweenUnitsConstant"},
                                                  {BetweenUnitsRandom, "BetweenUnitsRandom"}});
}

// What to create, without the place, which the spawner adds itself.
struct UnitSpawnParams {
    std::string UnitId;
    int UnitLevel = 1;
    Ref<::Team> Team;
    Ref<UnitAIController> AIController;

    static constexpr auto Fields(auto field) {
        using S = UnitSpawnParams;
        return std::tuple{field("UnitId", &S::UnitId), field("UnitLevel", &S::UnitLevel),
                          field("Team", &S::Team), field("AIController", &S::AIController)};
    }
};

// A run of equal units. Entries of 2 and 1 give two of the first and then one of the second, and a
// Count of 0 or less is passed over.
struct QueueUnitSpawnParams {
    ::UnitSpawnParams UnitSpawnParams;
    int Count = 0;

    static constexpr auto Fields(auto field) {
        using S = QueueUnitSpawnParams;
        return std::tuple{field("UnitSpawnParams", &S::UnitSpawnParams), field("Count", &S::Count)};
    }
};

// A candidate for the random draws. Weights are passed on in list order, so the drawn index leads
// back to its candidate.
struct WeightUnitSpawnParams {
    ::UnitSpawnParams UnitSpawnParams;
    float Weight = 0;

    static constexpr auto Fields(auto field) {
        using S = WeightUnitSpawnParams;
        return std::tuple{field("UnitSpawnParams", &S::UnitSpawnParams), field("Weight", &S::Weight)};
    }
};

// Makes units at its place, one after another: a queue in order, or a number of weighted draws.
// It is busy until the pause after the last of them is over.
class UnitsSpawner : public Component {
public:
    // Spawns from OnCreate, without a callback.
    bool SpawnOnAwake = false;
    ::SpawnType SpawnType = ::SpawnType::Queue;
    // Read when Spawn is called, so a change during a run counts for the next one.
    std::vector<::QueueUnitSpawnParams> QueueUnitSpawnParams;

    std::vector<WeightUnitSpawnParams> UnitWeightSpawnParams;
    // Has no effect on a queue.
    SpawnCountType SpawnCount = SpawnCountType::Constant;
    // Both ends included.
    std::array<int, 2> RandomUnitsCount{};
    int ConstantUnitsCount = 0;

    SpawnPositionType SpawnPosition = SpawnPositionType::Point;
    // Used with RandomInCircle, as the farthest distance from the spawner's own position.
    float RandomSpawnRadius = 0;

    SpawnDelayBetweenUnitsType spawnDelayBetweenUnitsType = SpawnDelayBetweenUnitsType::None;
    float ConstantSpawnDelay = 0;
    // The two ends of the range from which a new pause is drawn for each unit.
    std::array<float, 2> RandomSpawnDelay{};

    // After the caller's own callback.
    Event<Qel::Unit&> OnUnitSpawn;

    // The first unit comes at once. A busy spawner logs an error and drops the request.
    void Spawn(SpawnCallback callback = {});
    // Drops the units still to come and leaves those already made alone. The spawner can be
    // started again afterwards.
    void StopSpawn();
    // A caller that polls this also waits out the last pause, as the tower defense waves do.
    bool IsBusy() const { return _isStarting || _routine.IsRunning(); }

    // Makes a single unit at once, whether the spawner is busy or not, and does not touch the
    // running routine.
    void SpawnUnit(const UnitSpawnParams& params, const SpawnCallback& callback) const;
    glm::vec3 GetSpawnPos() const;
    // For weighted draws; SpawnQueue does not ask for it.
    int GetUnitsSpawnCount() const;
    // Seconds to wait after a unit, and 0 when the type is None.
    float GetSpawnDelay() const;

    // Which of the settings are in effect.
    bool IsQueueSpawn() const { return SpawnType == ::SpawnType::Queue; }
    // False for a queue whatever SpawnCount says, and so is IsConstantCount. At most one of the
    // two is true.
    bool IsRandomCount() const { return !IsQueueSpawn() && SpawnCount == SpawnCountType::Random; }
    bool IsConstantCount() const { return !IsQueueSpawn() && SpawnCount == SpawnCountType::Constant; }
    bool IsRandomInCirclePos() const { return SpawnPosition == SpawnPositionType::RandomInCircle; }
    bool IsConstantSpawnDelay() const {
        return spawnDelayBetweenUnitsType == SpawnDelayBetweenUnitsType::BetweenUnitsConstant;
    }
    bool IsRandomSpawnDelay() const {
        return spawnDelayBetweenUnitsType == SpawnDelayBetweenUnitsType::BetweenUnitsRandom;
    }

    static constexpr auto Fields(auto field) {
        using S = UnitsSpawner;
        return std::tuple{field("SpawnOnAwake", &S::SpawnOnAwake),
                          field("SpawnType", &S::SpawnType),
                          field("QueueUnitSpawnParams", &S::QueueUnitSpawnParams),
                          field("UnitWeightSpawnParams", &S::UnitWeightSpawnParams),
                          field("SpawnCount", &S::SpawnCount),
                          field("RandomUnitsCount", &S::RandomUnitsCount),
                          field("ConstantUnitsCount", &S::ConstantUnitsCount),
                          field("SpawnPosition", &S::SpawnPosition),
                          field("RandomSpawnRadius", &S::RandomSpawnRadius),
                          field("spawnDelayBetweenUnitsType", &S::spawnDelayBetweenUnitsType),
                          field("ConstantSpawnDelay", &S::ConstantSpawnDelay),
                          field("RandomSpawnDelay", &S::RandomSpawnDelay)};
    }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_UnitsCreationService", &UnitsSpawner::_unitsCreationService)};
    }

private:
    void OnCreate() override;

    // These routines take their parameters by value because they go on after the call has
    // returned. A reference to the caller's list or callback could be gone by the time a pause
    // ends.
    Routine SpawnQueue(std::vector<::QueueUnitSpawnParams> queue, SpawnCallback callback);
    Routine SpawnByWeight(std::vector<WeightUnitSpawnParams> candidates, SpawnCallback callback);
    Routine SpawnAndPause(UnitSpawnParams params, SpawnCallback callback);

    // Filled in by OnCreate. SpawnUnit uses it unchecked, so nothing may be spawned earlier.
    std::shared_ptr<UnitsCreationService> _unitsCreationService;
    // Gets its value when StartRoutine returns, which can be after the first unit was made.
    RoutineHandle _routine;
    // During the routine's first step, when there is no handle to it yet.
    bool _isStarting = false;
};
