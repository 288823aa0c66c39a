#pragma once

#include "core/sharedlogic/definitions/DefTable.h"
#include "core/sharedlogic/definitions/TowerDefenseDefs.h"
#include "core/sharedlogic/runtime/SharedLogicModule.h"

struct TowerDefenseModuleState {
    int32_t Level = 0;
    int32_t SubLevel = 0; // the nights of this level that have been won

    static constexpr auto Fields(auto field) {
        using S = TowerDefenseModuleState;
        return std::tuple{field(0, "Level", &S::Level), field(1, "SubLevel", &S::SubLevel)};
    }
};

// Tracks the nights won and lost. The level is also that of the Holy Tree, which gates the buildings.
class TowerDefenseModule : public SharedLogicModule<TowerDefenseModuleState> {
public:
    static constexpr std::string_view TypeName = "TowerDefenseModule";

    using SharedLogicModule::SharedLogicModule;

    // (level, sub-level)
    ScheduledAction<int32_t, int32_t> OnLevelChanged{ScheduledActionCaller()};

    int32_t CurrentLevel() const { return State.Level; }
    int32_t CurrentSubLevel() const { return State.SubLevel; }
    int32_t MinLevel() const { return _minLevel; }
    int32_t MaxLevel() const { return _maxLevel; }
    // 0 for a level that the data lacks.
    int32_t GetSubLevelsCount(int32_t level) const;

    void MakeDefaultState() override;
    void SetSerializedState(ByteView bytes) override;

    static constexpr auto Dependencies(auto field) {
        using S = TowerDefenseModule;
        return std::tuple{field("_levelDefs", &S::_levelDefs)};
    }

private:
    friend class SharedLogicCore;

    // Commands. The highest level never advances, and a lost night never costs a level.
    void CompleteSubLevel();
    void FailSubLevel();

    void Init();
    void SetDefaultLevel() { State.Level = _minLevel; }

    std::shared_ptr<const DefTable<TDLevelDef>> _levelDefs;
    int32_t _minLevel = 0;
    int32_t _maxLevel = 0;
};
