/*
 * Reacts to items added to any storage by trying, one frame later, to move them to the supplement
 * slot. The handler only starts a routine; AutoEquip then decides from the inventory id, the
 * item's definition and what the slot holds at that time.
 */
#include "screens/inventory/AutoEquipManager.h"

#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "rules/storage/StorageModule.h"
#include "units/equipment/EquipmentSlots.h"
#include "units/items/InventoryManager.h"

void AutoEquipManager::OnItemAdded(const std::string& storageId, int slotIndex) {
    // EquipNextFrame takes the id by value: the routine outlives this call, and a reference might
    // not.
    StartRoutine(EquipNextFrame(storageId, slotIndex));
}

void AutoEquipManager::AutoEquip(const std::string& storageId, int slotIndex) const {
    if (storageId != _inventoryManager->StorageId())
        return;
    // Read after the wait, so it is the item now in that slot that counts.
    const std::string itemId = _storageModule->GetId(storageId, slotIndex);
    const EqpItemDef* row = _defs->EqpItemDefs.Find(&EqpItemDef::ItemId, itemId);
    if (!row || row->SlotType != EqpSlotTypes::Supplement)
        return;

    const EquipmentManager::Slot* slot = _equipmentManager->FindSlot(NameOf(EqpSlotTypes::Supplement));
    // An item with the same id may join what is there; a different one is never displaced.
    if (slot && (slot->IsEmpty() || slot->ItemData().id == itemId))
        _equipmentManager->TryIncomingTransfer(*_inventoryManager, slotIndex,
                                               _equipmentManager->GetStorageSlotIndex(slot->Id()));
}

void AutoEquipManager::OnCreate() {
    BuildUp(this);
}

void AutoEquipManager::OnStart() {
    _storageModule->onItemAdded.Subscribe(this, &AutoEquipManager::OnItemAdded);
}

Routine AutoEquipManager::EquipNextFrame(std::string storageId, int slotIndex) const {
    co_await NextFrame();
    AutoEquip(storageId, slotIndex);
}
