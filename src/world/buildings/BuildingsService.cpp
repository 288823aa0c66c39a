/*
 * Carries changes from the buildings module to the building entities of the scene. Load collects
 * the entities before it subscribes, so that events find the directory filled. Each event names a
 * GUID, for which a fresh copy of the record is fetched and applied. Investments go the other way,
 * as a command that names the inventory's storage.
 */
#include "world/buildings/BuildingsService.h"

#include "backbone/commands/SharedLogicCommand.h"
#include "rules/world/BuildingsModule.h"
#include "units/items/InventoryManager.h"
#include "world/Analytics.h"
#include "world/buildings/BuildingEntity.h"

void BuildingsService::Load() {
    _buildings.Collect();
    _buildingsModule->OnBuildingBuilt.Subscribe(this, &BuildingsService::OnBuildingBuilt);
    _buildingsModule->onLevelUp.Subscribe(this, &BuildingsService::OnBuildingLevelUpd);
    _buildingsModule->OnBuildingChanged.Subscribe(this, &BuildingsService::RefreshBuilding);
    _buildingsModule->OnResourcesInvest.Subscribe(this, &BuildingsService::OnResourcesInvest);
}

void BuildingsService::Unload() {
    // Each subscription made in Load has its counterpart here, so one added there needs one here
    // as well.
    _buildingsModule->OnBuildingBuilt.Unsubscribe(this, &BuildingsService::OnBuildingBuilt);
    _buildingsModule->onLevelUp.Unsubscribe(this, &BuildingsService::OnBuildingLevelUpd);
    _buildingsModule->OnBuildingChanged.Unsubscribe(this, &BuildingsService::RefreshBuilding);
    _buildingsModule->OnResourcesInvest.Unsubscribe(this, &BuildingsService::OnResourcesInvest);
}

void BuildingsService::LoadBuildings(std::span<const BuildingState> states) {
    // A record whose GUID belongs to no collected entity is passed over.
    for (const BuildingState& state : states)
        _buildings.Apply(state);
    Log::Info("Loading buildings complete!");
}

std::optional<std::vector<ResourceInvestData>>
BuildingsService::GetResourcesThatCanBeInvested(const std::string& guid) const {
    return _buildingsModule->GetResourcesThatCanBeInvested(_inventoryManager->StorageId(), guid);
}

bool BuildingsService::BuildingIsLocked(const std::string& guid) const {
    return _buildingsModule->BuildingIsLocked(guid);
}

void BuildingsService::InvestResourcesInBuilding(const std::string& guid) {
    SharedLogicCommand::BuildingsModule::InvestAllAvailableResources(_inventoryManager->StorageId(), guid);
}

void BuildingsService::OnBuildingBuilt(const std::string& guid) {
    RefreshBuilding(guid);
    Analytics::AddBuildsCount(1);
}

// A level that was gained by experience is announced by this event alone.
void BuildingsService::OnBuildingLevelUpd(const std::string& guid, int /*level*/) {
    RefreshBuilding(guid);
    Analytics::AddUpgradesCount(1);
}

void BuildingsService::OnResourcesInvest(const std::string& guid, const std::vector<ResourceInvestData>&) {
    // The list that comes with the event is not used: the entity takes its investments from the
    // record fetched anew.
    RefreshBuilding(guid);
}

// Applying an unchanged record again is harmless to level and status, because the entity compares
// them with what it holds and raises those events only on a difference; OnRefresh is raised all
// the same.
void BuildingsService::RefreshBuilding(const std::string& guid) {
    // Without a record for this GUID on the current location, the entity keeps what it shows.
    if (const std::optional<BuildingState> state = _buildingsModule->GetBuildingOnCurLocationClone(guid))
        _buildings.Apply(*state);
}
