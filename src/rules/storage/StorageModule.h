#pragma once

#include "core/sharedlogic/definitions/DefTable.h"
#include "core/sharedlogic/definitions/ItemDefs.h"
#include "core/sharedlogic/runtime/SharedLogicModule.h"
#include "rules/storage/StorageDraft.h"
#include "rules/storage/StorageModuleState.h"

// Owns every row of slots: the inventory, the equipment, the trash bucket and the traders' stock.
// A storage that does not exist has no slots, and a slot past the end is empty: queries then give their
// neutral answer and commands do nothing. A negative slot index throws, once a command gets as far as
// looking at that slot.
class StorageModule : public SharedLogicModule<StorageModuleState> {
public:
    static constexpr std::string_view TypeName = "StorageModule";

    using SharedLogicModule::SharedLogicModule;

    // After a command the events arrive in the order in which they stand here.

    // (storage, slot): read the slot again.
    ScheduledAction<std::string, int32_t> onSlotChanged{ScheduledActionCaller()};
    // (storage, slot): the player threw its contents away.
    ScheduledAction<std::string, int32_t> onSlotClear{ScheduledActionCaller()};
    // (storage, slot, item)
    ScheduledAction<std::string, int32_t, std::string> onItemBroke{ScheduledActionCaller()};
    // (storage, slot): items arrived by pick-up, restock or trade.
    ScheduledAction<std::string, int32_t> onItemAdded{ScheduledActionCaller()};
    // (storage, to, from): note that the target comes first.
    ScheduledAction<std::string, int32_t, int32_t> onSlotsStack{ScheduledActionCaller()};
    // (storage, from, to)
    ScheduledAction<std::string, int32_t, int32_t> onSlotsSplit{ScheduledActionCaller()};
    ScheduledAction<std::string, int32_t, int32_t> onSlotMove{ScheduledActionCaller()};
    ScheduledAction<std::string, int32_t, int32_t> onSlotsSwap{ScheduledActionCaller()};
    // (from storage, to storage, from, to)
    ScheduledAction<std::string, std::string, int32_t, int32_t> onItemTransferedExternal{
        ScheduledActionCaller()};
    // (storage)
    ScheduledAction<std::string> onStorageDrop{ScheduledActionCaller()};

    // How many of the item fit in one slot.
    static int32_t GetStackLimit(const ItemDef& def);

    bool StorageExists(const std::string& storageId) const;
    int32_t GetStorageCapacity(const std::string& storageId) const;

    bool IsEmpty(const std::string& storageId, int32_t slotIndex) const;
    // The id of the item in a slot, or "".
    std::string GetId(const std::string& storageId, int32_t slotIndex) const;
    ItemData GetData(const std::string& storageId, int32_t slotIndex) const;
    // Throws if the total does not fit in 32 bits.
    int32_t GetSumStack(const std::string& storageId, const std::string& itemId) const;

    // Finds the first stack of the item with room, or else the first empty slot. It may take fewer than
    // `count`: store those and ask again for the rest.
    bool CheckCanStore(const std::string& id, int32_t count, const std::string& storageId, int32_t& index,
                       int32_t& taken) const;
    // Plans where all the items go. If they do not all fit, the plan covers those that do.
    bool CheckCanStore(const std::string& id, int32_t count, const std::string& storageId,
                       std::vector<StorageSlotData>& plan) const;

    // Finds the item's largest stack, which may hold fewer than `count`.
    bool CheckCanSpend(const std::string& id, int32_t count, const std::string& storageId, int32_t& index,
                       int32_t& taken) const;
    // Plans where all the items come from. If there are too few, the plan covers those that there are.
    bool CheckCanSpend(const std::string& id, int32_t count, const std::string& storageId,
                       std::vector<StorageSlotData>& plan) const;
    bool CheckCanSpend(const std::string& id, int32_t count, const std::string& storageId) const;

    // A copy of a storage for planning several moves together, if the storage exists.
    std::optional<StorageDraft> Draft(const std::string& storageId) const;

    // For other modules, inside their commands: overwrites a slot, with no check of what goes in.
    bool TryInsert(const std::optional<std::string>& itemId, int32_t stack, int32_t durability,
                   const std::string& storageId, int32_t slotIndex);

    static constexpr auto Dependencies(auto field) {
        using S = StorageModule;
        return std::tuple{field("_itemDefs", &S::_itemDefs)};
    }

private:
    friend class BuildingsModule;
    friend class SharedLogicCore;
    friend class TradingModule;

    // Commands.
    void CreateStorage(const std::string& storageId, int32_t capacity);
    void AlternateStorage(const std::string& storageId, int32_t capacity);
    void DropStorage(const std::string& storageId);
    void AddItem(const std::optional<std::string>& itemId, int32_t stack, int32_t durability,
                 const std::string& storageId, int32_t slotIndex);
    void Insert(const std::optional<std::string>& itemId, int32_t stack, int32_t durability,
                const std::string& storageId, int32_t slotIndex);
    void Clear(const std::string& storageId, int32_t slotIndex);
    void AddStack(int32_t increment, const std::string& storageId, int32_t slotIndex);
    void RemoveStack(int32_t decrement, const std::string& storageId, int32_t slotIndex);
    void AddDurability(int32_t increment, const std::string& storageId, int32_t slotIndex);
    void RemoveDurability(int32_t decrement, const std::string& storageId, int32_t slotIndex);
    void TransferInternal(const std::string& storageId, int32_t fromIndex, int32_t toIndex);
    void TransferExternal(const std::string& fromStorageId, int32_t fromIndex, const std::string& toStorageId,
                          int32_t toIndex);

    void CheckDefaultState() override;

    std::span<const StorageSlotState> SlotsOf(const std::string& storageId) const;
    // False when the storage does not exist. A negative index passes here, and throws only when a command
    // goes on to look at its slot: a drag checks both ends against the count, then the source, and only
    // then the target.
    bool IsBelowSlotCount(const std::string& storageId, int32_t slotIndex) const;
    const StorageSlotState* FindSlot(const std::string& storageId, int32_t slotIndex) const;
    StorageSlotState* FindSlot(const std::string& storageId, int32_t slotIndex);
    // Null for a missing or empty slot, and for an item without a definition.
    const ItemDef* DefOf(const StorageSlotState* slot) const;

    std::shared_ptr<const DefTable<ItemDef>> _itemDefs;
};
