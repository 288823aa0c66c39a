#pragma once

#include "rules/world/EntityState.h"
#include "screens/markers/MarkerProvider.h"

struct BuildingCostDef;

struct BuildingMarkerData : MarkerData {
    bool Built = false;
    bool BuildingLocked = false;
    bool LevelUpLocked = false;
    bool GainExp = false;
    std::string Guid;
    std::string DefId;
    // Of the refinery at the building's door; empty when it has none.
    std::string RefineryId;
    std::vector<ResourceInvestData> ResourceInvests;
    // Of the next level.
    std::vector<const BuildingCostDef*> BuildingCosts;
    bool isMaxLevel = false;
    int level = 0;
    int exp = 0;
    int expRequired = 0;
    std::function<void()> OnButtonClick;
};
