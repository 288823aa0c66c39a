/*
 * Gathers a readable snapshot of the player's state from the shared logic. FindSharedLogic polls
 * until the logic can be resolved and stores only the pointer; the snapshot is filled by Refresh
 * and ages until the next call. Refresh reads the profile through the serializer, then walks the
 * serializable modules, using a hand-written table to get from a module's type name to its
 * instance and its query names. Those names are there to be read, and none of the queries is
 * called here.
 */
#include "app/tools/UserProfileViewer.h"

#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/runtime/ModuleType.h"
#include "rules/hero/EquipmentModule.h"
#include "rules/hero/ExpirienceModule.h"
#include "rules/progress/AnalyticsModule.h"
#include "rules/progress/PlayerModule.h"
#include "rules/progress/TowerDefenseModule.h"
#include "rules/random/RandomModule.h"
#include "rules/storage/StorageModule.h"
#include "rules/trading/TradingModule.h"
#include "rules/world/BreakableObjectsModule.h"
#include "rules/world/BuildingsModule.h"
#include "rules/world/WorldModule.h"

#include <algorithm>

namespace {

constexpr double RetrySeconds = 0.25;

// Links a module's type name to a typed lookup and to its query names. The query names are views
// of string literals, so the copies that Refresh makes stay valid after the table is gone.
struct ModuleDescription {
    std::string_view Name;
    const ISharedLogicModule* (*Find)(ISharedLogic&);
    std::vector<std::string_view> Queries;
};

// The lambda captures nothing, so it converts to the plain function pointer in Find, with the
// module type fixed at compile time. The raw pointer it returns does not keep the module alive.
template <typename Module>
ModuleDescription Describe(std::vector<std::string_view> queries) {
    return {Module::TypeName,
            [](ISharedLogic& logic) -> const ISharedLogicModule* { return logic.GetModule<Module>().get(); },
            std::move(queries)};
}

// The language cannot list a class's methods, so a new module or query has to be entered here.
std::vector<ModuleDescription> DescribeModules() {
    return {
        Describe<AnalyticsModule>({"RateUsPassed"}),
        Describe<BreakableObjectsModule>({"CanRenew", "GetBreakableObject", "GetBreakableObjectOnCurLocation",
                                          "GetBreakableObjectClone", "GetBreakableObjectOnCurLocationClone"}),
        Describe<BuildingsModule>({"LevelMax",
                                   "GetBuilding",
                                   "GetBuildingOnCurLocation",
                                   "GetBuildingsInAllLocations",
                                   "GetBuildingClone",
                                   "GetBuildingOnCurLocationClone",
                                   "GetBuildingLevel",
                                   "GetLevel",
                                   "GetExpirience",
                                   "BuildingIsLocked",
                                   "BuildLockedByHolyTreeLevel",
                                   "GetLockerIds",
                                   "LevelUpIsLocked",
                                   "LevelUpLockedByHolyTreeLevel",
                                   "GetResourcesThatCanBeInvested",
                                   "BuildingIsReady",
                                   "BuildingIsReadyForLevelUp",
                                   "CanBeLevelUpByResources",
                                   "GetBuildingMaxLevel",
                                   "GetExpirienceRequired",
                                   "CanLevelUp"}),
        Describe<EquipmentModule>({"DefaultIsAquired"}),
        Describe<ExpirienceModule>({"LevelMax", "GetLevel", "GetExpirience", "GetAttributePoints",
                                    "GetAttribute", "GetLevelingDef", "GetExpirienceRequired", "CanLevelUp"}),
        Describe<PlayerModule>({"CurrentLocationId"}),
        Describe<RandomModule>({"Random", "RandomInt", "RandomDecimal", "RandomBytes", "RandomElement",
                                "ChooseByRandom", "ChooseByPredefinedRandom"}),
        Describe<StorageModule>({"GetStackLimit", "StorageExists", "GetStorageCapacity", "IsEmpty", "GetId",
                                 "GetData", "GetSumStack", "CheckCanStore", "CheckCanSpend", "Draft",
                                 "TryInsert"}),
        Describe<TowerDefenseModule>(
            {"CurrentLevel", "CurrentSubLevel", "MinLevel", "MaxLevel", "GetSubLevelsCount"}),
        Describe<TradingModule>({"GetTimeLeftToRefresh", "GetProductDef", "GetItemSellPrice",
                                 "GetItemBuyPrice", "OnlyFullStackCheck"}),
        Describe<WorldModule>({"Locations", "GetLocation", "GetCurrentLocation", "GetLocationClone",
                               "GetCurrentLocationClone"}),
    };
}

} // namespace

Routine UserProfileViewer::FindSharedLogic() {
    // If the logic has been set beforehand, the loop is skipped. After a successful lookup the
    // routine still waits once more before it ends.
    while (!sharedLogic) {
        sharedLogic = Resolve<ISharedLogic>();
        co_await Seconds(RetrySeconds);
    }
}

void UserProfileViewer::Refresh() {
    if (!sharedLogic)
        return;
    // Going through the serialized form yields a separate object, so editing it in a debugger
    // leaves the live profile alone.
    readonlyUserProfile =
        sharedLogic->Serializer().Deserialize<S::UserProfile>(sharedLogic->SerializedState());

    // Both containers are rebuilt from nothing, so that states do not pile up and modules from an
    // earlier refresh do not linger.
    ModulesPublicMethods.clear();
    modulesStates.clear();
    const std::vector<ModuleDescription> descriptions = DescribeModules();
    for (const ModuleType& type : sharedLogic->SerializableModules()) {
        // Matches by type name, so the order of the table does not matter. A serializable module
        // without an entry in DescribeModules ends the refresh with an exception that names it.
        const auto description = std::ranges::find(descriptions, type.Name, &ModuleDescription::Name);
        if (description == descriptions.end())
            throw std::logic_error("The profile viewer does not know " + std::string(type.Name));
        const ISharedLogicModule* module = description->Find(*sharedLogic);
        // The map is sorted by module address, while modulesStates follows the order of the loop,
        // so the two cannot be matched by position.
        ModulesPublicMethods[module] = description->Queries;
        modulesStates.push_back(module->RawState());
    }
}
