#pragma once

#include "app/services/Service.h"
#include "engine/scene/Component.h"
#include "world/night/TowerDefenseEvents.h"

#include <vector>

class EngineEventsProvider;
class Gui;
class IResourceLoaderService;
class ITeamsProvider;
class TowerDefenseContainer;
class TowerDefenseModule;
class UnitsSpawner;
struct TDLevelDef;
struct TDWaveDef;
template <class Row>
class DefTable;
namespace Qel {
class Unit;
}

// Runs a night: sends its waves down their paths, decides whether it is won or lost, and reports
// that to the shared logic. Between nights it keeps the next one's paths highlighted.
class TowerDefenseService : public Tracked, public ILoadableService, public IUnloadableService {
public:
    static constexpr float LevelEndScreenDelayTime = 1;
    static constexpr float LevelEndScreenTime = 3;

    // (level, sub-level), even of a level without waves.
    Event<int, int> OnLevelStarted;
    // Before the outcome is sent, so the current level is still the one just played.
    Event<TDLevelStatus> OnLevelFinished;

    void Load() override;
    void Unload() override;

    // Replaces a running level, which gets no outcome.
    void StartLevel(int lvl, int subLvl);
    // The player's current level, unless one is running.
    void StartNextLevel();
    // Kills the level's mobs and revives the tree, with no outcome.
    void StopAndClearCurrentLevel();

    bool LevelInProgress() const { return _levelInProgress; }
    // The waves that have not begun.
    int WaveUnitsLeft() const { return static_cast<int>(_levelWavesLeft.size()); }

    // The player's progress.
    int CurrentLevel() const;
    int CurrentSubLevel() const;
    int MinLevel() const;
    int MaxLevel() const;
    int SubLevelsCount() const;
    // Null when the data lacks the current level.
    const TDLevelDef* CurrentLevelDef() const;

    void HighlightCurrentLevelPath() const;
    void HighlightPath(const TDWaveDef& wave) const;
    void HighlightPath(std::vector<Ref<SceneObject>> points) const;
    void DontHighlightPath() const;

    static constexpr auto Dependencies(auto field) {
        using S = TowerDefenseService;
        return std::tuple{field("_TowerDefenseModule", &S::_towerDefenseModule),
                          field("_Container", &S::_container),
                          field("_TdWaveDefs", &S::_tdWaveDefs),
                          field("_TdLevelDefs", &S::_tdLevelDefs),
                          field("_EventsProvider", &S::_eventsProvider),
                          field("_ResourceLoader", &S::_resourceLoader),
                          field("_TeamsProvider", &S::_teamsProvider),
                          field("_GUI", &S::_gui)};
    }

private:
    std::vector<const TDWaveDef*> WavesOf(int level, int subLevel) const;
    void StartWaves(int level, int subLevel);
    Routine RunWave(const TDWaveDef* wave);
    void Launch(const TDWaveDef& wave, UnitsSpawner& spawner,
                const std::vector<Ref<SceneObject>>& pathPoints) const;
    void KillLeftovers();

    void OnSpawnerUnitSpawn(Qel::Unit& unit);
    void OnUnitDies(Qel::Unit& unit);
    void CheckLevelEnd();
    bool AreAllWavesBeaten() const;
    void EndLevel(TDLevelStatus result);
    Routine ShowLevelEnd(bool success);

    std::shared_ptr<TowerDefenseModule> _towerDefenseModule;
    Ref<TowerDefenseContainer> _container;
    std::shared_ptr<const DefTable<TDWaveDef>> _tdWaveDefs;
    std::shared_ptr<const DefTable<TDLevelDef>> _tdLevelDefs;
    Ref<EngineEventsProvider> _eventsProvider;
    std::shared_ptr<IResourceLoaderService> _resourceLoader;
    Ref<ITeamsProvider> _teamsProvider;
    Ref<Gui> _gui;

    bool _levelInProgress = false;
    // The living units of all path spawners.
    std::vector<Ref<Qel::Unit>> _spawnedUnits;
    std::vector<Ref<UnitsSpawner>> _levelSpawners;
    std::vector<const TDWaveDef*> _levelWavesLeft;
    std::vector<RoutineHandle> _wavesSpawnRoutines;
    RoutineHandle _endLevelScreenRoutine;
};
