#pragma once

#include "engine/scene/Component.h"

class Definitions;
class EquipmentManager;
class InventoryManager;
class StorageModule;

// Moves food and potions that arrive in the inventory on to the supplement slot, a frame later,
// unless that holds something else.
class AutoEquipManager : public Component {
public:
    void OnItemAdded(const std::string& storageId, int slotIndex);
    void AutoEquip(const std::string& storageId, int slotIndex) const;

    static constexpr auto Dependencies(auto field) {
        using S = AutoEquipManager;
        return std::tuple{field("_StorageModule", &S::_storageModule), field("_Defs", &S::_defs),
                          field("_EquipmentManager", &S::_equipmentManager),
                          field("_InventoryManager", &S::_inventoryManager)};
    }

private:
    void OnCreate() override;
    void OnStart() override;

    Routine EquipNextFrame(std::string storageId, int slotIndex) const;

    std::shared_ptr<StorageModule> _storageModule;
    std::shared_ptr<Definitions> _defs;
    Ref<EquipmentManager> _equipmentManager;
    Ref<InventoryManager> _inventoryManager;
};
