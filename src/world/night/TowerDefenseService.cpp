/*
 * Plays a level from its waves to its outcome. StartLevel clears the previous level and starts a
 * routine for each wave, which waits out its delay, gives the path's spawner a queue and waits
 * until that is idle. Spawn and death events keep the list of living mobs. CheckLevelEnd judges by
 * that list, the waves not begun, the spawners and the tree. The events are subscribed in Load, so
 * that has to come before a level is started.
 */
#include "world/night/TowerDefenseService.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "app/scene/HeroProvider.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "base/Log.h"
#include "engine/audio/Audio.h"
#include "rules/progress/TowerDefenseModule.h"
#include "screens/dialogs/TowerDefenseLevelEndScreen.h"
#include "screens/markers/kinds/UnitsGroupMarkerProvider.h"
#include "ui/gui/Gui.h"
#include "units/damage/Team.h"
#include "units/unit/Unit.h"
#include "utils/EngineEventsProvider.h"
#include "world/ai/controllers/AIControllers.h"
#include "world/night/HolyTree.h"
#include "world/night/PathHighlighter.h"
#include "world/night/TowerDefenseContainer.h"
#include "world/spawning/UnitsSpawner.h"

#include <algorithm>

namespace {

constexpr float CleanUpDamage = 100000;

} // namespace

void TowerDefenseService::Load() {
    _towerDefenseModule->OnLevelChanged.Subscribe(this, &TowerDefenseService::HighlightCurrentLevelPath);
    TowerDefenseEvents::OnHolyTreeDie.Subscribe(this, &TowerDefenseService::CheckLevelEnd);
    for (const auto& path : _container->PathDatas())
        path.Spawner->OnUnitSpawn.Subscribe(this, &TowerDefenseService::OnSpawnerUnitSpawn);
    Qel::Unit::Events::onDies.Subscribe(this, &TowerDefenseService::OnUnitDies);
    HighlightCurrentLevelPath();
}

void TowerDefenseService::Unload() {
    // Deaths are cut off before the clean-up below, so the mobs it kills no longer reach this
    // service.
    Qel::Unit::Events::onDies.Unsubscribe(this, &TowerDefenseService::OnUnitDies);
    TowerDefenseEvents::OnHolyTreeDie.Unsubscribe(this, &TowerDefenseService::CheckLevelEnd);
    StopAndClearCurrentLevel();
    for (const auto& path : _container->PathDatas())
        path.Spawner->OnUnitSpawn.Unsubscribe(this, &TowerDefenseService::OnSpawnerUnitSpawn);
    _towerDefenseModule->OnLevelChanged.Unsubscribe(this, &TowerDefenseService::HighlightCurrentLevelPath);
}

void TowerDefenseService::StartLevel(int lvl, int subLvl) {
    // Has to come before StartWaves: the clean-up empties the wave lists and stops the routines,
    // so afterwards it would end the new level as well.
    StopAndClearCurrentLevel();
    StartWaves(lvl, subLvl);
    Audio::Play(_container->EventStartSound());
    OnLevelStarted.Raise(lvl, subLvl);
}

void TowerDefenseService::StartNextLevel() {
    if (!_levelInProgress)
        StartLevel(CurrentLevel(), CurrentSubLevel());
}

void TowerDefenseService::StopAndClearCurrentLevel() {
    _endLevelScreenRoutine.Stop();
    // The handles are moved out first, so the member is already empty while they are being
    // stopped.
    for (RoutineHandle& routine : std::exchange(_wavesSpawnRoutines, {}))
        routine.Stop();
    // Spawners stop before the mobs are killed. One that went on would add mobs to a level already
    // cleared.
    for (const auto& path : _container->PathDatas()) {
        if (path.Spawner)
            path.Spawner->StopSpawn();
    }

    KillLeftovers();
    _levelSpawners.clear();
    _levelWavesLeft.clear();
    _container->HolyTree()->Revive();
    _levelInProgress = false;
    _gui->Close<TowerDefenseLevelEndScreen>();
}

int TowerDefenseService::CurrentLevel() const {
    return _towerDefenseModule->CurrentLevel();
}

int TowerDefenseService::CurrentSubLevel() const {
    return _towerDefenseModule->CurrentSubLevel();
}

int TowerDefenseService::MinLevel() const {
    return _towerDefenseModule->MinLevel();
}

int TowerDefenseService::MaxLevel() const {
    return _towerDefenseModule->MaxLevel();
}

