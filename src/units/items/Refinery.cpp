/*
 * Exchanges a stored resource for a product within a single call. OnStart looks the definition up
 * by its id, and without one both the check and the order give up. An order first plans the
 * spending and spawns the product, and only then removes the resource, rewards the building and
 * offers the product to the inventory.
 */
#include "units/items/Refinery.h"

#include "app/resources/AssetsContainer.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/audio/Audio.h"
#include "rules/storage/StorageModule.h"
#include "units/items/InventoryManager.h"
#include "units/items/ItemModelController.h"
#include "units/items/PickableItem.h"
#include "world/buildings/BuildingEntity.h"

void Refinery::OnStart() {
    BuildUp(this);
    _def = _definitions->RefineryDefDict.Find(_defId);
    if (!_def)
        Log::Error("{}: there is no refinery with the id '{}'", Describe(), _defId);
}

bool Refinery::CheckEnoughResource() const {
    return _def && _storageModule->CheckCanSpend(_def->ResourceId, _def->ResourceCount,
                                                 _inventoryManager->StorageId());
}

void Refinery::TryOrderProduction() {
    if (!_def)
        return;
    const std::string& storageId = _inventoryManager->StorageId();
    std::vector<StorageSlotData> plan;
    // This overload also fills the plan: which slots to take from, and how many from each. The
    // loop below carries it out.
    if (!_storageModule->CheckCanSpend(_def->ResourceId, _def->ResourceCount, storageId, plan))
        return;

    // Whatever can fail comes first, so that the resource is never spent for nothing.
    const std::string& buildingId = _building->GuidId();
    PickableItem* product = CreateProduct();
    if (!product)
        return;

    for (const StorageSlotData& step : plan)
        SharedLogicCommand::StorageModule::RemoveStack(step.count, storageId, step.index);
    SharedLogicCommand::BuildingsModule::ConsumeExpririence(buildingId, _def->ExpReward);
    Audio::PlayAt(_def->SoundEffect, Object().Position());
    _inventoryManager->TryPick(*product, false);
}

// Spawning is the last step, after both lookups, so a null result leaves nothing behind in the
// scene.
PickableItem* Refinery::CreateProduct() {
    const ItemDef* item = _def ? _definitions->ItemDefDict.Find(_def->ProductId) : nullptr;
    if (!item) {
        Log::Error("{}: the product of '{}' is not an item", Describe(), _defId);
        return nullptr;
    }
    const ItemModelController* model = ItemModelController::LoadTemplate(*_resourceLoader, *item);
    if (!model)
        return nullptr;

    // A ProductCount of 5 gives a stack of 5, but a single item when CanStack is false.
    const ItemData product{item->Id, item->CanStack ? _def->ProductCount : 1, item->Durability};
    return &PickableItem::Spawn(*_assets->PickableItemBasePref(), product, *model, _outputPoint->Position(),
                                NoRotation);
}
