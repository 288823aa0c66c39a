/*
 * Tests buildings and towers in a booted camp. Wood goes into the hero's storage, an investment
 * spends it on a building, and the tests then read the building's level, its visible children, the
 * sounds played and the stored counters. Tables of costs, levels and lockers are provided in
 * SetUp, before a test boots the camp. Tower tests also put a mob beside the plot to see whether
 * the tower's unit shoots. Reloads check what is restored from the saved state, so objects are
 * looked up by name again rather than kept across one.
 */
#include "app/scene/HeroProvider.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "units/damage/TeamsList.h"
#include "units/items/InventoryManager.h"
#include "units/model/UnitModelController.h"
#include "units/unit/GameUnit.h"
#include "world/buildings/BuildingEntity.h"
#include "world/buildings/BuildingsService.h"
#include "world/buildings/TowerView.h"
#include "world/location/CampFixture.h"

namespace {

// With prices of its own, so that the economy can be tuned freely.
class BuildingsTest : public CampFixture {
protected:
    // The base set-up has to come first and the tables before BootAndListen, which each test calls
    // itself. The Sawmill reaches level 2 by 50 experience and has no price for it, while the
    // tower has a price of 25 wood and no experience to gather.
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

    // Inserts through the shared logic, straight into the storage's last slot, whose index is the
    // capacity less one.
    static void GiveWood(int count) {
        const InventoryManager& bag = *Resolve<InventoryManager>();
        SharedLogicCommand::StorageModule::Insert("Wood", count, 1, bag.StorageId(),
                                                  bag.StorageCapacity() - 1);
    }

    // Pays through the service by the building's id, with no hero involved. The tower tests call
    // InvestResources on the entity instead.
    static void Invest(const BuildingEntity& building, int wood) {
        GiveWood(wood);
        Resolve<BuildingsService>()->InvestResourcesInBuilding(building.GuidId());
    }

    static BuildingEntity& Plot() { return Named<BuildingEntity>("NorthArcherTower"); }
    static Qel::Unit* TowerUnit() { return Named<TowerView>("NorthArcherTower").TowerUnit(); }

