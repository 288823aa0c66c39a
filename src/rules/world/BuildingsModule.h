#pragma once

#include "core/sharedlogic/definitions/BuildingDefs.h"
#include "core/sharedlogic/definitions/DefTable.h"
#include "core/sharedlogic/definitions/ItemDefs.h"
#include "core/sharedlogic/runtime/SharedLogicModule.h"
#include "rules/world/EntityState.h"

class StorageModule;
class TowerDefenseModule;
class WorldModule;

struct BuildingsModuleState {
    static constexpr auto Fields(auto) { return std::tuple{}; }
};

// Constructs and levels buildings and towers, by invested resources or by experience. Their records belong
// to the world module. Unless a location is named, it is the one that the player is in. For a building that
// is not there, queries give false, 0 or nothing, and commands do nothing.
class BuildingsModule : public SharedLogicModule<BuildingsModuleState> {
public:
    static constexpr std::string_view TypeName = "BuildingsModule";

    using SharedLogicModule::SharedLogicModule;

    // Each event starts with the building's GUID. They arrive in this order.
    ScheduledAction<std::string> OnBuildingBuilt{ScheduledActionCaller()};
    // It was swapped for a building of another kind.
    ScheduledAction<std::string> OnBuildingChanged{ScheduledActionCaller()};
    ScheduledAction<std::string, std::vector<ResourceInvestData>> OnResourcesInvest{ScheduledActionCaller()};
    ScheduledAction<std::string, int32_t> onLevelUp{ScheduledActionCaller()};
    ScheduledAction<std::string, int32_t> onLevelChanged{ScheduledActionCaller()};
    ScheduledAction<std::string, int32_t> onExpirienceChanged{ScheduledActionCaller()};

    // The highest level of the leveling page, over all kinds of building.
    static int32_t LevelMax();

    // The stored record, valid until the next command, or null.
    const BuildingState* GetBuilding(const std::string& locationId, const std::string& entityId) const;
    const BuildingState* GetBuildingOnCurLocation(const std::string& entityId) const;
    std::vector<const BuildingState*> GetBuildingsInAllLocations() const;

    // Copies that the caller may keep.
    std::optional<BuildingState> GetBuildingClone(const std::string& locationId,
                                                  const std::string& entityId) const;
    std::optional<BuildingState> GetBuildingOnCurLocationClone(const std::string& entityId) const;

    // 0 until it is built.
    int32_t GetBuildingLevel(const std::string& buildingGuid) const;
    // The stored level, built or not.
    int32_t GetLevel(const std::string& buildingGuid) const;
    int32_t GetExpirience(const std::string& buildingGuid) const;

    // Whether it waits for the Holy Tree to grow, or for another building to be built.
    bool BuildingIsLocked(const std::string& buildingGuid) const;
    bool BuildLockedByHolyTreeLevel(const std::string& buildingGuid) const;
    bool BuildLockedByHolyTreeLevel(const BuildingState* building) const;
    // The kinds of the unbuilt buildings that it waits for. A kind that stands nowhere is not listed.
    std::vector<std::string> GetLockerIds(const std::string& buildingGuid) const;

    // Whether a built building has no next level, or waits for the Holy Tree to allow it.
    bool LevelUpIsLocked(const std::string& buildingGuid) const;
    bool LevelUpLockedByHolyTreeLevel(const BuildingState* building) const;

    // What the storage can give towards the next level, or nothing at all while the building is locked.
    std::optional<std::vector<ResourceInvestData>>
    GetResourcesThatCanBeInvested(const std::string& storageId, const std::string& buildingGuid) const;
    // Whether the investments cover the construction of a building that is not yet built.
    bool BuildingIsReady(const std::string& buildingGuid) const;
    bool BuildingIsReadyForLevelUp(const std::string& buildingGuid) const;
    // Whether the next level has a cost.
    bool CanBeLevelUpByResources(const std::string& buildingGuid) const;

    // The last three take the id of a definition. This is the highest level that has a cost.
    int32_t GetBuildingMaxLevel(const std::string& buildingId) const;
    // The largest 32-bit number if neither the building's own row nor the "DEFAULT" row exists.
    int32_t GetExpirienceRequired(const std::string& buildingId, int32_t level) const;
    // Whether `exp` pays for rising to `level`. The difference is what it falls short by.
    bool CanLevelUp(const std::string& buildingDefId, int32_t level, int32_t exp,
                    int32_t& expDifference) const;

    void OnDependenciesResolved() override;

    static constexpr auto Dependencies(auto field) {
        using S = BuildingsModule;
        return std::tuple{field("_worldModule", &S::_worldModule),
                          field("_costDefs", &S::_costDefs),
                          field("_buildingLockerDefs", &S::_buildingLockerDefs),
                          field("_buildingDefs", &S::_buildingDefs),
                          field("_buildingLevelingDefs", &S::_buildingLevelingDefs),
                          field("_itemDefs", &S::_itemDefs),
                          field("_inventoryModule", &S::_inventoryModule),
                          field("_towerDefenseModule", &S::_towerDefenseModule)};
    }

private:
    friend class SharedLogicCore;
    friend class WorldModule;

    // Commands.
    void InvestAllAvailableResources(const std::string& storageId, const std::string& buildingGuid);
    // Builds at no cost, locked or not.
    void BuildBuilding(const std::string& buildingGuid);
    void ChangeBuildingDef(const std::string& guid, const std::optional<std::string>& newDefId);
    void ConsumeExpririence(const std::string& buildingGuid, int32_t increment);

    // Unlike trees, buildings do not change while the player is away.
    void InitializeLocation(const std::string& /*locationId*/) {}

    void Invest(BuildingState& building, const ResourceInvestData& resource, const std::string& storageId);
    void SetLevel(BuildingState& building, int32_t level);

    std::vector<const BuildingCostDef*> CostsOf(const BuildingState& building, int64_t level) const;
    bool CostsAreCovered(const BuildingState& building, int64_t level) const;
    const BuildingLevelingDef* FindLevelingDef(std::string_view buildingId, int64_t level) const;
    // For each kind that it waits for, the first such building in the world, or null.
    std::vector<const BuildingState*> LockersOf(const std::string& buildingGuid) const;

    std::shared_ptr<WorldModule> _worldModule;
    std::shared_ptr<const DefTable<BuildingCostDef>> _costDefs;
    std::shared_ptr<const DefTable<BuildingLockerDef>> _buildingLockerDefs;
    std::shared_ptr<const DefTable<BuildingDef>> _buildingDefs;
    std::shared_ptr<const DefTable<BuildingLevelingDef>> _buildingLevelingDefs;
    std::shared_ptr<const DefTable<ItemDef>> _itemDefs;
    std::shared_ptr<StorageModule> _inventoryModule;
    std::shared_ptr<TowerDefenseModule> _towerDefenseModule;
};
