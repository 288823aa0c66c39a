/*
 * Works the inventory screen with the mouse: splitting and merging stacks, equipping, smashing,
 * dropping on the ground and drags that are interrupted. Tests put items into the bag, open the
 * screen with its key, drag between slots or named nodes, and compare the widgets with what the
 * storages and the hero then hold. A second fixture amends the item definitions before the camp
 * boots, to cover an item without durability. The rest checks how perks are written and whether
 * the panels fit windows of very different shapes.
 */
#include "app/resources/AssetsContainer.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "core/sharedlogic/definitions/TraitDefs.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/Screen.h"
#include "rules/storage/StorageModule.h"
#include "screens/inventory/InventoryScreen.h"
#include "screens/inventory/WearedItemSolidityIndicator.h"
#include "screens/storage/ItemStatsDispaly.h"
#include "screens/storage/ItemsScrollView.h"
#include "screens/storage/StorageItemWidget.h"
#include "support/game/GameTest.h"
#include "ui/drag/DragController.h"
#include "ui/gui/Gui.h"
#include "units/equipment/EquipmentManager.h"
#include "units/items/PickableItem.h"
#include "units/unit/Attack.h"
#include "units/unit/GameUnit.h"

using testing::HasSubstr;

namespace {

struct InventoryTest : GameTest {
    void SetUp() override {
        GameTest::SetUp();
        BootCamp();
    }

    void Open() {
        // The same key closes the screen again, so this is for a closed inventory.
        Tap(Key::I);
        RunFrames(2);
    }

