/*
 * Moves the saved level and sub-level as nights are won or lost, within bounds that Init takes
 * from the level page. Making a default state and loading a saved one both set those bounds,
 * because the commands compare and clamp against them.
 */
#include "rules/progress/TowerDefenseModule.h"

#include "rules/Arithmetic.h"

#include <algorithm>
#include <stdexcept>

int32_t TowerDefenseModule::GetSubLevelsCount(int32_t level) const {
    const TDLevelDef* def = _levelDefs->Find(&TDLevelDef::Level, level);
    return def ? def->SubLevelsCount : 0;
}

void TowerDefenseModule::MakeDefaultState() {
    SharedLogicModule::MakeDefaultState();
    // Init comes first because SetDefaultLevel copies the _minLevel that it finds.
    Init();
    SetDefaultLevel();
}

void TowerDefenseModule::SetSerializedState(ByteView bytes) {
    SharedLogicModule::SetSerializedState(bytes);
    Init();
}

void TowerDefenseModule::CompleteSubLevel() {
    const TDLevelDef* def = _levelDefs->Find(&TDLevelDef::Level, State.Level);
    if (!def || def->Level == _maxLevel)
        return;

    State.SubLevel = LimitToInt32(int64_t{State.SubLevel} + 1);
    // With 3 sub-levels, a win at 2 gives 3, so the next level starts at 0.
    if (State.SubLevel >= def->SubLevelsCount) {
        State.Level = LimitToInt32(int64_t{State.Level} + 1, _minLevel, _maxLevel);
        State.SubLevel = 0;
    }
    OnLevelChanged.Schedule(State.Level, State.SubLevel);
}

void TowerDefenseModule::FailSubLevel() {
    const TDLevelDef* def = _levelDefs->Find(&TDLevelDef::Level, State.Level);
    if (!def)
        return;
    State.SubLevel = LimitToInt32(int64_t{State.SubLevel} - 1, 0, def->SubLevelsCount);
    OnLevelChanged.Schedule(State.Level, State.SubLevel);
}

void TowerDefenseModule::Init() {
    // The result of minmax is undefined for an empty range.
    if (_levelDefs->empty())
        throw std::runtime_error("The page TDLevels has no rows");
    const auto [lowest, highest] = std::ranges::minmax(*_levelDefs, {}, &TDLevelDef::Level);
    _minLevel = lowest.Level;
    _maxLevel = highest.Level;
}