// Counts for the player's current level, even if StartLevel was given another one.
int TowerDefenseService::SubLevelsCount() const {
    return _towerDefenseModule->GetSubLevelsCount(CurrentLevel());
}

const TDLevelDef* TowerDefenseService::CurrentLevelDef() const {
    return _tdLevelDefs->Find(&TDLevelDef::Level, CurrentLevel());
}

// Follows the player's progress and not the numbers given to StartLevel. The old highlight goes
// first, so a sub-level without waves shows none.
void TowerDefenseService::HighlightCurrentLevelPath() const {
    DontHighlightPath();
    for (const TDWaveDef* wave : WavesOf(CurrentLevel(), CurrentSubLevel()))
        HighlightPath(*wave);
}

void TowerDefenseService::HighlightPath(const TDWaveDef& wave) const {
    const auto* path = _container->FindPath(wave.Path);
    if (!path)
        return;
    // The line runs from the spawner over the path points to the tree, so a path with 3 points is
    // highlighted through 5.
    std::vector<Ref<SceneObject>> points{&path->Spawner->Object()};
    points.insert(points.end(), path->PathPoints.begin(), path->PathPoints.end());
    points.emplace_back(&_container->HolyTree()->Object());
    HighlightPath(std::move(points));
}

void TowerDefenseService::HighlightPath(std::vector<Ref<SceneObject>> points) const {
    _container->PathHighlighter()->Activate(std::move(points));
}

void TowerDefenseService::DontHighlightPath() const {
    _container->PathHighlighter()->DeActivate();
}

// RunWave keeps these pointers over its waits and removes them by address, so the rows must stay
// in place while a level runs.
std::vector<const TDWaveDef*> TowerDefenseService::WavesOf(int level, int subLevel) const {
    return _tdWaveDefs->WhereIf(
        [=](const TDWaveDef& wave) { return wave.Level == level && wave.SubLevel == subLevel; });
}

void TowerDefenseService::StartWaves(int level, int subLevel) {
    const std::vector<const TDWaveDef*> waves = WavesOf(level, subLevel);
    // Without waves the level does not count as in progress, so CheckLevelEnd can neither win nor
    // lose it.
    if (waves.empty())
        return;

    Log::Info("Starting td Lvl {} subLvl {}", level, subLevel);
    _levelInProgress = true;
    TowerDefenseEvents::OnLevelStart.Raise();
    // The list is complete before the first routine starts. Filled wave by wave, it could look
    // empty to an early wave that is already over, and the level would be won with others still to
    // come.
    _levelWavesLeft = waves;
    for (const TDWaveDef* wave : waves)
        _wavesSpawnRoutines.push_back(_eventsProvider->StartRoutine(RunWave(wave)));
    HighlightCurrentLevelPath();
}

Routine TowerDefenseService::RunWave(const TDWaveDef* wave) {
    co_await Seconds(wave->EnableDelay);
    // From here on the wave is held open by its busy spawner and its living mobs instead of this
    // list. A wave whose path is unknown spawns nothing and does not block the win.
    std::erase(_levelWavesLeft, wave);

    if (const auto* path = _container->FindPath(wave->Path)) {
        const Ref<UnitsSpawner> spawner = path->Spawner;
        _levelSpawners.push_back(spawner);
        Launch(*wave, *spawner, path->PathPoints);
        while (spawner->IsBusy())
            co_await NextFrame();
    }
    // No death may follow: the last mob can fall during the spawner's final pause, or never have come.
    CheckLevelEnd();
}

