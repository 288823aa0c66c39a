/*
 * Stores picked items in the bag and plays their flight to the hero. A pickup event reaches
 * OnPickablePicked, which passes on only what the hero himself picked; TryPick then fills slot
 * after slot through StoreInOneSlot and animates the outcome. The storage module is asked where an
 * item fits, while the change itself goes through shared logic commands.
 */
#include "units/items/InventoryManager.h"

#include "app/scene/HeroProvider.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "core/di/ContainerHolder.h"
#include "engine/audio/Audio.h"
#include "rules/storage/StorageModule.h"
#include "units/items/ItemModelController.h"
#include "units/items/PickableItem.h"
#include "units/unit/GameUnit.h"

void InventoryManager::OnCreate() {
    StorageManager::OnCreate();
    ContainerHolder::Container().RegisterInstance<InventoryManager>(this);
}

void InventoryManager::OnStart() {
    Pickable::Events::onPicked.Subscribe(this, &InventoryManager::OnPickablePicked);
}

void InventoryManager::OnPickablePicked(Qel::Unit& unit, Pickable& pickable) {
    auto* item = dynamic_cast<PickableItem*>(&pickable);
    if (item && &unit == FindHero())
        TryPick(*item, true);
}

void InventoryManager::TryPick(PickableItem& item, bool playSound) {
    // An item that has been taken lingers until the end of the frame.
    if (item.IsBeingDestroyed())
        return;

    const int offered = item.data.stack;
    // Each pass fills one slot, so the next check has to see the storage already changed. A stack
    // of 10 that meets room for 6 and then 4 is used up in two passes; the third call gets a stack
    // of 0 and ends the loop.
    while (const int taken = StoreInOneSlot(item.data))
        item.data.stack -= taken;

    const bool tookAll = item.data.stack == 0;
    if (!tookAll && item.data.stack == offered)
        return;

    if (playSound)
        PlayPickSound();
    if (tookAll) {
        // The flight comes first because it detaches the model, which must outlive the item's own
        // object.
        FlyToHero(item.Model());
        Destroy(item.Object());
    } else {
        // The rest of the stack keeps its model on the ground, so a copy flies instead.
        FlyToHero(Instantiate(item.Model(), item.Model().Object().Parent()));
    }
}

bool InventoryManager::TryPick(const ItemData& itemData) {
    return StoreInOneSlot(itemData) > 0;
}

int InventoryManager::StoreInOneSlot(const ItemData& item) {
    int index = 0;
    int taken = 0;
    if (item.stack <= 0 || !_storageModule->CheckCanStore(item.id, item.stack, StorageId(), index, taken))
        return 0;

    if (_storageModule->IsEmpty(StorageId(), index))
        SharedLogicCommand::StorageModule::AddItem(item.id, taken, item.durability, StorageId(), index);
    else
        SharedLogicCommand::StorageModule::AddStack(taken, StorageId(), index);
    return taken;
}

void InventoryManager::FlyToHero(ItemModelController& model) const {
    model.Object().SetParent(nullptr);
    if (const Game::Unit* hero = FindHero())
        model.AnimateHarvest(*hero, _pickUpAniamtionSpeed, true);
    else
        Destroy(model.Object());
}

void InventoryManager::PlayPickSound() const {
    if (const Game::Unit* hero = FindHero())
        Audio::PlayAt(_pickSound, hero->Position());
}
