#pragma once

#include "units/items/StorageManager.h"

class ItemModelController;
class Pickable;
struct ItemData;
namespace Qel {
class Unit;
}

// The hero's bag. It takes whatever he walks onto, as far as there is room.
class InventoryManager final : public StorageManager {
public:
    int StorageCapacity() const override { return _storageCapacity; }

    // What fits flies to the hero; the rest stays on the ground.
    void TryPick(PickableItem& item, bool playSound);
    // Fills one slot at most, and tells whether anything was stored.
    bool TryPick(const ItemData& itemData);

    void PlayPickSound() const;

    static constexpr auto Fields(auto field) {
        using S = InventoryManager;
        return std::tuple_cat(StorageManager::Fields(field),
                              std::tuple{field("StorageCapacity", &S::_storageCapacity),
                                         field("PickUpAniamtionSpeed", &S::_pickUpAniamtionSpeed),
                                         field("PickSound", &S::_pickSound)});
    }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPickablePicked(Qel::Unit& unit, Pickable& pickable);

    // Puts what it can into one slot, and returns how many that was.
    int StoreInOneSlot(const ItemData& item);
    void FlyToHero(ItemModelController& model) const;

    int _storageCapacity = 15;
    // Seconds that a model takes to reach the hero.
    float _pickUpAniamtionSpeed = 0.5f;
    std::string _pickSound;
};
