#pragma once

#include "engine/scene/Component.h"
#include "units/items/ItemToss.h"

#include <memory>
#include <string>

class Definitions;
class IResourceLoaderService;
class StorageModule;

// Stands in the scene for one storage of the profile. It sees to it that the storage exists with the
// right number of slots, and turns the drags that it allows into commands.
class StorageManager : public Component {
public:
    const std::string& StorageId() const { return _storageId; }
    virtual int StorageCapacity() const = 0;

    virtual bool IncomingTransferValid(const std::string& fromStorageId, int fromSlotIndex,
                                       int thisSlotIndex) const;
    virtual bool OutgoingTransferValid(const std::string& toStorageId, int toSlotIndex,
                                       int thisSlotIndex) const;
    virtual bool InternalTransferValid(int fromSlotIndex, int toSlotIndex) const;

    // Both managers must agree. In a swap, the one that gives must also accept what it gets back.
    void TryIncomingTransfer(const StorageManager& from, int fromSlotIndex, int thisSlotIndex);
    void TryOutgoingTransfer(const StorageManager& to, int toSlotIndex, int thisSlotIndex);
    void TryInternalTransfer(int fromSlotIndex, int toSlotIndex);

    // Empties the slot onto the ground, just beyond the radius, in a direction on the screen. Null for an
    // empty slot, and for an item that has no definition or model, which stays where it is.
    PickableItem* TryDrop(int slotIndex, glm::vec3 origin, float radius, glm::vec2 direction2D);

    static constexpr auto Fields(auto field) {
        using S = StorageManager;
        return std::tuple{field("StorageId", &S::_storageId), field("Drop", &S::_drop)};
    }

    static constexpr auto Dependencies(auto field) {
        using S = StorageManager;
        return std::tuple{field("Definitions", &S::_definitions), field("StorageModule", &S::_storageModule),
                          field("ResourceLoader", &S::_resourceLoader)};
    }

protected:
    // Injects the fields below, and creates or resizes the storage. An override calls this first.
    void OnCreate() override;

    std::shared_ptr<Definitions> _definitions;
    std::shared_ptr<StorageModule> _storageModule;
    std::shared_ptr<IResourceLoaderService> _resourceLoader;

private:
    void InitStorage();
    void Transfer(int thisSlotIndex, const StorageManager& to, int toSlotIndex) const;

    std::string _storageId = "HeroBerserker";
    ItemToss _drop;
    Ref<PickableItem> _pickableItemTemplate;
};
