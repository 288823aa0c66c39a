/*
 * Tracks how buildings are paid for, built and levelled, editing records that live in the world
 * module. Resources move from a storage into a building's list of investments, and once these
 * cover the costs of the next level, the building is built or goes up one level. Experience is a
 * second way to gain levels, and one call may bring several. Locks come from other buildings and
 * from the current level of the tower defense module. OnDependenciesResolved must run before
 * anything that reads the level cap.
 */
#include "rules/world/BuildingsModule.h"

#include "base/Global.h"
#include "rules/Arithmetic.h"
#include "rules/StateLists.h"
#include "rules/progress/TowerDefenseModule.h"
#include "rules/storage/StorageModule.h"
#include "rules/world/WorldModule.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int32_t FirstLevel = 1;

// Filled by OnDependenciesResolved with the highest level in the leveling table, across all
// buildings together rather than for each one.
Global<int32_t> levelCap;

template <class Location>
auto* FindBuilding(Location* location, const std::string& guid) {
    return location ? FindElement(location->Buildings, &EntityState::GuidId, guid) : nullptr;
}

template <class Building>
auto* FindInvestment(Building& building, const std::string& itemId) {
    return FindElement(building.ResourceInvests, &ResourceInvestData::ItemId, itemId);
}

// Widened to 64 bits so that the sum cannot overflow at the largest level; such a level then
// simply matches no definition.
int64_t NextLevel(const BuildingState& building) {
    return int64_t{building.Level} + 1;
}

} // namespace

int32_t BuildingsModule::LevelMax() {
    return *levelCap;
}

const BuildingState* BuildingsModule::GetBuilding(const std::string& locationId,
                                                  const std::string& entityId) const {
    return FindBuilding(_worldModule->GetLocation(locationId), entityId);
}

const BuildingState* BuildingsModule::GetBuildingOnCurLocation(const std::string& entityId) const {
    return FindBuilding(_worldModule->GetCurrentLocation(), entityId);
}

// The pointers lead to the stored records themselves, not to copies.
std::vector<const BuildingState*> BuildingsModule::GetBuildingsInAllLocations() const {
    std::vector<const BuildingState*> buildings;
    for (const LocationState& location : _worldModule->Locations())
        for (const BuildingState& building : ElementsOf(location.Buildings))
            buildings.push_back(&building);
    return buildings;
}

std::optional<BuildingState> BuildingsModule::GetBuildingClone(const std::string& locationId,
                                                               const std::string& entityId) const {
    return CopyOf(GetBuilding(locationId, entityId));
}

std::optional<BuildingState>
BuildingsModule::GetBuildingOnCurLocationClone(const std::string& entityId) const {
    return CopyOf(GetBuildingOnCurLocation(entityId));
}

// Reads 0 until the building is built, whatever level is stored; GetLevel returns the stored level
// regardless of status.
int32_t BuildingsModule::GetBuildingLevel(const std::string& buildingGuid) const {
    const BuildingState* building = GetBuildingOnCurLocation(buildingGuid);
    return building && building->IsBuilt() ? building->Level : 0;
}

int32_t BuildingsModule::GetLevel(const std::string& buildingGuid) const {
    const BuildingState* building = GetBuildingOnCurLocation(buildingGuid);
    return building ? building->Level : 0;
}

int32_t BuildingsModule::GetExpirience(const std::string& buildingGuid) const {
    const BuildingState* building = GetBuildingOnCurLocation(buildingGuid);
    return building ? building->Expirience : 0;
}

// A required building that stands nowhere comes back from LockersOf as null and locks just like
// one that is not built yet.
bool BuildingsModule::BuildingIsLocked(const std::string& buildingGuid) const {
    const auto locks = [](const BuildingState* locker) { return !locker || !locker->IsBuilt(); };
    return BuildLockedByHolyTreeLevel(buildingGuid) || std::ranges::any_of(LockersOf(buildingGuid), locks);
}

bool BuildingsModule::BuildLockedByHolyTreeLevel(const std::string& buildingGuid) const {
    return BuildLockedByHolyTreeLevel(GetBuildingOnCurLocation(buildingGuid));
}

