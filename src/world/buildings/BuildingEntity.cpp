/*
 * Mirrors one building's record and answers questions about it. Locks and the level limit are
 * asked of the buildings module each time, while status, level and investments are those of the
 * last state applied. Investing and building change nothing here directly: they go to the loot
 * manager or out as a command, and the fields follow when Refresh gets a new state.
 */
#include "world/buildings/BuildingEntity.h"

#include "backbone/commands/SharedLogicCommand.h"
#include "base/Log.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "rules/world/BuildingsModule.h"
#include "units/hero/FocusUtils.h"
#include "units/items/LootManager.h"

void BuildingEntity::OnInitialize() {
    BuildUp(this);
    // A focus point set in the scene is kept; otherwise one is made, since CircleWidgetPosition
    // needs it.
    if (!_focusPoint)
        _focusPoint = &FocusUtils::CreateFocusPoint(Object());
}

int BuildingEntity::BuildingLevelMax() const {
    return _buildingsModule.Val()->GetBuildingMaxLevel(_defId);
}

bool BuildingEntity::BuildingIsLocked() const {
    return _buildingsModule.Val()->BuildingIsLocked(GuidId());
}

bool BuildingEntity::LevelUpIsLocked() const {
    return _buildingsModule.Val()->LevelUpIsLocked(GuidId());
}

bool BuildingEntity::CanGainExperience() const {
    const BuildingDef* def = _defs->BuildingDefDict.Find(_defId);
    if (!def)
        Log::Error("{} has no building definition \"{}\"", Describe(), _defId);
    return def && def->GainExp;
}

bool BuildingEntity::CanReceive() const {
    // The limit counts only once it is built, so a site is judged by its lock alone. With a
    // maximum of 3, a built one refuses at level 3, but at level 2 goes on to the lock.
    if (Built() && _buildingLevel >= BuildingLevelMax())
        return false;
    return !BuildingIsLocked();
}

void BuildingEntity::InvestResources(Qel::Unit& investor, std::span<const ResourceInvestData>) {
    _lootManager.Val()->ThrowResourcesInBuilding(investor, *this);
}

void BuildingEntity::BuildForce() {
    if (!Built())
        SharedLogicCommand::BuildingsModule::BuildBuilding(GuidId());
}

BuildingState BuildingEntity::GetState() const {
    BuildingState state = EnvironmentEntityBase::GetState();
    state.DefId = _defId;
    state.Level = _buildingLevel;
    state.ResourceInvests.emplace();
    return state;
}

void BuildingEntity::Refresh(const BuildingState& state) {
    // The new level is stored before the event: going from 1 to 2 raises it with 2, and a second
    // state with level 2 raises nothing.
    if (std::exchange(_buildingLevel, state.Level) != state.Level)
        OnLevelChanged.Raise(state.Level);
    // The base raises OnRefresh and OnStatusChanged in here, so their handlers still see the
    // former DefId and investments; OnFirstSetup comes after the whole of Refresh.
    EnvironmentEntityBase::Refresh(state);
    _defId = state.DefId.value_or("");
    _resourceInvests = state.ResourceInvests.value_or(std::vector<ResourceInvestData>());
}
