/*
 * Checks breakable objects, buildings and the current location by sending commands to a
 * Playthrough and comparing states and events. The fixture enters a camp before each test, and its
 * helpers return the events of their own command, so set-up noise does not reach the expectations.
 * Entering merges the objects of a scene with the saved state, and later commands address an
 * object by its guid in the current location. Buildings advance along two separate ways, invested
 * resources and experience.
 */
#include "rules/Arithmetic.h"
#include "rules/progress/PlayerModule.h"
#include "rules/storage/StorageModule.h"
#include "rules/world/BreakableObjectsModule.h"
#include "rules/world/BuildingsModule.h"
#include "rules/world/WorldModule.h"
#include "support/logic/Playthrough.h"

#include <gmock/gmock.h>

using namespace S;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Resources = std::vector<ResourceInvestData>;

BreakableObjectState Breakable(const char* guid, const char* defId) {
    return {{guid}, defId};
}

BuildingState Building(const char* guid, const char* defId) {
    return {{guid}, defId, Resources{}};
}

LocationState Camp() {
    return {"Camp", std::vector{Breakable("oak", "Oak"), Breakable("rock", "Boulder")},
            std::vector{Building("mill", "Mill"), Building("smithy", "Smithy"), Building("tower", "Tower")}};
}

class World : public testing::Test {
protected:
    // Enters the camp from the constructor, so the definitions have to be passed in here; a
    // derived fixture cannot replace them later. Enter also takes the arrival event away.
    explicit World(const DefinitionPages& pages = {}) : game(SampleDefinitions(pages)) { Enter(Camp()); }

    // Earlier events that nobody has taken are returned as well, so a test that wants an exact
    // list must empty the log first.
    std::vector<std::string> Enter(const LocationState& location) {
        game.Run(WorldModule_InitializeLocation{location});
        return game.TakeEvents();
    }

    std::vector<std::string> Invest(const char* guid) {
        game.Run(BuildingsModule_InvestAllAvailableResources{"bag", guid});
        return game.TakeEvents();
    }

    // Completes two sub-levels, which is enough to lift the locks that the mill and the tower wait
    // for. The events are dropped because they don't concern buildings.
    void GrowHolyTree() {
        game.Run(TowerDefenseModule_CompleteSubLevel{});
        game.Run(TowerDefenseModule_CompleteSubLevel{});
        game.TakeEvents();
    }

    // Must stay above the references: members are initialized in the order of their declaration,
    // and each reference below is taken from this object.
    Playthrough game;
    const WorldModule& world = game.Module<WorldModule>();
    const BreakableObjectsModule& breakables = game.Module<BreakableObjectsModule>();
    const BuildingsModule& buildings = game.Module<BuildingsModule>();
    const StorageModule& storage = game.Module<StorageModule>();
};

TEST_F(World, TheSceneDecidesWhatExistsAndTheSaveWhatStateItIsIn) {
    game.Run(BuildingsModule_BuildBuilding{"mill"});
    game.TakeEvents();
    // A copy, taken before the scene is entered again, so that it can prove the saved state
    // survived.
    const BuildingState built = *buildings.GetBuildingOnCurLocationClone("mill");

    // The scene leaves out the oak, the smithy and the tower, gives the rock and the mill other
    // definitions, and names "new" twice.
    const LocationState scene{
        "Camp", std::vector{Breakable("rock", "Oak")},
        std::vector{Building("new", "Tower"), Building("new", "Mill"), Building("mill", "Tower")}};
    EXPECT_THAT(Enter(scene), ElementsAre("OnLocationInitialized Camp"));
    // What the scene leaves out is gone. Known guids keep their saved definition and state, of two
    // entries with one guid the first counts, and newcomers follow the saved ones whatever their
    // order in the scene.
    EXPECT_EQ(world.GetCurrentLocationClone(),
              (LocationState{"Camp", std::vector{Breakable("rock", "Boulder")},
                             std::vector{built, Building("new", "Tower")}}));
}

TEST_F(World, CommandsActOnTheCurrentLocationOnly) {
    // An empty location id is ignored in all three commands, so the camp stays current.
    EXPECT_THAT(Enter({""}), IsEmpty());
    game.Run(WorldModule_InitializeLocation{});
    game.Run(PlayerModule_GoToLocation{""});
    EXPECT_EQ(game.Module<PlayerModule>().CurrentLocationId(), "Camp");

    // The cave has been made current but not initialized, so there is no current location. The
    // commands that follow find nothing to act on and must not reach back into the camp.
    game.Run(PlayerModule_GoToLocation{"Cave"});
    game.Run(BreakableObjectsModule_BreakObject{"oak"});
    game.Run(BuildingsModule_BuildBuilding{"mill"});
    EXPECT_THAT(game.TakeEvents(), IsEmpty());
    EXPECT_EQ(world.GetCurrentLocation(), nullptr);
    EXPECT_EQ(world.GetLocationClone("Camp"), Camp());
    // In the camp the smithy is locked until there is a mill; without a current location the
    // answer is false.
    EXPECT_FALSE(buildings.BuildingIsLocked("smithy"));
}