bool BuildingsModule::BuildLockedByHolyTreeLevel(const BuildingState* building) const {
    const BuildingDef* def = building ? _buildingDefs->Find(&BuildingDef::Id, building->DefId) : nullptr;
    return def && _towerDefenseModule->CurrentLevel() < def->HolyTreeLvlRequired;
}

// Leaves out required buildings that have no record, as there is none to read an id from. A
// building can therefore be locked while this list is empty.
std::vector<std::string> BuildingsModule::GetLockerIds(const std::string& buildingGuid) const {
    std::vector<std::string> ids;
    for (const BuildingState* locker : LockersOf(buildingGuid))
        if (locker && !locker->IsBuilt())
            ids.push_back(*locker->DefId);
    return ids;
}

bool BuildingsModule::LevelUpIsLocked(const std::string& buildingGuid) const {
    return LevelUpLockedByHolyTreeLevel(GetBuildingOnCurLocation(buildingGuid));
}

// An unbuilt building is never locked here, which lets GetResourcesThatCanBeInvested use the same
// check for construction. A built one without a leveling row of its own for the next level counts
// as locked, so the last row ends its growth.
bool BuildingsModule::LevelUpLockedByHolyTreeLevel(const BuildingState* building) const {
    if (!building || !building->IsBuilt())
        return false;
    const BuildingLevelingDef* next = FindLevelingDef(building->DefId.value_or(""), NextLevel(*building));
    return !next || _towerDefenseModule->CurrentLevel() < next->HolyTreeLvlRequired;
}

// Returns nothing for an unknown or locked building, but an empty list if no resource is missing
// or the storage has none of those needed.
std::optional<std::vector<ResourceInvestData>>
BuildingsModule::GetResourcesThatCanBeInvested(const std::string& storageId,
                                               const std::string& buildingGuid) const {
    const BuildingState* building = GetBuildingOnCurLocation(buildingGuid);
    if (!building || BuildingIsLocked(buildingGuid) || LevelUpLockedByHolyTreeLevel(building))
        return std::nullopt;

    std::vector<ResourceInvestData> offer;
    for (const BuildingCostDef* cost : CostsOf(*building, NextLevel(*building))) {
        const ResourceInvestData* invested = FindInvestment(*building, cost->ItemId);
        const int64_t missing = int64_t{cost->Count} - (invested ? invested->Count : 0);
        if (cost->Count <= 0 || missing <= 0)
            continue;
        // Offers the smaller of what is missing and what the storage holds. With a cost of 10, 4
        // already invested and 3 in the storage, 6 are missing and 3 are offered.
        if (const int32_t available = _inventoryModule->GetSumStack(storageId, cost->ItemId); available > 0)
            offer.push_back({cost->ItemId, LimitToInt32(missing, 0, available)});
    }
    return offer;
}

// A building without costs for the first level is ready at once, because CostsAreCovered is true
// for an empty list.
bool BuildingsModule::BuildingIsReady(const std::string& buildingGuid) const {
    const BuildingState* building = GetBuildingOnCurLocation(buildingGuid);
    return building && !building->IsBuilt() && CostsAreCovered(*building, FirstLevel);
}

bool BuildingsModule::BuildingIsReadyForLevelUp(const std::string& buildingGuid) const {
    const BuildingState* building = GetBuildingOnCurLocation(buildingGuid);
    // The costs must exist as well as be covered. Without the first check, a level with no cost
    // rows would count as paid.
    return building && building->IsBuilt() && CanBeLevelUpByResources(buildingGuid) &&
           CostsAreCovered(*building, NextLevel(*building));
}

bool BuildingsModule::CanBeLevelUpByResources(const std::string& buildingGuid) const {
    const BuildingState* building = GetBuildingOnCurLocation(buildingGuid);
    return building && !CostsOf(*building, NextLevel(*building)).empty();
}

