/*
 * Registers the component types of the inventory and of the storage widgets it uses, each under a
 * name. Headers such as those of Button and Label are included although nothing below names them:
 * the component headers only forward-declare such types, and a template instantiated here may need
 * them whole.
 */
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/ScreensComponents.h"
#include "screens/inventory/AutoEquipManager.h"
#include "screens/inventory/EquipmentView.h"
#include "screens/inventory/HeroDamageLabel.h"
#include "screens/inventory/InventoryScreen.h"
#include "screens/inventory/TrashBucket.h"
#include "screens/inventory/WearedItemSolidityIndicator.h"
#include "screens/storage/ItemStatsDispaly.h"
#include "screens/storage/StorageItemWidget.h"
#include "screens/storage/TradingItemsScrollView.h"
#include "ui/bars/GUIBar.h"
#include "ui/drag/DragController.h"
#include "units/model/UnitModelController.h"

void RegisterInventoryComponents(ComponentRegistry& registry) {
    // The name is a string apart from the C++ type, so renaming a class does not change it.
    // Whatever refers to the component by name depends on its exact spelling.
    registry.Add<ItemStatsDispaly>("ItemStatsDispaly");
    registry.Add<ItemWidget>("ItemWidget");
    registry.Add<ItemsScrollView>("ItemsScrollView");
    registry.Add<StorageItemWidget>("StorageItemWidget");
    registry.Add<TradingDropArea>("TradingDropArea");
    registry.Add<TradingItemsScrollView>("TradingItemsScrollView");

    // The one entry with a creation priority of its own; the others take the default.
    registry.Add<TrashBucketManager>("TrashBucketManager", CreationPriority::Manager);
    registry.Add<AutoEquipManager>("AutoEquipManager");
    registry.Add<DropArea>("DropArea");
    registry.Add<EquipmentView>("EquipmentView");
    registry.Add<HeroDamageLabel>("HeroDamageLabel");
    registry.Add<InventoryScreen>("InventoryScreen");
    registry.Add<TrashBucketView>("TrashBucketView");
    registry.Add<WearedItemSolidityIndicator>("WearedItemSolidityIndicator");
}
