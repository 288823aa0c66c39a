/*
 * Boots the camp and plays its creatures against the hero, who is moved by setting his position. A
 * test picks living units by id, puts the hero near one and waits for what it does, such as
 * casting, wounding him or staying dead while he is about. The last test makes its own mob and
 * path instead.
 */
#include "app/scene/HeroProvider.h"
#include "engine/navigation/Navigation.h"
#include "engine/resources/Resources.h"
#include "support/game/GameTest.h"
#include "units/stats/Resource.h"
#include "units/unit/GameUnit.h"
#include "world/ai/controllers/AIControllers.h"
#include "world/spawning/UnitSceneEntry.h"

namespace {

class CampCreaturesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootCamp();
        RunFrames(3);
    }

    static Game::Unit& Hero() { return *FindHero(); }

    static std::vector<Qel::Unit*> Living(std::string_view id) {
        std::vector<Qel::Unit*> units;
        for (Qel::Unit* unit : Qel::Unit::Instances()) {
            // Life is checked as well as the id, so that a count of these drops when a unit dies.
            if (unit->Id() == id && unit->IsAlive())
                units.push_back(unit);
        }
        return units;
    }

    // Only creatures near the hero think.
    static void Visit(const Qel::Unit& unit, float distance) {
        // The hero lands on the z axis through the unit, at the unit's own x and height.
        Hero().Object().SetPosition(unit.Position() - glm::vec3(0, 0, distance));
    }
};

TEST_F(CampCreaturesTest, EveryCreatureStartsOnWalkableGround) {
    for (const UnitSceneEntry* entry : Scene::FindAll<UnitSceneEntry>())
        EXPECT_TRUE(Navigation::NearestPoint(entry->Object().Position(), 0.4f)) << entry->Object().Name();
}

TEST_F(CampCreaturesTest, VillagersWorkWhereTheyStand) {
    for (const char* id : {"Woodcutter", "Miner", "Farmer"}) {
        const Qel::Unit& villager = *Living(id).at(0);
        // Taken before the hero comes, so that a walk during the wait for the cast counts too.
        const glm::vec3 place = villager.Position();
        Visit(villager, 5);
        EXPECT_TRUE(RunUntil([&] { return villager.IsCasting(); })) << id;
        RunSeconds(10);
        EXPECT_LT(glm::distance(villager.Position(), place), 0.5f) << id;
    }
}

TEST_F(CampCreaturesTest, EveryWildKindWoundsAHeroWhoComesNear) {
    for (const char* id : {"Wolf", "Spider", "Goblin", "GoblinArcher", "Skeleton", "SkeletonArcher"}) {
        const Qel::Unit* hunter = Living(id).at(0);
        // The loop goes over a copy, so a death that alters the list of instances cannot upset it.
        // The team mates have to die, or one of them might deal the wound instead of the hunter.
        for (Qel::Unit* other : std::vector(Qel::Unit::Instances().begin(), Qel::Unit::Instances().end())) {
            if (other != hunter && other->Team() == hunter->Team())
                other->Die();
        }
        Visit(*hunter, 5);
        const float health = Hero().health().Value();
        EXPECT_TRUE(RunUntil([&] { return Hero().health().Value() < health; })) << id;
        // The next kind needs the slain team mates back, and its hunter is looked up afresh in the
        // reloaded camp.
        ReloadCamp();
        RunFrames(3);
    }
}

TEST_F(CampCreaturesTest, ASlainCreatureReturnsOnlyOnceTheHeroHasLeft) {
    const size_t flock = Living("Chicken").size();
    Qel::Unit& chicken = *Living("Chicken").at(0);
    Visit(chicken, 6);
    chicken.Die();
    // Time alone must not bring the chicken back while the hero stays 6 away; below, moving him is
    // the only change.
    RunSeconds(70);
    EXPECT_EQ(Living("Chicken").size(), flock - 1);

    Hero().Object().SetPosition({0, 0, -5});
    EXPECT_TRUE(RunUntil([&] { return Living("Chicken").size() == flock; }));
}

TEST_F(CampCreaturesTest, ALoneMobPassesEveryPathPointInOrderAndRoundsAWall) {
    const glm::vec3 cottage(-6.8f, 0, -28);
    // The cottage lies on the straight line from the first route point, at z -23.5, to the second,
    // at z -33. With no walkable ground within 1 of it, the mob has to find a way round on that
    // leg.
    ASSERT_FALSE(Navigation::NearestPoint(cottage, 1));
    const std::vector<glm::vec3> route{{-6.8f, 0, -23.5f}, {-6.8f, 0, -33}, {0, 0, -42}, {-8, 0, -42}};

    const Qel::Unit* mob = Resolve<UnitsCreationService>()->CreateUnit(
        "Runner", Resolve<ITeamsProvider>()->GetTeamWithName("NightMobs"), 1,
        Resources::Load<UnitAIController>("AI/UnitsAI/NightMobAI"), {1, 0, -22}, NoRotation, {});
    // A reference, so that the points added below reach the controller's own parameters.
    auto& path = mob->Object().GetComponentInChildren<TD_AIController>()->PathPointsDestinationParameters;
    for (const glm::vec3 point : route) {
        path.PathPoints.emplace_back(&Spawn("{}"));
        path.PathPoints.back()->SetPosition(point);
    }

    for (const glm::vec3 point : route) {
        // The mob halts at the last point by another distance than it uses to pass the others. As
        // each point is awaited only after the one before, leaving one out fails the test.
        const float reach = point == route.back() ? path.StopDistance : path.PathPointReachDistance;
        ASSERT_TRUE(RunUntil([&] { return glm::distance(mob->Position(), point) < reach + 0.2f; }))
            << point.z;
    }
    EXPECT_TRUE(RunUntil([&] { return path.PathPassed; }, 2));
}

} // namespace