void TowerDefenseService::Launch(const TDWaveDef& wave, UnitsSpawner& spawner,
                                 const std::vector<Ref<SceneObject>>& pathPoints) const {
    const UnitSpawnParams unit{
        .UnitId = wave.UnitId,
        .UnitLevel = wave.UnitLevel,
        .Team = _teamsProvider->GetTeamWithName(wave.Team),
        .AIController = _resourceLoader->LoadResource<TD_AIController>(
            ResourcePath::AI::GetAITemplatePath(wave.AIController)),
    };
    // Spawn chooses its mode by SpawnType and copies the queue, so these are set before the call.
    // With 5 units and a delay of 2, mobs come at about 0, 2, 4, 6 and 8 seconds, and the spawner
    // is idle at 10.
    spawner.SpawnType = SpawnType::Queue;
    spawner.QueueUnitSpawnParams = {{unit, wave.UnitsCount}};
    spawner.spawnDelayBetweenUnitsType = SpawnDelayBetweenUnitsType::BetweenUnitsConstant;
    spawner.ConstantSpawnDelay = wave.DelayBetweenUnits;

    // One marker serves the whole wave; the callback below adds each mob to it.
    const Ref<UnitsGroupMarkerProvider> marker =
        _resourceLoader->LoadResourceOnScene<UnitsGroupMarkerProvider>(
            ResourcePath::TowerDefense::WaveMarker);
    // Both captures are copies, because the callback is still used on later frames, when Launch
    // has long returned.
    spawner.Spawn([marker, pathPoints](Qel::Unit& mob) {
        if (marker)
            marker->AddUnit(&mob);
        if (auto* controller = mob.Object().GetComponentInChildren<TD_AIController>())
            controller->PathPointsDestinationParameters.PathPoints = pathPoints;
    });
}

void TowerDefenseService::KillLeftovers() {
    // The list is emptied before the first kill. The deaths then find nothing to erase in
    // OnUnitDies, so they do not call CheckLevelEnd while the level is still marked as in
    // progress, nor change the list under this loop.
    for (const Ref<Qel::Unit>& unit : std::exchange(_spawnedUnits, {})) {
        if (!unit)
            continue;
        unit->TakeDamage({CleanUpDamage, Damage::Types::Physical});
        // Even that hit can be evaded.
        unit->Die();
    }
}

void TowerDefenseService::OnSpawnerUnitSpawn(Qel::Unit& unit) {
    _spawnedUnits.emplace_back(&unit);
}

void TowerDefenseService::OnUnitDies(Qel::Unit& unit) {
    // The event also reports units that no path spawner made. Those are not in the list, erase
    // gives 0 and the level is not checked.
    if (std::erase(_spawnedUnits, &unit) > 0)
        CheckLevelEnd();
}

// The tree is looked at before the waves, so a level whose last mob falls when the tree is already
// dead counts as lost. Outside a level a dead tree is simply revived.
void TowerDefenseService::CheckLevelEnd() {
    HolyTree& tree = *_container->HolyTree();
    if (!_levelInProgress) {
        if (!tree.IsAlive())
            tree.Revive();
    } else if (!tree.IsAlive()) {
        // EndLevel clears _levelInProgress, so a check set off by the sound or the command after
        // it cannot end the same level twice.
        EndLevel(TDLevelStatus::TreeDead);
        Audio::Play(_container->EventFailSound());
        SharedLogicCommand::TowerDefenseModule::FailSubLevel();
    } else if (AreAllWavesBeaten()) {
        EndLevel(TDLevelStatus::Completed);
        Audio::Play(_container->EventWinSound());
        SharedLogicCommand::TowerDefenseModule::CompleteSubLevel();
    }
}

// Each condition covers a gap in the others. If 2 of 3 mobs have come and died, no unit is alive
// and no wave is waiting, but the spawner is still busy and keeps the level open.
bool TowerDefenseService::AreAllWavesBeaten() const {
    return _levelWavesLeft.empty() && _spawnedUnits.empty() &&
           std::ranges::none_of(_levelSpawners,
                                [](const Ref<UnitsSpawner>& spawner) { return spawner->IsBusy(); });
}

void TowerDefenseService::EndLevel(TDLevelStatus result) {
    TowerDefenseEvents::OnLevelEnd.Raise(result);
    Log::Info("TD level end. Status = {}", NameOf(result));
    // Comes before the screen routine is started, since it would stop that routine too. Listeners
    // of OnLevelEnd still meet the uncleared level, those of OnLevelFinished the cleared one.
    StopAndClearCurrentLevel();
    _endLevelScreenRoutine = _eventsProvider->StartRoutine(ShowLevelEnd(result == TDLevelStatus::Completed));
    OnLevelFinished.Raise(result);
}

// The screen comes 1 second after the end and closes 3 seconds later. If the routine is stopped in
// between, StopAndClearCurrentLevel closes the screen itself.
Routine TowerDefenseService::ShowLevelEnd(bool success) {
    co_await Seconds(LevelEndScreenDelayTime);
    if (auto* screen = _gui->Show<TowerDefenseLevelEndScreen>(GuiScreenType::Overlay))
        screen->Setup(success);
    co_await Seconds(LevelEndScreenTime);
    _gui->Close<TowerDefenseLevelEndScreen>();
}