TEST_F(World, ATreeRenewsOnlyAfterItsWholeCooldown) {
    const int64_t brokenAt = game.Now().Ticks();
    game.Run(BreakableObjectsModule_BreakObject{"oak"});
    // Exactly the cooldown, and still too early: the object can be renewed once more time than
    // that has passed, here one tick later.
    game.Wait(TimeSpan::FromMinutes(5));
    game.Run(BreakableObjectsModule_BreakObject{"oak"});
    // Breaking a broken object must not restart the cooldown.
    EXPECT_EQ(breakables.GetBreakableObject("Camp", "oak")->StatusChangedTimeStamp, brokenAt);
    EXPECT_FALSE(breakables.CanRenew("oak"));
    EXPECT_FALSE(game.Ask(BreakableObjectsModule_RenewObject{"oak"}));

    game.Wait(TimeSpan(1));
    EXPECT_TRUE(breakables.CanRenew("oak"));
    EXPECT_TRUE(game.Ask(BreakableObjectsModule_RenewObject{"oak"}));
    // Renewal sets the status back to 0 and stamps the current time, so the state differs from
    // that of an untouched object.
    EXPECT_EQ(breakables.GetBreakableObjectOnCurLocationClone("oak"),
              (BreakableObjectState{{"oak", 0, game.Now().Ticks()}, "Oak"}));
    EXPECT_FALSE(game.Ask(BreakableObjectsModule_RenewObject{"oak"}));
    // The second break and both refused renewals leave no event.
    EXPECT_THAT(game.TakeEvents(), ElementsAre("OnBreakObject oak", "OnRenewObject oak"));
}

TEST_F(World, EnteringALocationQuietlyRenewsWhatIsDueThere) {
    game.Run(BreakableObjectsModule_BreakObject{"oak"});
    game.Run(BreakableObjectsModule_BreakObject{"rock"});
    game.Wait(TimeSpan::FromDays(1));
    Enter({"Cave"});
    // Going elsewhere renews nothing in the camp, although the cooldown is long over.
    EXPECT_TRUE(breakables.GetBreakableObject("Camp", "oak")->IsBroken());

    // The oak is renewed during the arrival without an OnRenewObject of its own. The boulder stays
    // broken even after a day.
    EXPECT_THAT(Enter(Camp()), ElementsAre("OnLocationInitialized Camp"));
    EXPECT_FALSE(breakables.GetBreakableObject("Camp", "oak")->IsBroken());
    EXPECT_TRUE(breakables.GetBreakableObject("Camp", "rock")->IsBroken());
}

TEST_F(World, ABuildingIsPaidForInInstalmentsThatAddUpOverItsLevels) {
    game.Fill("bag", {{"Wood", 4, 1}, {"Stone", 9, 1}});
    // The first level takes 10 wood and 5 stone. Each item is paid up to what is missing, so 4 of
    // the 9 stones remain in the bag.
    EXPECT_THAT(Invest("mill"), ElementsAre("OnResourcesInvest mill 4 Wood 5 Stone", "onSlotChanged bag 0",
                                            "onSlotChanged bag 1"));
    EXPECT_EQ(storage.GetSumStack("bag", "Wood"), 0);
    EXPECT_EQ(storage.GetSumStack("bag", "Stone"), 4);
    EXPECT_EQ(buildings.GetBuildingLevel("mill"), 0);
    // The stone is paid up and the wood has run out, so there is nothing left to give and no
    // event.
    EXPECT_THAT(Invest("mill"), IsEmpty());

    game.Fill("bag", {{"Wood", 6, 1}});
    // The building is announced before the investment that completed it.
    EXPECT_THAT(Invest("mill"),
                ElementsAre("OnBuildingBuilt mill", "OnResourcesInvest mill 6 Wood", "onSlotChanged bag 0"));
    EXPECT_EQ(buildings.GetBuildingLevel("mill"), 1);

    game.Fill("bag", {{"Wood", 20, 1}});
    // One call pays for one level at most here: 10 of the 20 wood are taken, and the next level is
    // locked.
    EXPECT_THAT(Invest("mill"), ElementsAre("OnResourcesInvest mill 10 Wood", "building onLevelUp mill 2",
                                            "building onLevelChanged mill 2", "onSlotChanged bag 0"));

    EXPECT_TRUE(buildings.LevelUpIsLocked("mill"));
    EXPECT_THAT(Invest("mill"), IsEmpty());
    GrowHolyTree();
    Invest("mill");
    EXPECT_EQ(buildings.GetBuildingLevel("mill"), buildings.GetBuildingMaxLevel("Mill"));
    // The amounts add up over the levels: 4 + 6 + 10 + 5 = 25 wood, with the stone still from the
    // first level.
    EXPECT_EQ(buildings.GetBuilding("Camp", "mill")->ResourceInvests,
              (Resources{{"Wood", 25}, {"Stone", 5}}));
}

