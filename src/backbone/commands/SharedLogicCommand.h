/*
 * Declares the calls through which game code sends commands, grouped in a namespace for each state
 * module. They are free functions with no state of their own, and each sends one command through
 * the single CommandProcessor. A call made while another command is still running throws, and this
 * includes calls from an OnCommandProcessed handler; deferred events are the place to send a
 * follow-up.
 */
#pragma once

#include <cstdint>
#include <string>

// Declarations are enough here: a scoped enum has int beneath it unless told otherwise, so it can
// be passed by value, and LocationState is only taken by reference. Callers that name an attribute
// or build a location need the full definitions.
enum class UnitAttributes;
struct LocationState;

// How game code changes the player's persistent state: one function for each command of each state module,
// as in `SharedLogicCommand::StorageModule::Clear(storageId, 3);`. The command has run and its deferred
// events have been delivered when the call returns. The modules say what each one does; see CommandProcessor
// for when one is refused.
namespace SharedLogicCommand {

namespace AnalyticsModule {
void SetRateUsPassed(bool value);
} // namespace AnalyticsModule

namespace BreakableObjectsModule {
void BreakObject(const std::string& entityId);
// Whether it was renewed.
bool RenewObject(const std::string& guid);
} // namespace BreakableObjectsModule

namespace BuildingsModule {
// Like the other void functions here, it gives no sign when the command is refused; only a failure
// shows, as an exception.
void InvestAllAvailableResources(const std::string& storageId, const std::string& buildingGuid);
void BuildBuilding(const std::string& buildingGuid);
void ChangeBuildingDef(const std::string& guid, const std::string& newDefId);
void ConsumeExpririence(const std::string& buildingGuid, int32_t increment);
} // namespace BuildingsModule

namespace EquipmentModule {
void RememberDefaultAquired(const std::string& storageId);
} // namespace EquipmentModule

namespace ExpirienceModule {
// Add and Remove take a difference, Set takes the new value. The same three forms return below for
// experience, attribute points and single attributes.
void AddLevel(const std::string& unitId, int32_t increment);
void RemoveLevel(const std::string& unitId, int32_t decrement);
void SetLevel(const std::string& unitId, int32_t value);
void AddExpirience(const std::string& unitId, int32_t increment);
void RemoveExpirience(const std::string& unitId, int32_t decrement);
void SetExpirience(const std::string& unitId, int32_t value);
void ConsumeExpirience(const std::string& unitId, int32_t increment);
void AddAttributePoints(const std::string& unitId, int32_t increment);
void RemoveAttributePoints(const std::string& unitId, int32_t decrement);
void SetAttributePoints(const std::string& unitId, int32_t value);
void AddAttribute(const std::string& unitId, UnitAttributes attribute, int32_t increment);
void RemoveAttribute(const std::string& unitId, UnitAttributes attribute, int32_t decrement);
void SetAttribute(const std::string& unitId, UnitAttributes attribute, int32_t value);
// Names both the attribute and the number of points, where RemoveAttributePoints takes only a
// number.
void SpendAttributePoints(const std::string& unitId, UnitAttributes attribute, int32_t points);
} // namespace ExpirienceModule

namespace PlayerModule {
void GoToLocation(const std::string& locationId);
} // namespace PlayerModule

namespace StorageModule {
void CreateStorage(const std::string& storageId, int32_t capacity);
void AlternateStorage(const std::string& storageId, int32_t capacity);
void DropStorage(const std::string& storageId);
// The storage and slot come last here, as they do for the stack and durability calls, where the
// amount leads.
void AddItem(const std::string& itemId, int32_t stack, int32_t durability, const std::string& storageId,
             int32_t slotIndex);
void Insert(const std::string& itemId, int32_t stack, int32_t durability, const std::string& storageId,
            int32_t slotIndex);
void Clear(const std::string& storageId, int32_t slotIndex);
void AddStack(int32_t increment, const std::string& storageId, int32_t slotIndex);
void RemoveStack(int32_t decrement, const std::string& storageId, int32_t slotIndex);
void AddDurability(int32_t increment, const std::string& storageId, int32_t slotIndex);
void RemoveDurability(int32_t decrement, const std::string& storageId, int32_t slotIndex);
void TransferInternal(const std::string& storageId, int32_t fromIndex, int32_t toIndex);
void TransferExternal(const std::string& fromStorageId, int32_t fromIndex, const std::string& toStorageId,
                      int32_t toIndex);
} // namespace StorageModule

namespace TowerDefenseModule {
// Takes no id, so the caller cannot choose which sub-level is meant.
void CompleteSubLevel();
void FailSubLevel();
} // namespace TowerDefenseModule

namespace TradingModule {
void TryRefreshTraderProducts(const std::string& traderId, bool forceRefresh);
void BuyProduct(const std::string& traderId, const std::string& inventoryStorageId, int32_t slotIndex,
                int32_t amount);
void SellProduct(const std::string& traderId, const std::string& inventoryStorageId, int32_t slotIndex,
                 int32_t amount);
} // namespace TradingModule

namespace WorldModule {
// Pass a location that is filled in completely, since it is serialised before the call returns.
void InitializeLocation(const LocationState& location);
} // namespace WorldModule

} // namespace SharedLogicCommand
