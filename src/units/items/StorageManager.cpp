/*
 * Connects a scene object with one storage, which it reads through the storage module and changes
 * through shared logic commands. OnCreate injects the services, loads the template for dropped
 * items and then creates or resizes the storage. Transfers pass the validity hooks of the managers
 * involved before a command goes out, while a drop turns a slot's contents into a PickableItem and
 * tosses it.
 */
#include "units/items/StorageManager.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "rules/storage/StorageModule.h"
#include "units/items/ItemModelController.h"
#include "units/items/PickableItem.h"

namespace {

// The screen's right is the world's +X, and its up is +Z.
glm::vec3 GroundDirection(glm::vec2 screenDirection) {
    // Keeps only the direction: (3, 4) has length 5 and becomes (0.6, 0, 0.8). A zero vector would
    // mean dividing by zero, so it falls back to forward.
    const float length = glm::length(screenDirection);
    return length < 1e-15f ? Axis::Forward : glm::vec3(screenDirection.x, 0, screenDirection.y) / length;
}

} // namespace

void StorageManager::OnCreate() {
    BuildUp(this);
    _pickableItemTemplate = _resourceLoader->LoadResource<PickableItem>(ResourcePath::Items::BaseTemplate);
    InitStorage();
}

// StorageCapacity is virtual, so the derived class sets the size. A stored capacity of 10 against
// a wanted 15 is altered; an equal one needs no command.
void StorageManager::InitStorage() {
    if (!_storageModule->StorageExists(_storageId))
        SharedLogicCommand::StorageModule::CreateStorage(_storageId, StorageCapacity());
    else if (_storageModule->GetStorageCapacity(_storageId) != StorageCapacity())
        SharedLogicCommand::StorageModule::AlternateStorage(_storageId, StorageCapacity());
}

bool StorageManager::IncomingTransferValid(const std::string&, int, int) const {
    // The three hooks allow everything by default; a derived class overrides them to restrict what
    // may move.
    return true;
}

bool StorageManager::OutgoingTransferValid(const std::string&, int, int) const {
    return true;
}

bool StorageManager::InternalTransferValid(int, int) const {
    return true;
}

// Each hook takes the other side's slot first and its own slot last, which is why the two indices
// change places between the calls.
void StorageManager::TryIncomingTransfer(const StorageManager& from, int fromSlotIndex, int thisSlotIndex) {
    if (IncomingTransferValid(from._storageId, fromSlotIndex, thisSlotIndex) &&
        from.OutgoingTransferValid(_storageId, thisSlotIndex, fromSlotIndex))
        from.Transfer(fromSlotIndex, *this, thisSlotIndex);
}

void StorageManager::TryOutgoingTransfer(const StorageManager& to, int toSlotIndex, int thisSlotIndex) {
    if (OutgoingTransferValid(to._storageId, toSlotIndex, thisSlotIndex) &&
        to.IncomingTransferValid(_storageId, thisSlotIndex, toSlotIndex))
        Transfer(thisSlotIndex, to, toSlotIndex);
}

void StorageManager::Transfer(int thisSlotIndex, const StorageManager& to, int toSlotIndex) const {
    const std::string displaced = _storageModule->GetId(to._storageId, toSlotIndex);
    // An empty target slot, or one that holds the same item id, sends nothing back, so only a
    // different item counts as a swap and needs the extra check.
    const bool isSwap = !displaced.empty() && displaced != _storageModule->GetId(_storageId, thisSlotIndex);
    if (isSwap && !IncomingTransferValid(to._storageId, toSlotIndex, thisSlotIndex))
        return;
    SharedLogicCommand::StorageModule::TransferExternal(_storageId, thisSlotIndex, to._storageId,
                                                        toSlotIndex);
}

void StorageManager::TryInternalTransfer(int fromSlotIndex, int toSlotIndex) {
    if (InternalTransferValid(fromSlotIndex, toSlotIndex))
        SharedLogicCommand::StorageModule::TransferInternal(_storageId, fromSlotIndex, toSlotIndex);
}

PickableItem* StorageManager::TryDrop(int slotIndex, glm::vec3 origin, float radius, glm::vec2 direction2D) {
    if (_storageModule->IsEmpty(_storageId, slotIndex))
        return nullptr;

    // Copied before the slot is cleared, because the spawned item needs it afterwards.
    const ItemData data = _storageModule->GetData(_storageId, slotIndex);
    const ItemDef* def = _definitions->ItemDefDict.Find(data.id);
    if (!def) {
        Log::Error("Can't drop '{}': there is no such item", data.id);
        return nullptr;
    }
    const ItemModelController* model = ItemModelController::LoadTemplate(*_resourceLoader, *def);
    if (!model)
        return nullptr;
    const PickableItem& baseTemplate = *_pickableItemTemplate;

    // Comes after the lookups that can return null, so a failed drop leaves the slot full.
    SharedLogicCommand::StorageModule::Clear(_storageId, slotIndex);
    const glm::vec3 outward = GroundDirection(direction2D);
    PickableItem& item = PickableItem::Spawn(baseTemplate, data, *model, origin + outward * (radius + 1),
                                             PickableItem::RandomYaw());
    _drop.Apply(item, outward);
    return &item;
}