    // Whether a mob that stands idle near the plot gets wounded.
    bool ShootsAtAMob() {
        // The mob stands 5 units to the side of the plot, belongs to the team NightMobs and gets
        // no AI controller here.
        Qel::Unit& mob = *Qel::Unit::Create(Resources::Load<Qel::Unit>("Entities/Units/Creature"),
                                            Resolve<Definitions>()->UnitDefDict.At("Brute"),
                                            Resources::Load<UnitModelController>("Models/Units/Brute"),
                                            Resolve<TeamsList>()->Find("NightMobs"),
                                            Plot().WorldPosition() + Axis::Right * 5.0f, NoRotation);
        mob.SetLevel(1);
        // Read after the level is set, so that a change of health by the level isn't taken for a
        // wound.
        const float health = mob.health().Value();
        const bool wounded = RunUntil([&] { return mob.health().Value() < health; }, 5);
        // Removed whether or not it was hit, so that the next call starts without a leftover
        // target.
        DestroyImmediately(mob.Object());
        return wounded;
    }
};

TEST_F(BuildingsTest, RisesOnceItsCostIsCoveredAndUnlocksTheNext) {
    BootAndListen();
    BuildingEntity& sawmill = Named<BuildingEntity>("Sawmill");
    const BuildingEntity& market = Named<BuildingEntity>("Market");
    EXPECT_FALSE(market.CanReceive());

    // The price is 10: 4 wood leaves the building unbuilt but remembered as a partial payment, and
    // the later 6 completes it.
    Invest(sawmill, 4);
    RunSeconds(0.5);
    EXPECT_THAT(sawmill.ResourceInvests(), testing::ElementsAre(ResourceInvestData{"Wood", 4}));
    EXPECT_TRUE(sawmill.CanReceive());
    EXPECT_FALSE(Shows(sawmill, "Refinery"));

    Invest(sawmill, 6);
    // Checked before a frame has run: the payment is complete, yet the ruin is swapped for the
    // building only within the next half second.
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
    // Exactly the 50 that the table requires, so the threshold itself counts as reached.
    SharedLogicCommand::BuildingsModule::ConsumeExpririence(Named<BuildingEntity>("Sawmill").GuidId(), 50);
    EXPECT_EQ(Named<BuildingEntity>("Sawmill").BuildingLevel(), 2);
    RunSeconds(0.5);
    EXPECT_EQ(TimesPlayed("sound_build"), 2);

    ReloadCamp();
    EXPECT_TRUE(Shows(Named<BuildingEntity>("Sawmill"), "Built"));
    EXPECT_EQ(Named<BuildingEntity>("Sawmill").BuildingLevel(), 2);
    RunSeconds(0.5);
    // The fixture keeps its record across the reload, so an unchanged 2 means that loading played
    // no building sound.
    EXPECT_EQ(TimesPlayed("sound_build"), 2);
    EXPECT_EQ(Preferences::GetInt("Upgrades"), 1);
}

TEST_F(BuildingsTest, ATowerIsBuiltShootsIsUpgradedAndOutlastsAReload) {
    BootAndListen();
    EXPECT_FALSE(TowerUnit());
    GiveWood(25);
    Plot().InvestResources(*FindHero(), {});
    ASSERT_TRUE(RunUntil(TowerUnit));
    // The handle turns false once its unit is destroyed, which is how the wait after the second
    // investment notices that the upgrade has replaced the unit.
    const Ref<Qel::Unit> first = TowerUnit();
    // Copied now, because the unit is gone by the time the heights are compared.
    const float firstHeight = first->Position().y;
    EXPECT_EQ(first->Level(), 1);
    EXPECT_TRUE(ShootsAtAMob());

    Plot().InvestResources(*FindHero(), {});
    ASSERT_TRUE(RunUntil([&] { return !first; }));
    EXPECT_EQ(TowerUnit()->Level(), 2);
    EXPECT_GT(TowerUnit()->Position().y, firstHeight);
    EXPECT_EQ(TimesPlayed("sound_build"), 2);

    ReloadCamp();
    ASSERT_TRUE(TowerUnit());
    EXPECT_EQ(TowerUnit()->Level(), 2);
    EXPECT_TRUE(ShootsAtAMob());
}

TEST_F(BuildingsTest, ASwappedTowerLoadsAsItsNewKindOrElseAsTheDefault) {
    BootAndListen();
    Plot().BuildForce();
    // Each pair is the definition swapped in and the unit expected from it. The Lighthouse has no
    // model of its own, so the default ArcherTower stands in and the log says so.
    for (const auto& [defId, unitId] :
         {std::pair{"IceTower", "IceTower"}, {"FireTower", "FireTower"}, {"Lighthouse", "ArcherTower"}}) {
        SCOPED_TRACE(defId);
        SharedLogicCommand::BuildingsModule::ChangeBuildingDef(Plot().GuidId(), defId);
        // The unit is checked after a reload, so it is the one made from the saved definition.
        // Plot() is called afresh each time, since the reload replaces the scene's objects.
        ReloadCamp();
        ASSERT_TRUE(TowerUnit());
        EXPECT_EQ(TowerUnit()->Id(), unitId);
        EXPECT_TRUE(ShootsAtAMob());
    }
    EXPECT_TRUE(log.Contains("Spawn default tower, because model is null for: Lighthouse"));
}

TEST_F(BuildingsTest, ATowerWhoseUnitIsUnknownStandsUnmanned) {
    // Provided before the boot, as the camp would otherwise load the shipped models. Only the
    // default is left, and its unit has no definition.
    Provide("Configs/TowerViewData", R"({"DefaultModel": {"UnitDefId": "Nobody"}})");
    BootAndListen();
    Plot().BuildForce();
    RunSeconds(0.5);
    EXPECT_TRUE(Shows(Plot(), "Built"));
    EXPECT_FALSE(TowerUnit());
    // Exactly one error is expected: the building itself still rises, and only its unit is left
    // out.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Nobody")));
}

} // namespace
