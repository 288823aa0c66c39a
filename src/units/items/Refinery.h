#pragma once

#include "units/items/FocusableSpot.h"

#include <memory>
#include <string>

class AssetsContainer;
class BuildingEntity;
class Definitions;
class IResourceLoaderService;
class InventoryManager;
class PickableItem;
class StorageModule;
struct RefineryDef;

// The spot at a building where the hero turns a resource into a product, such as logs into planks.
class Refinery final : public FocusableSpot {
public:
    // Null before the start, and when the id names no definition.
    const RefineryDef* Def() const { return _def; }
    BuildingEntity* Building() const { return _building.Get(); }
    // An order is done at once.
    bool IsBusy() const { return false; }

    bool CheckEnoughResource() const;
    // Takes the resource from the inventory, hands the product over and rewards the building.
    void TryOrderProduction();
    // At the output point. Null, with a message, when the product has no definition or model.
    PickableItem* CreateProduct();

    static constexpr auto Fields(auto field) {
        using S = Refinery;
        return std::tuple_cat(FocusableSpot::Fields(field),
                              std::tuple{field("DefId", &S::_defId), field("Building", &S::_building),
                                         field("InputPoint", &S::_inputPoint),
                                         field("OutputPoint", &S::_outputPoint)});
    }

    static constexpr auto Dependencies(auto field) {
        using S = Refinery;
        return std::tuple{field("Definitions", &S::_definitions),
                          field("InventoryManager", &S::_inventoryManager),
                          field("StorageModule", &S::_storageModule),
                          field("ResourceLoader", &S::_resourceLoader), field("Assets", &S::_assets)};
    }

private:
    void OnStart() override;

    std::shared_ptr<Definitions> _definitions;
    Ref<InventoryManager> _inventoryManager;
    std::shared_ptr<StorageModule> _storageModule;
    std::shared_ptr<IResourceLoaderService> _resourceLoader;
    std::shared_ptr<AssetsContainer> _assets;

    std::string _defId;
    const RefineryDef* _def = nullptr;
    Ref<BuildingEntity> _building;
    Ref<SceneObject> _inputPoint;
    Ref<SceneObject> _outputPoint;
};
