/*
 * Checks loot from kills, the investing of resources in a building and the trades of its
 * refineries. LootTest adds a LootManager and loot tables to the item fixture, and MillTest puts a
 * mill with three refineries on top and enters it in the world state of the rules. The tests then
 * compare the bag, the items on the ground, the models in flight and the logged errors. Each SetUp
 * calls its base first, because the later steps need the container and the managers.
 */
#include "app/resources/AssetsContainer.h"
#include "core/di/ContainerHolder.h"
#include "core/di/scene/ContainerExtensions.h"
#include "engine/resources/Resources.h"
#include "rules/world/BuildingsModule.h"
#include "rules/world/WorldState.h"
#include "units/items/ItemModelController.h"
#include "units/items/ItemsFixture.h"
#include "units/items/LootManager.h"
#include "units/items/Refinery.h"
#include "world/Analytics.h"
#include "world/WorldComponents.h"
#include "world/buildings/BuildingEntity.h"
#include "world/buildings/BuildingsService.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class LootTest : public ItemsFixture {
protected:
    DefinitionPages Pages() const override {
        DefinitionPages pages = ItemsFixture::Pages();
        // The Purse is listed twice for the Dummy to show that a repeated table is still rolled
        // once. A NoneChance of 1 makes "Never" yield nothing.
        pages["UnitsLoot"] = R"([
            {"UnitId": "Dummy", "MapId": "Purse"}, {"UnitId": "Dummy", "MapId": "Purse"},
            {"UnitId": "Dummy", "MapId": "Pair"}, {"UnitId": "Dummy", "MapId": "Never"}])";
        pages["LootMaps"] = R"([
            {"Id": "Purse", "ItemsMin": 1, "ItemsMax": 1}, {"Id": "Pair", "ItemsMin": 3, "ItemsMax": 3},
            {"Id": "Never", "ItemsMin": 1, "ItemsMax": 1, "NoneChance": 1},
            {"Id": "Faulty", "ItemsMin": 4, "ItemsMax": 4}])";
        // Pair asks for three items from two entries, so the roll has to stop when both are used.
        // In Faulty, the Crown is undefined, the Ghost has no model and the Coin has no Weight,
        // which leaves the Club.
        pages["Loot"] = R"([
            {"MapId": "Purse", "ItemId": "Coin", "StackMin": 3, "StackMax": 3, "Weight": 1},
            {"MapId": "Pair", "ItemId": "Club", "StackMin": 5, "StackMax": 5, "Weight": 1},
            {"MapId": "Pair", "ItemId": "Wood", "StackMin": 1, "StackMax": 1, "Weight": 100},
            {"MapId": "Never", "ItemId": "Club", "Weight": 1},
            {"MapId": "Faulty", "ItemId": "Crown", "Weight": 1}, {"MapId": "Faulty", "ItemId": "Ghost", "Weight": 1},
            {"MapId": "Faulty", "ItemId": "Club", "Weight": 1}, {"MapId": "Faulty", "ItemId": "Coin"}])";
        pages["Buildings"] = R"([{"Id": "Mill", "GainExp": true}])";
        pages["BuildingsCost"] = R"([{"BuildingId": "Mill", "Level": 1, "ItemId": "Wood", "Count": 5}])";
        // The order of the rows does not matter here. The tests pick a refinery by its place on
        // the mill: 0 is the Mint, 1 the Lathe and 2 the Faulty one.
        pages["Refineries"] = R"([
            {"Id": "Mint", "ResourceId": "Wood", "ResourceCount": 5, "ProductId": "Coin", "ProductCount": 3,
             "ExpReward": 4, "SoundEffect": "clink"},
            {"Id": "Lathe", "ResourceId": "Wood", "ResourceCount": 1, "ProductId": "Club", "ProductCount": 3},
            {"Id": "Faulty", "ResourceId": "Wood", "ResourceCount": 1, "ProductId": "Ghost"}])";
        return pages;
    }

    void SetUp() override {
        ItemsFixture::SetUp();
        loot = Spawn(R"({"components": {"LootManager": {}}})").GetComponent<LootManager>();
        RunFrames();
    }

    // Lists items that are still falling as well. Their order is not fixed, so several results
    // should be compared without regard to order.
    static std::vector<std::string> OnTheGround() {
        std::vector<std::string> items;
        for (const PickableItem* item : Scene::FindAll<PickableItem>())
            items.push_back(fmt::format("{} {}", item->data.id, item->data.stack));
        return items;
    }

    LootManager* loot = nullptr;
};

// Adds a mill that takes five logs to build.
class MillTest : public LootTest {
protected:
    // The mill's JSON names components such as BuildingEntity, which must be known before SetUp
    // spawns it.
    void RegisterComponents(ComponentRegistry& registry) override {
        LootTest::RegisterComponents(registry);
        RegisterWorldComponents(registry);
    }

    void SetUp() override {
        LootTest::SetUp();
        Provide("Assets", R"({"pickableItemBasePref": "Entities/PickableItemBase"})");
        Container& container = ContainerHolder::Container();
        // The container has to hold the assets and services before the mill is spawned and the
        // service resolved.
        container.RegisterInstance<AssetsContainer>(Resources::LoadAsset<AssetsContainer>("Assets"));
        ContainerExtensions::RegisterSceneSingleton<Analytics>(container, Lifespan::Scene);
        container.RegisterSingleton<BuildingsService>();

        mill = Spawn(R"({"position": [0, 0, 9], "components": {
            "GuidContainer": {"GuidId": "mill"},
            "BuildingEntity": {"DefId": "Mill"},
            "Refinery": {"DefId": "Mint", "Building": "#", "OutputPoint": "#"},
            "Refinery 2": {"DefId": "Lathe", "Building": "#", "OutputPoint": "#"},
            "Refinery 3": {"DefId": "Faulty", "Building": "#", "OutputPoint": "#"}}})")
                   .GetComponent<BuildingEntity>();
        refineries = mill->Object().GetComponents<Refinery>();
        Resolve<BuildingsService>()->Load();
        SharedLogicCommand::PlayerModule::GoToLocation("Camp");
        // The location is filled with the mill's own state, so the scene and the rules know it by
        // the same id, "mill". Going to the camp first makes it the current location, in which the
        // tests look the building up.
        SharedLogicCommand::WorldModule::InitializeLocation(
            {.Id = "Camp",
             .BreakableObjects = std::vector<BreakableObjectState>(),
             .Buildings = std::vector{mill->GetState()}});
        RunFrames();
    }

    BuildingEntity* mill = nullptr;
    std::vector<Refinery*> refineries;
};

} // namespace

