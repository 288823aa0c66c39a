/*
 * Sets up the game's rules over a user profile and its definitions, and runs commands that arrive
 * as an id with data. One table, built on first use, lists the modules and the command records,
 * most of them paired with a method. The constructor gives that table to the base class and then
 * sets up dependency injection. After that, ProcessAutoCommand uses the table to get from an id to
 * a command, from there to this core's module, and finally to the call.
 */
#include "rules/SharedLogicCore.h"

#include "core/protocol/CommandContainer.h"
#include "core/sharedlogic/runtime/SharedLogicUtils.h"
#include "rules/CommandRecords.h"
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

// Types is static, so it can be called here while the base class has yet to be constructed.
SharedLogicCore::SharedLogicCore(S::UserProfile state, std::shared_ptr<Definitions> defs)
    : SharedLogicDefault(std::move(state), std::move(defs), Types()) {
    // Runs after the base is complete. A virtual function called from here reaches this class's
    // version, which it would not do from the base constructor.
    InitDependencyInjection();
}

// Gives an empty result both for an unknown id and for a command that is listed without a method,
// so the caller cannot tell these two apart.
std::any SharedLogicCore::ProcessAutoCommand(const S::CommandContainer& autoCommand) {
    const auto found = Types().CommandCodeToType().find(autoCommand.CommandId);
    // This has to come before the module lookup. MoneyModule_CheckBalance, for example, is a known
    // command, but there is no MoneyModule in the list, so at() would throw for it.
    if (found == Types().CommandCodeToType().end() || !found->second.Call)
        return {};
    const CommandType& command = found->second;
    // Works in two steps: the name gives the module's type, which is shared, and ModuleOf gives
    // the instance that belongs to this core. A command with a method therefore needs its module
    // in the first list below.
    ISharedLogicModule& module = ModuleOf(Types().AllModules().at(command.ModuleName()));
    // The data is passed on still encoded, together with the serializer to decode it. A command
    // without data throws at value(), even if it takes no arguments.
    return command.Call(module, Serializer(), autoCommand.CommandData.value());
}