    static SceneObject& Node(std::string_view path) {
        return *Resolve<Gui>()->Get<InventoryScreen>()->Object().FindDescendant(path);
    }
    static StorageItemWidget& Slot(int index) {
        // The index is that of the slot in the bag's storage, and at() throws if there is no such
        // slot.
        return *Node("Items").GetComponent<ItemsScrollView>()->Widgets().at(index);
    }
    static const std::string& Text(std::string_view path) { return Node(path).GetComponent<Label>()->Text(); }
    static int EquipmentSlot(std::string_view id) {
        return Resolve<EquipmentManager>()->GetStorageSlotIndex(id);
    }
    static ItemData Worn(std::string_view id) {
        return Resolve<StorageModule>()->GetData("Equipment", EquipmentSlot(id));
    }
};

TEST_F(InventoryTest, DraggingSplitsAndMergesAStack) {
    Give("Wood", 10);
    Open();
    // Dragging a stack to an empty slot moves half of it: 10 become 5 and 5. Dropped on its own
    // kind, the whole stack joins the other.
    mouse.Drag(Slot(0), Slot(7));
    EXPECT_EQ(Slot(0).ItemData().stack, 5);
    EXPECT_EQ(Slot(7).ItemData().stack, 5);
    mouse.Drag(Slot(7), Slot(0));
    EXPECT_EQ(Slot(0).ItemData().stack, 10);
    EXPECT_TRUE(Slot(7).IsEmpty());
}

TEST_F(InventoryTest, AWeaponDroppedOnTheHeroTakesThePlaceOfHisOwnAndWoodDoesNot) {
    Give("IronSword");
    Give("Wood");
    Open();
    // A copy, since the text of the label changes when the weapon does.
    const std::string damageBefore = Text("Damage");
    mouse.Click(Slot(0));
    EXPECT_THAT(Text("Details/Line1"), HasSubstr("Damage: "));

    mouse.Drag(Slot(0), Node("Portrait"));
    // The weapon slot must refuse wood. If it took it, the hero's main attack would no longer be
    // the sword.
    mouse.Drag(Slot(1), Node("WeaponSlot"));
    EXPECT_EQ(Hero().MainAttack()->Def().Id, "IronSword");
    EXPECT_EQ(Slot(0).ItemData().id, "WoodenSword");
    EXPECT_NE(Text("Damage"), damageBefore);
}

TEST_F(InventoryTest, SmashingLeavesCoinsInTheBucket) {
    Give("IronSword");
    Open();
    mouse.Drag(Slot(0), Node("Reward"));
    // Copied before the click, because smashing changes the label. The coins that appear must
    // match this promise.
    const std::string promised = Text("Reward");
    mouse.Click(Node("Smash"));

    const ItemData coins = Resolve<StorageModule>()->GetData("TrashBucket", 0);
    EXPECT_EQ(coins.id, "Coin");
    EXPECT_EQ(promised, "Coins: " + std::to_string(coins.stack));
    EXPECT_EQ(CountInBag("IronSword"), 0);
}

TEST_F(InventoryTest, AnItemDraggedOffThePanelsFallsToTheGroundOnThatSide) {
    Give("Stone", 4);
    Open();
    // A point near the left edge of the window and clear of the panels, so the item has to land to
    // the left of the hero.
    mouse.Drag(Slot(0), {20, 360});
    RunSeconds(1);
    EXPECT_EQ(CountInBag("Stone"), 0);
    ASSERT_TRUE(Scene::Find<PickableItem>());
    EXPECT_LT(Scene::Find<PickableItem>()->Object().Position().x, Hero().Position().x - 0.5f);
}

TEST_F(InventoryTest, ADragEndsEvenIfItsSlotEmptiesOnTheWay) {
    Give("Wood", 2);
    Open();
    mouse.PickUp(Slot(0), Slot(1));
    // Empties the slot while its item is in hand. Releasing the button must still end the drag,
    // although there is nothing left to move.
    SharedLogicCommand::StorageModule::Clear("Inventory", 0);
    mouse.Release();
    EXPECT_FALSE(Scene::Find<DragController>()->IsDragging());
}

TEST_F(InventoryTest, AnItemHeldOverTheGroundStaysInTheBagIfTheScreenGoesAway) {
    Give("Stone", 4);
    Open();
    mouse.PickUp(Slot(0), {20, 360});
    RunSeconds(0.5);
    // Closes the screen with the item still in hand, so the release comes when there is no
    // inventory to take it.
    Tap(Key::I);
    mouse.Release();
    Open();
    RunSeconds(0.5);
    // A drag that was cut short over the ground must not leave the panels faded when the screen
    // opens again.
    EXPECT_EQ(Node("Panels").GetComponent<AlphaGroup>()->Alpha(), 1);

    mouse.PickUp(Slot(0), {20, 360});
    // The second way to lose the screen: the hero dies during the drag. All four stones must still
    // be in the bag.
    Hero().Die();
    RunSeconds(2.5);
    mouse.Release();
    EXPECT_EQ(CountInBag("Stone"), 4);
}

TEST_F(InventoryTest, FoodGoesToItsSlotByItselfUnlessThatHoldsAnotherKind) {
    // Relies on the hero starting with food in this slot that is not a health potion. More of that
    // food joins the stack there, while the potion finds the slot taken and stays in the bag.
    const ItemData before = Worn("Supplement");
    Give(before.id, 2);
    Give("HealthPotion");
    RunFrames(2);
    EXPECT_EQ(Worn("Supplement").stack, before.stack + 2);
    EXPECT_EQ(CountInBag("HealthPotion"), 1);
}

TEST_F(InventoryTest, TheHudWarnsOfAWornWeapon) {
    const Image& icon = *Scene::Find<WearedItemSolidityIndicator>()->Object().GetComponent<Image>();
    EXPECT_EQ(icon.GetColor().a, 0);
    // Takes seven tenths of the durability, so 100 would drop to 30, which is low enough for the
    // warning.
    SharedLogicCommand::StorageModule::RemoveDurability(Worn("Weapon").durability * 7 / 10, "Equipment",
                                                        EquipmentSlot("Weapon"));
    RunFrames();
    EXPECT_EQ(icon.GetColor().a, 1);
}

struct OddItemsTest : InventoryTest {
    void SetUp() override {
        // Calls the base of the base, not InventoryTest::SetUp, which would boot the camp before
        // the definitions are amended.
        GameTest::SetUp();
        // The text found stands just after an opening brace. The replacement therefore fills that
        // object with the new item, closes it and opens another for the hatchet.
        Amend("Definitions/Items", R"("Id": "Hatchet",)",
              R"("Id": "Relic", "IconKey": "Coin", "Durability": 0}, {"Id": "Hatchet",)");
        Amend("Definitions/EqpItems", R"({"ItemId": "IronSword",)",
              R"({"ItemId": "Relic", "SlotType": "Neck"}, {"ItemId": "IronSword",)");
        BootCamp();
    }
};

TEST_F(OddItemsTest, SmashingWhatIsWorthNothingOnlyEmptiesTheBucket) {
    Give("Relic");
    Open();
    mouse.Drag(Slot(0), Node("Reward"));
    // Makes sure that the item did reach the bucket, since the checks below would also pass for
    // one that was never filled.
    ASSERT_EQ(Resolve<StorageModule>()->GetId("TrashBucket", 0), "Relic");
    mouse.Click(Node("Smash"));
    EXPECT_TRUE(Resolve<StorageModule>()->IsEmpty("TrashBucket", 0));
    EXPECT_EQ(Resolve<StorageModule>()->GetId("TrashBucket", 0), "");
}

TEST_F(OddItemsTest, AnItemWithoutDurabilityOrDefinitionIsStillShown) {
    // A durability of zero gives no share to compute, so the fill counts as full and the bar is
    // hidden.
    const ItemWidgetData relic = ItemWidgetData::Of({.id = "Relic", .stack = 1});
    EXPECT_EQ(relic.DurabilityFill, 1);
    EXPECT_FALSE(relic.ShowDurability);

    Open();
    // No definition has this id. The slot falls back to the default icon, and a click on it must
    // leave the details without a line.
    Slot(0).DisplayExisting({.id = "Forgotten", .stack = 2});
    EXPECT_EQ(Slot(0).DraggedRect().Object().FindDescendant("Icon")->GetComponent<Image>()->GetSprite(),
              Resolve<AssetsContainer>()->DefaultItemIcon());
    mouse.Click(Slot(0));
    EXPECT_FALSE(Node("Details/Line1").IsActive());
}

TEST_F(InventoryTest, APerkShowsAShareAsPercentAndAnythingElseAsWritten) {
    Open();
    // A share is written in whole percent with halves going to even, so 0.125 gives 12%. Another
    // behaviour, or a text that is no number, is shown unchanged.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0.15", "Pct", "15%"}, {"0.125", "Pct", "12%"}, {"0.15", "Abs", "0.15"}, {"much", "Pct", "much"}};
    for (const auto& [value, behaviour, shown] : cases) {
        PerkDef perk;
        perk.DescriptionKey = "inventoryItem/Damage";
        perk.Param0 = value;
        perk.Param1 = behaviour;
        EXPECT_EQ(Scene::Find<ItemStatsDispaly>()->FormatPerk(perk), std::string("Damage: ") + shown);
    }
}

TEST_F(InventoryTest, APerkWhoseKeyHasNoTextFillsInTheKeyItself) {
    Open();
    // With no text for it, the key itself serves as the pattern: {0} takes the first parameter,
    // here 0.15 written as 15%, and {1} takes Param3.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"+{0} crit", "", "+15% crit"}, {"{0} health every {1}", "5 s", "15% health every 5 s"}};
    for (const auto& [key, extra, shown] : cases) {
        PerkDef perk;
        perk.DescriptionKey = key;
        perk.Param0 = "0.15";
        perk.Param1 = "Pct";
        perk.Param3 = extra;
        EXPECT_EQ(Scene::Find<ItemStatsDispaly>()->FormatPerk(perk), shown);
    }
}

} // namespace

TEST_F(InventoryTest, EveryPanelFitsAndClosesFromAnUprightToAVeryWideWindow) {
    for (const glm::ivec2 size : {glm::ivec2(600, 1000), {800, 600}, {2520, 1080}}) {
        Screen::SetSize(size);
        Open();
        const Box window{{0, 0}, glm::vec2(size)};
        for (const std::string_view part : {"Keeper", "Bag", "Bag/CloseButton", "Hint"}) {
            const Box area = UiRect::Of(Node(part)).ScreenArea();
            // The part of an area that lies in the window equals the area only if nothing sticks
            // out.
            EXPECT_EQ(area.Intersection(window), area) << part << " at " << size.x << "x" << size.y;
        }
        // Closing by mouse also shows that the button can be reached at this size, beyond having
        // its area inside the window.
        mouse.Click(Node("Bag/CloseButton"));
        RunFrames(2);
        EXPECT_FALSE(Resolve<Gui>()->IsScreenActive<InventoryScreen>()) << size.x;
    }
}
