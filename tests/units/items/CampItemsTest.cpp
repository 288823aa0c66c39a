#include "app/resources/AssetsContainer.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "support/game/GameTest.h"
#include "units/items/InventoryManager.h"
#include "units/items/PickableItem.h"

using CampItemsTest = GameTest;

TEST_F(CampItemsTest, EveryItemHasAnIconAndCanBeDroppedAndPickedUpAgain) {
    BootCamp();
    InventoryManager& bag = *Resolve<InventoryManager>();
    const AssetsContainer& assets = *Resolve<AssetsContainer>();

    for (const ItemDef& def : Resolve<Definitions>()->ItemDefs) {
        SCOPED_TRACE(def.Id);
        EXPECT_NE(assets.ItemIcon(def.IconKey), assets.DefaultItemIcon());

        SharedLogicCommand::StorageModule::Insert(def.Id, 1, def.Durability, bag.StorageId(), 0);
        const Ref<PickableItem> item = bag.TryDrop(0, {40, 1, 40}, 0, {1, 0});
        ASSERT_TRUE(item);
        bag.TryPick(*item, true);
        RunFrames();
        EXPECT_FALSE(item);
    }
}