// The highest level that has a cost row, or 0 if the building has none. The leveling table and
// LevelMax play no part in it.
int32_t BuildingsModule::GetBuildingMaxLevel(const std::string& buildingId) const {
    const auto costs = _costDefs->Where(&BuildingCostDef::BuildingId, buildingId);
    return costs.empty() ? 0 : std::ranges::max(costs, {}, &BuildingCostDef::Level)->Level;
}

// A building without its own row for the level uses the default one. If that is missing too, the
// largest 32-bit number puts the level practically out of reach.
int32_t BuildingsModule::GetExpirienceRequired(const std::string& buildingId, int32_t level) const {
    const BuildingLevelingDef* def = FindLevelingDef(buildingId, level);
    if (!def)
        def = FindLevelingDef(Keywords::DEFAULT, level);
    return def ? def->ExpRequired : MaxInt32;
}

// expDifference is what is still lacking, and negative for a surplus: with 100 required, 30
// experience gives 70 and 130 gives -30. Above the level cap the requirement counts as 0, so the
// difference is minus the experience and the answer is false.
bool BuildingsModule::CanLevelUp(const std::string& buildingDefId, int32_t level, int32_t exp,
                                 int32_t& expDifference) const {
    const bool exists = level <= LevelMax();
    const int64_t required = exists ? GetExpirienceRequired(buildingDefId, level) : 0;
    expDifference = LimitToInt32(required - exp);
    return exists && exp >= required;
}

void BuildingsModule::OnDependenciesResolved() {
    // The maximum of an empty table would be its end iterator, which must not be dereferenced.
    if (_buildingLevelingDefs->empty())
        throw std::runtime_error("The page BuildingsLeveling has no rows");
    *levelCap = std::ranges::max_element(*_buildingLevelingDefs, {}, &BuildingLevelingDef::Level)->Level;
}

// Invests what the storage can give, then builds or raises the building by one level at most.
// Investments stay in the record afterwards, so costs act as running totals per item: if level 1
// costs 10 of an item and level 2 costs 15, only 5 more are needed for level 2.
void BuildingsModule::InvestAllAvailableResources(const std::string& storageId,
                                                  const std::string& buildingGuid) {
    const auto offer = GetResourcesThatCanBeInvested(storageId, buildingGuid);
    if (!offer || offer->empty())
        return;

    // The offer is not empty, so the building was found in the current location and the pointer
    // can be dereferenced.
    BuildingState& building = *FindBuilding(_worldModule->EditCurrentLocation(), buildingGuid);
    for (const ResourceInvestData& resource : *offer)
        Invest(building, resource, storageId);
    OnResourcesInvest.Schedule(buildingGuid, *offer);

    // Readiness is judged after the investments are recorded. Construction is tested first, and
    // the else keeps a building that has just been built from also gaining a level in the same
    // call.
    if (BuildingIsReady(buildingGuid))
        BuildBuilding(buildingGuid);
    else if (BuildingIsReadyForLevelUp(buildingGuid))
        SetLevel(building, building.Level + 1);
}

void BuildingsModule::BuildBuilding(const std::string& buildingGuid) {
    BuildingState* building = FindBuilding(_worldModule->EditCurrentLocation(), buildingGuid);
    if (!building || building->IsBuilt())
        return;
    building->Status = BuildingState::Built;
    building->Level = FirstLevel;
    OnBuildingBuilt.Schedule(buildingGuid);
}

// The building starts again at the first level with an empty list of investments, but keeps its
// status and experience.
void BuildingsModule::ChangeBuildingDef(const std::string& guid, const std::optional<std::string>& newDefId) {
    BuildingState* building = FindBuilding(_worldModule->EditCurrentLocation(), guid);
    if (!building)
        return;
    building->DefId = newDefId;
    building->Level = FirstLevel;
    building->ResourceInvests.emplace();
    OnBuildingChanged.Schedule(guid);
}