TEST_F(World, BuildingsWaitForTheHolyTreeAndForEachOther) {
    game.Fill("bag", {{"Stone", 9, 1}});
    // A locked building yields std::nullopt, not an empty list.
    EXPECT_EQ(buildings.GetResourcesThatCanBeInvested("bag", "tower"), std::nullopt);
    EXPECT_THAT(Invest("tower"), IsEmpty());
    GrowHolyTree();
    EXPECT_EQ(Invest("tower").front(), "OnBuildingBuilt tower");

    // The lockers are named by definition, "Mill", while the building asked about is given by its
    // guid.
    EXPECT_THAT(buildings.GetLockerIds("smithy"), ElementsAre("Mill"));
    EXPECT_THAT(Invest("smithy"), IsEmpty());
    game.Run(BuildingsModule_BuildBuilding{"mill"});
    EXPECT_EQ(buildings.GetResourcesThatCanBeInvested("bag", "smithy"), (Resources{{"Stone", 2}}));

    // With no mill anywhere it is locked again, though by nothing that could be named.
    game.Run(BuildingsModule_ChangeBuildingDef{"mill", "Tower"});
    EXPECT_TRUE(buildings.BuildingIsLocked("smithy"));
    EXPECT_THAT(buildings.GetLockerIds("smithy"), IsEmpty());
}

TEST_F(World, ExperienceCarriesABuildingOverSeveralLevels) {
    game.Run(BuildingsModule_BuildBuilding{"mill"});
    // Building what already stands has no effect, so OnBuildingBuilt appears once below.
    game.Run(BuildingsModule_BuildBuilding{"mill"});
    game.Run(BuildingsModule_ConsumeExpririence{"mill", 9});
    // 9 + MaxInt32 does not fit into int32_t. The sum is held at MaxInt32, and the levels gained
    // cost 70 points of it.
    game.Run(BuildingsModule_ConsumeExpririence{"mill", MaxInt32});
    game.Run(BuildingsModule_ConsumeExpririence{"mill", 1});
    const std::string left = std::to_string(MaxInt32 - 70);
    // A jump over several levels is reported once, with the level reached. The single point
    // consumed at the end changes nothing.
    EXPECT_THAT(game.TakeEvents(), ElementsAre("OnBuildingBuilt mill", "building onExpirienceChanged mill 9",
                                               "building onLevelUp mill 4", "building onLevelChanged mill 4",
                                               "building onExpirienceChanged mill " + left));

    int32_t missing = 0;
    EXPECT_FALSE(buildings.CanLevelUp("Tower", 4, 15, missing));
    // The shortfall comes back through the last argument: 15 points are there and 40 are needed.
    EXPECT_EQ(missing, 25);
    EXPECT_EQ(buildings.GetExpirienceRequired("Tower", 2), MaxInt32);
}

TEST_F(World, ASwapKeepsTheExperienceAndForgetsTheInvestments) {
    game.Fill("bag", {{"Wood", 20, 1}, {"Stone", 5, 1}});
    Invest("mill");
    game.Run(BuildingsModule_ConsumeExpririence{"mill", 13});
    game.Run(BuildingsModule_ChangeBuildingDef{"mill", "Tower"});
    EXPECT_EQ(game.TakeEvents().back(), "OnBuildingChanged mill");
    // Of the 13 points, 3 are left after the level they paid for, and they survive the swap. The
    // wood and stone put into the mill are not carried over.
    EXPECT_EQ(buildings.GetBuildingClone("Camp", "mill"),
              (BuildingState{{"mill", BuildingState::Built}, "Tower", Resources{}, 3, 1}));
}

class WorldWithARepeatedCost : public World {
protected:
    // Lists the same cost twice, so that two rows compete for one stack.
    WorldWithARepeatedCost()
        : World({{"BuildingsCost", R"([
        {"BuildingId": "Mill", "Level": 1, "ItemId": "Wood", "Count": 10},
        {"BuildingId": "Mill", "Level": 1, "ItemId": "Wood", "Count": 10}])"}}) {}
};

TEST_F(WorldWithARepeatedCost, OnlyWhatLeftTheStorageIsCredited) {
    game.Fill("bag", {{"Wood", 5, 1}});
    Invest("mill");
    // Each row on its own could claim all 5 wood. Crediting both would record 10 and finish a
    // level that was never paid for.
    EXPECT_EQ(buildings.GetBuilding("Camp", "mill")->ResourceInvests, (Resources{{"Wood", 5}}));
    EXPECT_EQ(buildings.GetBuildingLevel("mill"), 0);
}

} // namespace
