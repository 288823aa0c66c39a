/*
 * Checks how items move between the ground and the bag, including partial pick-ups, drops, items
 * that cannot be shown and a change of capacity. Items are laid down or dropped, frames are run so
 * that touches, physics and flights can happen, and the bag is then read back from the storage.
 * Scene objects are held by Ref, which turns false once the object is destroyed.
 */
#include "engine/physics/Rigidbody.h"
#include "units/items/ItemModelController.h"
#include "units/items/ItemsFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

using InventoryTest = ItemsFixture;

TEST_F(InventoryTest, APickUpFillsTheBagAndTakesTheRestOnceASlotIsFree) {
    PutInBag(1, "Wood", 7);
    const Ref<PickableItem> logs = &LayDown("Wood", 25, {0.5f, 0, 0});
    RunFrames(3);
    // With a limit of 10, slot 1 takes 3 and the two empty slots take 10 each, so 2 of the 25 logs
    // stay on the ground.
    EXPECT_EQ(Contents(*bag), "Wood 10, Wood 10, Wood 10");
    EXPECT_EQ(logs->data.stack, 2);
    EXPECT_EQ(Scene::FindAll<ItemModelController>().size(), 2u) << "a copy flies to the hero";

    RunSeconds(2);
    EXPECT_THAT(sounds, ElementsAre("pick"));
    EXPECT_EQ(Scene::FindAll<ItemModelController>().size(), 1u);

    SharedLogicCommand::StorageModule::Clear("Bag", 0);
    // The hero has not moved, so the item must try again by itself while he stands on it.
    ASSERT_TRUE(RunUntil([&] { return !logs; }, 0.2));
    EXPECT_EQ(Contents(*bag), "Wood 2, Wood 10, Wood 10");
    EXPECT_TRUE(RunUntil([] { return !Scene::Find<ItemModelController>(); }, 0.6));
}

TEST_F(InventoryTest, OnlyTheHeroPicksUp) {
    MakeUnit("Knight", players, {10, 0, 0});
    const Ref<PickableItem> coins = &LayDown("Coin", 5000, {10, 0, 0});
    RunSeconds(2);
    EXPECT_EQ(Contents(*bag), "-, -, -");

    coins->OnTouches(*hero);
    // A second touch before the item has left the scene must not add the coins twice.
    coins->OnTouches(*hero);
    EXPECT_EQ(Contents(*bag), "Coin 5000, -, -");
    EXPECT_THAT(sounds, ElementsAre("pick"));
}

TEST_F(InventoryTest, ADroppedStackLandsOutOfTheHerosReach) {
    PutInBag(0, "Wood", 4);
    const Ref<PickableItem> logs = bag->TryDrop(0, {0, 1, 0}, 0.5f, {300, 0});
    // Only the direction of the last argument matters, not its length of 300. The item lands 1
    // beyond the given radius: 0.5 + 1 = 1.5 along x.
    EXPECT_EQ(logs->Object().Position(), glm::vec3(1.5f, 1, 0));
    EXPECT_TRUE(logs->Object().FindDescendant("Pile")->IsActive());
    EXPECT_FALSE(logs->Object().FindDescendant("One")->IsActive());

    RunSeconds(4);
    ASSERT_TRUE(logs);
    EXPECT_EQ(Contents(*bag), "-, -, -");
    EXPECT_EQ(logs->data.stack, 4);
    EXPECT_NEAR(logs->Object().Position().y, 0, 0.05f);
    EXPECT_NEAR(glm::length(logs->Body().Velocity()), 0, 0.05f);
    EXPECT_EQ(logs->Model().Object().LocalScale(), glm::vec3(1));

    PutInBag(0, "Coin");
    // A zero direction cannot be normalized, so the drop falls back to the z axis.
    EXPECT_EQ(bag->TryDrop(0, {0, 1, 0}, 0.5f, {0, 0})->Object().Position(), glm::vec3(0, 1, 1.5f));
}

TEST_F(InventoryTest, AnItemThatCannotBeShownIsNotDropped) {
    PutInBag(0, "Ghost");
    EXPECT_EQ(bag->TryDrop(0, {}, 1, {1, 0}), nullptr);
    // Slot 1 is empty, which gives nullptr without an error. The single error below belongs to the
    // Ghost.
    EXPECT_EQ(bag->TryDrop(1, {}, 1, {1, 0}), nullptr);
    EXPECT_EQ(Contents(*bag), "Ghost 1, -, -");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("There is no model")));
}

TEST_F(InventoryTest, ANewCapacityResizesTheSavedStorage) {
    PutInBag(2, "Wood");
    CreateManagers(4);
    EXPECT_EQ(Contents(*bag), "-, -, Wood 1, -");
}

TEST_F(InventoryTest, AFlightWhoseTargetIsDestroyedStillEnds) {
    Game::Unit& knight = MakeUnit("Knight", players, {10, 0, 0});
    const Ref<ItemModelController> model = &LayDown("Wood", 1, {20, 0, 0}).Model();
    bool completed = false;
    model->AnimateHarvest(knight, 5, true, [&] { completed = true; });
    Destroy(knight.Object());
    // Three frames are enough, since a flight without its target ends at once instead of running
    // its course. The callback must still be called, or whoever waits for it would hang.
    RunFrames(3);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(model);
}