TEST_F(LootTest, AKillRollsEachTableOnceAndEachEntryAtMostOnce) {
    Game::Unit& victim = MakeUnit("Dummy", monsters, {20, 0, 0});
    victim.TakeDamage({1000, DamageTypes::Physical});
    // The Purse's stack of 3 falls as three single coins. The Club's 5 becomes 1, as it does not
    // stack, and the Wood drops beside it whatever the weights of 1 and 100 favour.
    EXPECT_THAT(OnTheGround(), UnorderedElementsAre("Coin 1", "Coin 1", "Coin 1", "Club 1", "Wood 1"));

    RunSeconds(3);
    for (PickableItem* item : Scene::FindAll<PickableItem>()) {
        EXPECT_LT(glm::distance(item->Object().Position(), {20, 0, 0}), 3);
        EXPECT_NEAR(item->Object().Position().y, 0, 0.05f);
        // The victim died 20 away from the hero, so nothing is picked up until it is touched here.
        item->OnTouches(*hero);
    }
    // The three coins join in one slot. Which slot that is depends on the order of the touches,
    // hence the search for a part of the text.
    EXPECT_THAT(Contents(*bag), HasSubstr("Coin 3"));
}

TEST_F(LootTest, FaultyEntriesAreSkippedAndTheRestStillDrops) {
    loot->GenerateLoot(definitions->LootMapDefDict.At("Faulty"), {20, 0, 0});
    EXPECT_THAT(OnTheGround(), ElementsAre("Club 1"));
    // Two errors for three unusable rows: the Coin without a Weight is passed over silently.
    EXPECT_THAT(log.TakeErrors(), UnorderedElementsAre(HasSubstr("Crown"), HasSubstr("There is no model")));
}

TEST_F(MillTest, ResourcesLeaveTheBagOnlyWhenTheOneThrowHasLanded) {
    // With an empty bag nothing is thrown, so the single model counted below comes from the calls
    // after it.
    loot->InvestItems(*hero, *mill);
    PutInBag(0, "Wood", 8);
    loot->InvestItems(*hero, *mill);
    // While the first throw is in the air, a second call must not start another, or the same logs
    // would be promised twice.
    loot->InvestItems(*hero, *mill);
    EXPECT_EQ(Scene::FindAll<ItemModelController>().size(), 1u);

    RunSeconds(1.2);
    // After 1.2 seconds the logs are still in flight and the bag is untouched. At 1.6 seconds they
    // have landed and the cost of 5 is gone: 8 - 5 = 3.
    EXPECT_EQ(Contents(*bag), "Wood 8, -, -");
    RunSeconds(0.4);
    EXPECT_EQ(Contents(*bag), "Wood 3, -, -");
    EXPECT_TRUE(mill->Built());
    EXPECT_THAT(Scene::FindAll<ItemModelController>(), IsEmpty());
}

TEST_F(MillTest, AnInvestorWithNoHandToThrowFromInvestsAtOnce) {
    const Game::Unit& handless =
        MakeUnit("Knight", players, {3, 0, 0}, {.Model = R"({"ProjectileOrigin": null})"});
    // Neither stack covers the cost of 5 alone, but the payments add up: 2 + 3 = 5. No frame is
    // run in between, so each has to count within the call.
    for (const int logs : {2, 3}) {
        PutInBag(0, "Wood", logs);
        loot->ThrowResourcesInBuilding(handless, *mill);
    }
    EXPECT_TRUE(mill->Built());
}

TEST_F(MillTest, AnOrderTradesTheResourceForTheProductOrDoesNothing) {
    mill->BuildForce();
    PutInBag(0, "Wood", 3);
    PutInBag(1, "Wood", 4);
    refineries[0]->TryOrderProduction();
    // The 5 logs come from the later stack first, 4 from slot 1 and 1 from slot 0. That leaves 2
    // in slot 0 and frees slot 1 for the coins.
    EXPECT_EQ(Contents(*bag), "Wood 2, Coin 3, -");
    EXPECT_EQ(Resolve<BuildingsModule>()->GetBuildingOnCurLocationClone("mill")->Expirience, 4);

    EXPECT_FALSE(refineries[0]->CheckEnoughResource());
    refineries[0]->TryOrderProduction();
    // The missing model must be noticed before payment. If a log were taken here, the Lathe's
    // order would leave 0 instead of 1.
    refineries[2]->TryOrderProduction();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("There is no model")));
    refineries[1]->TryOrderProduction();
    // The Lathe's ProductCount is 3, but a Club does not stack, so the last free slot holds one.
    EXPECT_EQ(Contents(*bag), "Wood 1, Coin 3, Club 1");
    // The Mint's refused second order makes no sound, and products put into the bag do not play
    // the pick-up sound.
    EXPECT_EQ(std::ranges::count(sounds, "clink"), 1);
    EXPECT_EQ(std::ranges::count(sounds, "pick"), 0);
}
