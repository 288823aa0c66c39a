/*
 * Picks the tower model for a building's definition: the first entry that matches counts, and an
 * unknown one gets the default.
 */
#include "world/buildings/TowerViewDataAsset.h"

#include "base/Log.h"

#include <algorithm>

const TowerViewDataAsset::TowerModel& TowerViewDataAsset::GetModel(const std::string& defId) const {
    const auto model = std::ranges::find(_towersData, defId, &TowerModel::DefId);
    if (model != _towersData.end())
        return *model;
    Log::Warning("Spawn default tower, because model is null for: {}", defId);
    return _defaultModel;
}
