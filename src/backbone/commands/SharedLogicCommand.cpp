/*
 * Turns each call into an argument record and hands it to CommandProcessor::Process, which
 * serialises the record, wraps it with the code of its type and executes it before returning.
 * Nothing is checked, changed or kept on the way: ranges, unknown ids and the like are left to
 * whatever runs the command. Exceptions from the processor pass straight through to the caller.
 */
#include "backbone/commands/SharedLogicCommand.h"

#include "backbone/commands/CommandProcessor.h"
#include "rules/CommandRecords.h"

namespace SharedLogicCommand {

// The braces fill the record by position, here and below, so the order of the arguments has to
// follow the order of the record's fields.
void AnalyticsModule::SetRateUsPassed(bool value) {
    CommandProcessor::Process(S::AnalyticsModule_SetRateUsPassed{value});
}

void BreakableObjectsModule::BreakObject(const std::string& entityId) {
    CommandProcessor::Process(S::BreakableObjectsModule_BreakObject{entityId});
}

// The one function here that asks Process for a result. A refused command gives the default, so
// false can also mean that the command was not run at all.
bool BreakableObjectsModule::RenewObject(const std::string& guid) {
    return CommandProcessor::Process<bool>(S::BreakableObjectsModule_RenewObject{guid});
}

// Both ids are strings, so the compiler would not notice them swapped: the storage comes first,
// then the building.
void BuildingsModule::InvestAllAvailableResources(const std::string& storageId,
                                                  const std::string& buildingGuid) {
    CommandProcessor::Process(S::BuildingsModule_InvestAllAvailableResources{storageId, buildingGuid});
}

void BuildingsModule::BuildBuilding(const std::string& buildingGuid) {
    CommandProcessor::Process(S::BuildingsModule_BuildBuilding{buildingGuid});
}

// The building's guid goes first and the new definition's id second; both are plain strings.
void BuildingsModule::ChangeBuildingDef(const std::string& guid, const std::string& newDefId) {
    CommandProcessor::Process(S::BuildingsModule_ChangeBuildingDef{guid, newDefId});
}

// The increment goes into the record as given, and a zero or negative one is not stopped here.
void BuildingsModule::ConsumeExpririence(const std::string& buildingGuid, int32_t increment) {
    CommandProcessor::Process(S::BuildingsModule_ConsumeExpririence{buildingGuid, increment});
}

void EquipmentModule::RememberDefaultAquired(const std::string& storageId) {
    CommandProcessor::Process(S::EquipmentModule_RememberDefaultAquired{storageId});
}

void ExpirienceModule::AddLevel(const std::string& unitId, int32_t increment) {
    CommandProcessor::Process(S::ExpirienceModule_AddLevel{unitId, increment});
}

// The amount to take away is sent as it stands, without a change of sign: a decrement of 2 travels
// as 2, not as -2.
void ExpirienceModule::RemoveLevel(const std::string& unitId, int32_t decrement) {
    CommandProcessor::Process(S::ExpirienceModule_RemoveLevel{unitId, decrement});
}

// Sends the value itself and not a difference, so the caller need not read the current level
// first.
void ExpirienceModule::SetLevel(const std::string& unitId, int32_t value) {
    CommandProcessor::Process(S::ExpirienceModule_SetLevel{unitId, value});
}

void ExpirienceModule::AddExpirience(const std::string& unitId, int32_t increment) {
    CommandProcessor::Process(S::ExpirienceModule_AddExpirience{unitId, increment});
}

void ExpirienceModule::RemoveExpirience(const std::string& unitId, int32_t decrement) {
    CommandProcessor::Process(S::ExpirienceModule_RemoveExpirience{unitId, decrement});
}

void ExpirienceModule::SetExpirience(const std::string& unitId, int32_t value) {
    CommandProcessor::Process(S::ExpirienceModule_SetExpirience{unitId, value});
}

// Takes the same arguments as AddExpirience but sends a record of its own, so the two are
// different commands and cannot stand in for each other.
void ExpirienceModule::ConsumeExpirience(const std::string& unitId, int32_t increment) {
    CommandProcessor::Process(S::ExpirienceModule_ConsumeExpirience{unitId, increment});
}

void ExpirienceModule::AddAttributePoints(const std::string& unitId, int32_t increment) {
    CommandProcessor::Process(S::ExpirienceModule_AddAttributePoints{unitId, increment});
}

void ExpirienceModule::RemoveAttributePoints(const std::string& unitId, int32_t decrement) {
    CommandProcessor::Process(S::ExpirienceModule_RemoveAttributePoints{unitId, decrement});
}

void ExpirienceModule::SetAttributePoints(const std::string& unitId, int32_t value) {
    CommandProcessor::Process(S::ExpirienceModule_SetAttributePoints{unitId, value});
}

// The attribute sits between the unit and the amount, and the two commands that follow keep this
// order.
void ExpirienceModule::AddAttribute(const std::string& unitId, UnitAttributes attribute, int32_t increment) {
    CommandProcessor::Process(S::ExpirienceModule_AddAttribute{unitId, attribute, increment});
}

void ExpirienceModule::RemoveAttribute(const std::string& unitId, UnitAttributes attribute,
                                       int32_t decrement) {
    CommandProcessor::Process(S::ExpirienceModule_RemoveAttribute{unitId, attribute, decrement});
}

void ExpirienceModule::SetAttribute(const std::string& unitId, UnitAttributes attribute, int32_t value) {
    CommandProcessor::Process(S::ExpirienceModule_SetAttribute{unitId, attribute, value});
}

// Has the argument types of AddAttribute but its own record type, and so its own command code.
void ExpirienceModule::SpendAttributePoints(const std::string& unitId, UnitAttributes attribute,
                                            int32_t points) {
    CommandProcessor::Process(S::ExpirienceModule_SpendAttributePoints{unitId, attribute, points});
}

void PlayerModule::GoToLocation(const std::string& locationId) {
    CommandProcessor::Process(S::PlayerModule_GoToLocation{locationId});
}

void StorageModule::CreateStorage(const std::string& storageId, int32_t capacity) {
    CommandProcessor::Process(S::StorageModule_CreateStorage{storageId, capacity});
}

// Same arguments as CreateStorage; only the record type tells the two commands apart.
void StorageModule::AlternateStorage(const std::string& storageId, int32_t capacity) {
    CommandProcessor::Process(S::StorageModule_AlternateStorage{storageId, capacity});
}

void StorageModule::DropStorage(const std::string& storageId) {
    CommandProcessor::Process(S::StorageModule_DropStorage{storageId});
}

// Three of the five arguments are integers, so their order matters: stack 5, durability 100,
// storage "bag", slot 3 is passed as itemId, 5, 100, "bag", 3.
void StorageModule::AddItem(const std::string& itemId, int32_t stack, int32_t durability,
                            const std::string& storageId, int32_t slotIndex) {
    CommandProcessor::Process(S::StorageModule_AddItem{itemId, stack, durability, storageId, slotIndex});
}

// Keeps the argument order of AddItem, but goes out as a separate command.
void StorageModule::Insert(const std::string& itemId, int32_t stack, int32_t durability,
                           const std::string& storageId, int32_t slotIndex) {
    CommandProcessor::Process(S::StorageModule_Insert{itemId, stack, durability, storageId, slotIndex});
}

void StorageModule::Clear(const std::string& storageId, int32_t slotIndex) {
    CommandProcessor::Process(S::StorageModule_Clear{storageId, slotIndex});
}

// The amount comes before the place here, unlike in AddItem's trailing slot pair alone: increment
// 2 for slot 3 of "bag" is 2, "bag", 3. The next three commands follow the same order.
void StorageModule::AddStack(int32_t increment, const std::string& storageId, int32_t slotIndex) {
    CommandProcessor::Process(S::StorageModule_AddStack{increment, storageId, slotIndex});
}

void StorageModule::RemoveStack(int32_t decrement, const std::string& storageId, int32_t slotIndex) {
    CommandProcessor::Process(S::StorageModule_RemoveStack{decrement, storageId, slotIndex});
}

void StorageModule::AddDurability(int32_t increment, const std::string& storageId, int32_t slotIndex) {
    CommandProcessor::Process(S::StorageModule_AddDurability{increment, storageId, slotIndex});
}

void StorageModule::RemoveDurability(int32_t decrement, const std::string& storageId, int32_t slotIndex) {
    CommandProcessor::Process(S::StorageModule_RemoveDurability{decrement, storageId, slotIndex});
}

// One storage id serves both slots. A move between two storages needs TransferExternal, which
// takes an id with each slot.
void StorageModule::TransferInternal(const std::string& storageId, int32_t fromIndex, int32_t toIndex) {
    CommandProcessor::Process(S::StorageModule_TransferInternal{storageId, fromIndex, toIndex});
}

// The arguments form two pairs, source storage and slot, then target storage and slot.
void StorageModule::TransferExternal(const std::string& fromStorageId, int32_t fromIndex,
                                     const std::string& toStorageId, int32_t toIndex) {
    CommandProcessor::Process(
        S::StorageModule_TransferExternal{fromStorageId, fromIndex, toStorageId, toIndex});
}

// The record is empty, yet the command is still known by the code that belongs to its type.
void TowerDefenseModule::CompleteSubLevel() {
    CommandProcessor::Process(S::TowerDefenseModule_CompleteSubLevel{});
}

void TowerDefenseModule::FailSubLevel() {
    CommandProcessor::Process(S::TowerDefenseModule_FailSubLevel{});
}

// No result is asked for, so the caller does not learn from this call whether anything was
// refreshed.
void TradingModule::TryRefreshTraderProducts(const std::string& traderId, bool forceRefresh) {
    CommandProcessor::Process(S::TradingModule_TryRefreshTraderProducts{traderId, forceRefresh});
}

// Slot and amount are both int32_t and stand side by side, slot first; SellProduct has the same
// order.
void TradingModule::BuyProduct(const std::string& traderId, const std::string& inventoryStorageId,
                               int32_t slotIndex, int32_t amount) {
    CommandProcessor::Process(S::TradingModule_BuyProduct{traderId, inventoryStorageId, slotIndex, amount});
}

void TradingModule::SellProduct(const std::string& traderId, const std::string& inventoryStorageId,
                                int32_t slotIndex, int32_t amount) {
    CommandProcessor::Process(S::TradingModule_SellProduct{traderId, inventoryStorageId, slotIndex, amount});
}

// The whole location is serialised into the command during the call, so later changes to the
// caller's object do not reach it. Its bytes go wherever the command goes, into the buffer and on
// to the log or the upload.
void WorldModule::InitializeLocation(const LocationState& location) {
    CommandProcessor::Process(S::WorldModule_InitializeLocation{location});
}

} // namespace SharedLogicCommand
