#pragma once

#include "app/services/Service.h"
#include "rules/world/EntityState.h"
#include "world/location/EntityDirectory.h"

#include <memory>
#include <span>

class Analytics;
class BuildingEntity;
class BuildingsModule;
class InventoryManager;

// Keeps the scene's buildings in step with the buildings module. They must be there from the scene's start.
class BuildingsService final : public Tracked, public ILoadableService, public IUnloadableService {
public:
    void Load() override;
    void Unload() override;

    const std::vector<Ref<BuildingEntity>>& BuildingsList() const { return _buildings.List(); }
    void LoadBuildings(std::span<const BuildingState> states);

    // What the inventory can give towards the next level, or nothing at all while that is locked.
    std::optional<std::vector<ResourceInvestData>>
    GetResourcesThatCanBeInvested(const std::string& guid) const;
    bool BuildingIsLocked(const std::string& guid) const;
    void InvestResourcesInBuilding(const std::string& guid);

    // Asking for the play statistics is what brings them into the scene.
    static constexpr auto Dependencies(auto field) {
        using S = BuildingsService;
        return std::tuple{field("BuildingsModule", &S::_buildingsModule),
                          field("InventoryManager", &S::_inventoryManager),
                          field("Analytics", &S::_analytics)};
    }

private:
    void OnBuildingBuilt(const std::string& guid);
    void OnBuildingLevelUpd(const std::string& guid, int level);
    void OnResourcesInvest(const std::string& guid, const std::vector<ResourceInvestData>& invests);
    void RefreshBuilding(const std::string& guid);

    std::shared_ptr<BuildingsModule> _buildingsModule;
    Ref<InventoryManager> _inventoryManager;
    Ref<Analytics> _analytics;
    EntityDirectory<BuildingEntity> _buildings;
};
