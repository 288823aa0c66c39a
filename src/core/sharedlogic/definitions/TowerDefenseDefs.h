#pragma once

#include <cstdint>
#include <string>
#include <tuple>

// A level of the tower defence, which is also a level of the Holy Tree.
struct TDLevelDef {
    int32_t Level = 0;
    int32_t SubLevelsCount = 0; // nights
    int32_t DayLength = 0;      // seconds
    int32_t TreeHealth = 0;

    static constexpr auto Fields(auto field) {
        using S = TDLevelDef;
        return std::tuple{field("Level", &S::Level), field("SubLevelsCount", &S::SubLevelsCount),
                          field("DayLength", &S::DayLength), field("TreeHealth", &S::TreeHealth)};
    }
};

// A group of units that walks one path during one night.
struct TDWaveDef {
    int32_t Level = 0;
    int32_t SubLevel = 0;
    std::string Path;
    std::string UnitId;
    std::string AIController;
    std::string Team;
    int32_t UnitsCount = 0;
    int32_t UnitLevel = 0;
    float EnableDelay = 0; // seconds before the first unit
    float DelayBetweenUnits = 0;

    static constexpr auto Fields(auto field) {
        using S = TDWaveDef;
        return std::tuple{field("Level", &S::Level),
                          field("SubLevel", &S::SubLevel),
                          field("Path", &S::Path),
                          field("UnitId", &S::UnitId),
                          field("AIController", &S::AIController),
                          field("Team", &S::Team),
                          field("UnitsCount", &S::UnitsCount),
                          field("UnitLevel", &S::UnitLevel),
                          field("EnableDelay", &S::EnableDelay),
                          field("DelayBetweenUnits", &S::DelayBetweenUnits)};
    }
};