// The table is the same for every core, so they share a single one, and callers may keep
// references into it.
const SharedLogicUtils& SharedLogicCore::Types() {
    // Being local and static, this is built once, on the first call, even if several threads
    // arrive together. To add a command, list its record with the method it calls. Check the pair
    // by eye: AddLevel and RemoveLevel take the same types, so the compiler would accept either
    // method for either record.
    static const SharedLogicUtils types(
        {
            ModuleType::Of<AnalyticsModule>(),
            ModuleType::Of<BreakableObjectsModule>(),
            ModuleType::Of<BuildingsModule>(),
            ModuleType::Of<EquipmentModule>(),
            ModuleType::Of<ExpirienceModule>(),
            ModuleType::Of<PlayerModule>(),
            ModuleType::Of<RandomModule>(),
            ModuleType::Of<StorageModule>(),
            ModuleType::Of<TowerDefenseModule>(),
            ModuleType::Of<TradingModule>(),
            ModuleType::Of<WorldModule>(),
        },
        {
            CommandType::Of<S::AnalyticsModule_SetRateUsPassed>(&AnalyticsModule::SetRateUsPassed),
            CommandType::Of<S::BreakableObjectsModule_BreakObject>(&BreakableObjectsModule::BreakObject),
            CommandType::Of<S::BreakableObjectsModule_RenewObject>(&BreakableObjectsModule::RenewObject),
            CommandType::Of<S::BuildingsModule_InvestAllAvailableResources>(
                &BuildingsModule::InvestAllAvailableResources),
            CommandType::Of<S::BuildingsModule_BuildBuilding>(&BuildingsModule::BuildBuilding),
            CommandType::Of<S::BuildingsModule_ChangeBuildingDef>(&BuildingsModule::ChangeBuildingDef),
            CommandType::Of<S::BuildingsModule_ConsumeExpririence>(&BuildingsModule::ConsumeExpririence),
            CommandType::Of<S::EquipmentModule_RememberDefaultAquired>(
                &EquipmentModule::RememberDefaultAquired),
            CommandType::Of<S::ExpirienceModule_AddLevel>(&ExpirienceModule::AddLevel),
            CommandType::Of<S::ExpirienceModule_RemoveLevel>(&ExpirienceModule::RemoveLevel),
            CommandType::Of<S::ExpirienceModule_SetLevel>(&ExpirienceModule::SetLevel),
            CommandType::Of<S::ExpirienceModule_AddExpirience>(&ExpirienceModule::AddExpirience),
            CommandType::Of<S::ExpirienceModule_RemoveExpirience>(&ExpirienceModule::RemoveExpirience),
            CommandType::Of<S::ExpirienceModule_SetExpirience>(&ExpirienceModule::SetExpirience),
            CommandType::Of<S::ExpirienceModule_ConsumeExpirience>(&ExpirienceModule::ConsumeExpirience),
            CommandType::Of<S::ExpirienceModule_AddAttributePoints>(&ExpirienceModule::AddAttributePoints),
            CommandType::Of<S::ExpirienceModule_RemoveAttributePoints>(
                &ExpirienceModule::RemoveAttributePoints),
            CommandType::Of<S::ExpirienceModule_SetAttributePoints>(&ExpirienceModule::SetAttributePoints),
            CommandType::Of<S::ExpirienceModule_AddAttribute>(&ExpirienceModule::AddAttribute),
            CommandType::Of<S::ExpirienceModule_RemoveAttribute>(&ExpirienceModule::RemoveAttribute),
            CommandType::Of<S::ExpirienceModule_SetAttribute>(&ExpirienceModule::SetAttribute),
            CommandType::Of<S::ExpirienceModule_SpendAttributePoints>(
                &ExpirienceModule::SpendAttributePoints),
            CommandType::Of<S::PlayerModule_GoToLocation>(&PlayerModule::GoToLocation),
            CommandType::Of<S::StorageModule_CreateStorage>(&StorageModule::CreateStorage),
            CommandType::Of<S::StorageModule_AlternateStorage>(&StorageModule::AlternateStorage),
            CommandType::Of<S::StorageModule_DropStorage>(&StorageModule::DropStorage),
            CommandType::Of<S::StorageModule_AddItem>(&StorageModule::AddItem),
            CommandType::Of<S::StorageModule_Insert>(&StorageModule::Insert),
            CommandType::Of<S::StorageModule_Clear>(&StorageModule::Clear),
            CommandType::Of<S::StorageModule_AddStack>(&StorageModule::AddStack),
            CommandType::Of<S::StorageModule_RemoveStack>(&StorageModule::RemoveStack),
            CommandType::Of<S::StorageModule_AddDurability>(&StorageModule::AddDurability),
            CommandType::Of<S::StorageModule_RemoveDurability>(&StorageModule::RemoveDurability),
            CommandType::Of<S::StorageModule_TransferInternal>(&StorageModule::TransferInternal),
            CommandType::Of<S::StorageModule_TransferExternal>(&StorageModule::TransferExternal),
            CommandType::Of<S::TowerDefenseModule_CompleteSubLevel>(&TowerDefenseModule::CompleteSubLevel),
            CommandType::Of<S::TowerDefenseModule_FailSubLevel>(&TowerDefenseModule::FailSubLevel),
            CommandType::Of<S::TradingModule_TryRefreshTraderProducts>(
                &TradingModule::TryRefreshTraderProducts),
            CommandType::Of<S::TradingModule_BuyProduct>(&TradingModule::BuyProduct),
            CommandType::Of<S::TradingModule_SellProduct>(&TradingModule::SellProduct),
            CommandType::Of<S::WorldModule_InitializeLocation>(&WorldModule::InitializeLocation),

            // Known by name, so that a dump can show them, but never executed.
            CommandType::Of<S::MoneyModule_CheckBalance>(),
            CommandType::Of<S::MoneyModule_BuyMoneyPacket>(),
            CommandType::Of<S::MyTestModuleLogic_IncrementMoney>(),
            CommandType::Of<S::MyTestModuleLogic_AnotherTestCommand>(),
            CommandType::Of<S::MyTestModuleLogic_AddByDefinition>(),
            CommandType::Of<S::PropertyModule_BuyProperty>(),
            CommandType::Of<S::PropertyModule_SetPropertyAsOwned>(),
            CommandType::Of<S::PropertyModule_SetSpotted>(),
            CommandType::Of<S::RandomModule_Random>(),
        });
    return types;
}
