#include "backbone/commands/SharedLogicCommand.h"
#include "engine/platform/Preferences.h"
#include "rules/storage/StorageModule.h"
#include "units/items/InventoryManager.h"
#include "world/buildings/BuildingEntity.h"
#include "world/buildings/BuildingsService.h"
#include "world/location/CampFixture.h"

namespace {

// With prices of its own, so that the economy can be tuned freely.
class BuildingsTest : public CampFixture {
protected:
    void SetUp() override {
        CampFixture::SetUp();
        Provide("Definitions/BuildingsCost", R"([
            {"BuildingId": "Sawmill", "Level": 1, "ItemId": "Wood", "Count": 10},
            {"BuildingId": "Market", "Level": 1, "ItemId": "Wood", "Count": 10},
            {"BuildingId": "ArcherTower", "Level": 1, "ItemId": "Wood", "Count": 10},
            {"BuildingId": "ArcherTower", "Level": 2, "ItemId": "Wood", "Count": 25}])");
        Provide("Definitions/BuildingsLeveling", R"([
            {"BuildingId": "Sawmill", "Level": 2, "ExpRequired": 50},
            {"BuildingId": "ArcherTower", "Level": 2}])");
        Provide("Definitions/BuildingsLockers",
                R"([{"BuildingId": "Market", "BuildingLockerId": "Sawmill"}])");
    }

    static void GiveWood(int count) {
        const InventoryManager& bag = *Resolve<InventoryManager>();
        SharedLogicCommand::StorageModule::Insert("Wood", count, 1, bag.StorageId(),
                                                  bag.StorageCapacity() - 1);
    }

    static void Invest(const BuildingEntity& building, int wood) {
        GiveWood(wood);
        Resolve<BuildingsService>()->InvestResourcesInBuilding(building.GuidId());
    }
};

TEST_F(BuildingsTest, RisesOnceItsCostIsCoveredAndUnlocksTheNext) {
    BootAndListen();
    BuildingEntity& sawmill = Named<BuildingEntity>("Sawmill");
    const BuildingEntity& market = Named<BuildingEntity>("Market");
    EXPECT_FALSE(market.CanReceive());

    Invest(sawmill, 4);
    RunSeconds(0.5);
    EXPECT_THAT(sawmill.ResourceInvests(), testing::ElementsAre(ResourceInvestData{"Wood", 4}));
    EXPECT_TRUE(sawmill.CanReceive());
    EXPECT_FALSE(Shows(sawmill, "Refinery"));

    Invest(sawmill, 6);
    EXPECT_TRUE(Shows(sawmill, "Ruin")) << "until the dust has risen";
    RunSeconds(0.5);
    EXPECT_FALSE(Shows(sawmill, "Ruin"));
    EXPECT_TRUE(Shows(sawmill, "Built"));
    EXPECT_TRUE(Shows(sawmill, "Refinery"));
    EXPECT_EQ(TimesPlayed("sound_build"), 1);
    EXPECT_EQ(Preferences::GetInt("Structures"), 1);
    EXPECT_FALSE(sawmill.CanReceive());
    EXPECT_TRUE(market.CanReceive());
}

TEST_F(BuildingsTest, ALevelGainedByExperienceShowsAtOnceAndLoadsInSilence) {
    BootAndListen();
    Named<BuildingEntity>("Sawmill").BuildForce();
    SharedLogicCommand::BuildingsModule::ConsumeExpririence(Named<BuildingEntity>("Sawmill").GuidId(), 50);
    EXPECT_EQ(Named<BuildingEntity>("Sawmill").BuildingLevel(), 2);
    RunSeconds(0.5);
    EXPECT_EQ(TimesPlayed("sound_build"), 2);

    ReloadCamp();
    EXPECT_TRUE(Shows(Named<BuildingEntity>("Sawmill"), "Built"));
    EXPECT_EQ(Named<BuildingEntity>("Sawmill").BuildingLevel(), 2);
    RunSeconds(0.5);
    EXPECT_EQ(TimesPlayed("sound_build"), 2);
    EXPECT_EQ(Preferences::GetInt("Upgrades"), 1);
}

} // namespace
