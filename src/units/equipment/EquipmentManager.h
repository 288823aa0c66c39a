#pragma once

#include "base/Event.h"
#include "units/items/StorageManager.h"
#include "units/perks/Perk.h"

#include <string_view>
#include <vector>

struct EqpDefaultDef;
struct EqpSlotDef;
struct ItemData;

// What the hero wears and holds. It follows the equipment storage with one slot object for each kind
// of gear, which puts its item on the hero; it wears gear out, and uses items on request.
class EquipmentManager final : public StorageManager {
public:
    // In units/equipment/EquipmentSlots.h.
    class Slot;
    class WeaponSlot;
    class ArmorSlot;
    class ToolSlot;

    EquipmentManager();
    ~EquipmentManager() override;

    // After a slot was emptied or equipped, and after its stack or durability changed.
    Event<Slot&> onSlotChanged;

    // The hero, or null while there is none.
    Game::Unit* Unit() const;

    // In the order of the definitions, not of the storage. They live as long as the manager.
    const std::vector<std::unique_ptr<Slot>>& Slots() const { return _slots; }
    // Null when there is no slot object of this id.
    Slot* FindSlot(std::string_view eqpSlotId) const;

    int StorageCapacity() const override { return static_cast<int>(_slotsIds.size()); }
    // -1 for an unknown id.
    int GetStorageSlotIndex(std::string_view eqpSlotId) const;
    // Empty for an index outside the storage.
    std::string GetEquipmentSlotId(int storageSlotIndex) const;

    // These two change the hero, not the storage.
    void Equip(const ItemData& data, Slot& slot);
    void Unequip(Slot& slot);

    // Uses all the item's active perks, or none if any of them objects. The slot may be null.
    Perk::UseFeedbacks TryUse(Slot* slot);
    void TryDamageSlot(const Slot* slot);

    // An item goes only into a slot of its own type, and never from one slot to another.
    bool IncomingTransferValid(const std::string& fromStorageId, int fromSlotIndex,
                               int toSlotIndex) const override;
    bool InternalTransferValid(int, int) const override { return false; }

    static constexpr auto Fields(auto field) {
        using S = EquipmentManager;
        return std::tuple_cat(StorageManager::Fields(field),
                              std::tuple{field("SlotsIds", &S::_slotsIds),
                                         field("ArmorBrokeSound", &S::_armorBrokeSound),
                                         field("WeaponBrokeSound", &S::_weaponBrokeSound)});
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void GiveDefaultEquipment();
    void GiveDefaultItem(const EqpDefaultDef& row);
    void CreateSlots();
    std::unique_ptr<Slot> CreateSlot(const EqpSlotDef& def);
    Routine HeroSetupRoutine();

    // Brings the hero in line with one slot of the storage.
    void ApplyStorageSlot(int slotIndex);
    void Wear(int slotIndex);
    void OnEnemyHitted(Game::Unit& caster);
    void OnItemBroke(const std::string& storageId, int slotIndex, const std::string& itemId);

    // The position of an id is its index in the storage.
    std::vector<std::string> _slotsIds;
    std::string _armorBrokeSound;
    std::string _weaponBrokeSound;

    std::vector<std::unique_ptr<Slot>> _slots;
    int _weaponSlotIndex = -1;
    int _armorSlotIndex = -1;
};