// Each level gained uses up its requirement and the rest carries on to the next. At level 1 with
// 50 experience, an increment of 300 makes 350; if levels 2 and 3 need 100 and 200, the building
// reaches level 3 and keeps 50.
void BuildingsModule::ConsumeExpririence(const std::string& buildingGuid, int32_t increment) {
    BuildingState* building = FindBuilding(_worldModule->EditCurrentLocation(), buildingGuid);
    if (!building || building->Level == LevelMax() || LevelUpLockedByHolyTreeLevel(building))
        return;

    // The Holy Tree is asked about the first level only, however many more the experience pays for.
    std::optional<int32_t> reached;
    int32_t exp = LimitToInt32(int64_t{building->Expirience} + increment, 0);
    // The counter has 64 bits so that stepping past the cap cannot overflow, even if the cap is
    // the largest 32-bit number.
    for (int64_t next = LimitToInt32(NextLevel(*building), 0, LevelMax()); next <= LevelMax(); ++next) {
        const auto level = static_cast<int32_t>(next);
        const int32_t required = GetExpirienceRequired(building->DefId.value_or(""), level);
        if (exp < required)
            break;
        exp = LimitToInt32(int64_t{exp} - required);
        reached = level;
    }

    // Several levels gained at once are stored and announced as one change to the last of them.
    if (reached)
        SetLevel(*building, *reached);
    building->Expirience = exp;
    onExpirienceChanged.Schedule(buildingGuid, exp);
}

// The units leave the storage before they are credited. If the item is not defined or the storage
// cannot cover the count, neither side changes.
void BuildingsModule::Invest(BuildingState& building, const ResourceInvestData& resource,
                             const std::string& storageId) {
    const std::string& itemId = *resource.ItemId;
    std::vector<StorageSlotData> plan;
    if (!_itemDefs->Find(&ItemDef::Id, itemId) ||
        !_inventoryModule->CheckCanSpend(itemId, resource.Count, storageId, plan))
        return;

    for (const StorageSlotData& step : plan)
        _inventoryModule->RemoveStack(step.count, storageId, step.index);
    if (ResourceInvestData* invested = FindInvestment(building, itemId))
        invested->Count = LimitToInt32(int64_t{invested->Count} + resource.Count);
    else
        EnsureList(building.ResourceInvests).push_back(resource);
}

// The GUID must be present, which holds for records that FindBuilding found by their GUID.
void BuildingsModule::SetLevel(BuildingState& building, int32_t level) {
    building.Level = level;
    onLevelChanged.Schedule(*building.GuidId, level);
    onLevelUp.Schedule(*building.GuidId, level);
}

std::vector<const BuildingCostDef*> BuildingsModule::CostsOf(const BuildingState& building,
                                                             int64_t level) const {
    return _costDefs->WhereIf([&](const BuildingCostDef& cost) {
        return cost.Level == level && cost.BuildingId == building.DefId;
    });
}

// An item with no investment record fails the check, while a level without cost rows passes it.
bool BuildingsModule::CostsAreCovered(const BuildingState& building, int64_t level) const {
    return std::ranges::all_of(CostsOf(building, level), [&](const BuildingCostDef* cost) {
        const ResourceInvestData* invested = FindInvestment(building, cost->ItemId);
        return invested && invested->Count >= cost->Count;
    });
}

const BuildingLevelingDef* BuildingsModule::FindLevelingDef(std::string_view buildingId,
                                                            int64_t level) const {
    return _buildingLevelingDefs->FindIf(
        [&](const BuildingLevelingDef& def) { return def.Level == level && def.BuildingId == buildingId; });
}

// Gives one entry for each locker row of the building, in table order, with null where no such
// building exists. Lockers are sought in every location, and the first one with the right
// definition stands for its kind, even if another of that kind is already built.
std::vector<const BuildingState*> BuildingsModule::LockersOf(const std::string& buildingGuid) const {
    const BuildingState* building = GetBuildingOnCurLocation(buildingGuid);
    if (!building)
        return {};

    std::vector<const BuildingState*> lockers;
    const auto all = GetBuildingsInAllLocations();
    for (const BuildingLockerDef* def :
         _buildingLockerDefs->Where(&BuildingLockerDef::BuildingId, building->DefId)) {
        const auto found = std::ranges::find_if(
            all, [&](const BuildingState* other) { return other->DefId == def->BuildingLockerId; });
        lockers.push_back(found != all.end() ? *found : nullptr);
    }
    return lockers;
}
