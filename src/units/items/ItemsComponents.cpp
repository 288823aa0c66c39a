/*
 * Registers the item components by name and gives the managers among them a creation priority of
 * their own. The others, including the inert BuildManagerExample, are added without one.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "units/UnitsComponents.h"
#include "units/effects/SimplePickableAnimator.h"
#include "units/effects/SpecialEffect.h"
#include "units/effects/ThrowItemAnimation.h"
#include "units/equipment/EquipmentManager.h"
#include "units/experience/ExpirienceManager.h"
#include "units/items/BuildManagerExample.h"
#include "units/items/InventoryManager.h"
#include "units/items/ItemModelController.h"
#include "units/items/LootManager.h"
#include "units/items/PickableItem.h"
#include "units/items/Refinery.h"
#include "units/items/Shop.h"
#include "units/items/TraderManager.h"
#include "world/buildings/BuildingEntity.h"

void RegisterItemsComponents(ComponentRegistry& registry) {
    registry.Add<BuildManagerExample>("BuildManagerExample");
    registry.Add<EquipmentManager>("EquipmentManager", CreationPriority::Manager);
    registry.Add<ExpirienceManager>("ExpirienceManager", CreationPriority::Manager);
    // InventoryManager enters itself into the container in its OnCreate, as LootManager does, so
    // the moment of creation decides from when others can resolve it there. Keep the priority on a
    // manager that is looked up this way.
    registry.Add<InventoryManager>("InventoryManager", CreationPriority::Manager);
    registry.Add<ItemModelController>("ItemModelController");
    registry.Add<LootManager>("LootManager", CreationPriority::Manager);
    registry.Add<PickableItem>("PickableItem");
    registry.Add<Refinery>("Refinery");
    registry.Add<Shop>("Shop");
    registry.Add<TraderManager>("TraderManager", CreationPriority::Manager);
}
