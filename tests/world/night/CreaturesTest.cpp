/*
 * Tests the minds of single units near the hero and the two ways in which units are spawned. Each
 * test places units at an offset from the hero, lets the game run at a fixed frame length, and
 * watches positions, health, events or the blackboard of a unit's behaviour tree. Moving the hero
 * or a goal in mid-run is the usual way to provoke a change of behaviour. The spawning tests count
 * births through events instead, which they subscribe to before the first unit appears.
 */
#include "app/scene/HeroProvider.h"
#include "engine/resources/Resources.h"
#include "support/game/GameTest.h"
#include "units/effects/SpecialEffect.h"
#include "units/stats/Resource.h"
#include "units/unit/GameUnit.h"
#include "world/ai/AIData.h"
#include "world/ai/AIParameters.h"
#include "world/ai/UnitAIController.h"
#include "world/ai/UnitAIEvents.h"
#include "world/spawning/UnitsSpawner.h"

using testing::ElementsAre;

namespace {

struct CreaturesTest : GameTest, Tracked {
    // Emptied in the constructor, ahead of SetUp, because SetUp already boots the camp. With no
    // waves listed, night mobs can't disturb the counts.
    CreaturesTest() { Provide("Definitions/TDWaves", "[]"); }

    void SetUp() override {
        GameTest::SetUp();
        // Set before the boot, so that the camp runs at 30 frames a second from its start.
        clock->SetFrameSeconds(1.0 / 30);
        BootCamp();
    }

    // The offset is added to the hero's position at the moment of the call, so moving the hero
    // later doesn't move the unit.
    static Ref<Qel::Unit> Create(const char* id, const char* team, const std::string& mind,
                                 glm::vec3 offset) {
        return Resolve<UnitsCreationService>()->CreateUnit(
            id, Resolve<ITeamsProvider>()->GetTeamWithName(team), 1,
            Resources::Load<UnitAIController>("AI/UnitsAI/" + mind), Hero().Position() + offset, NoRotation);
    }

    template <typename Record>
    static Record& Mind(const Ref<Qel::Unit>& unit) {
        // Returns the record inside the blackboard itself and not a copy: writes reach the
        // behaviour tree, and a kept reference shows its later changes.
        return unit->Object().GetComponentInChildren<UnitAIController>()->Tree()->Blackboard.Get<Record>();
    }

    static float DistanceToHero(const Ref<Qel::Unit>& unit) {
        return glm::distance(unit->Position(), Hero().Position());
    }
    static bool IsWounded(const Qel::Unit& unit) {
        return unit.health().Value() < unit.health().valueMax().Total();
    }
};

TEST_F(CreaturesTest, AWolfHuntsTheHeroAndGivesUpOnceHeIsGone) {
    std::string events;
    UnitAIEvents::OnUnitFindTarget.Subscribe(this, [&] { events += "found "; });
    UnitAIEvents::OnUnitLostTarget.Subscribe(this, [&] { events += "lost"; });
    Create("Wolf", "Wolves", "WolfAI", {0, 0, -6});
    EXPECT_TRUE(RunUntil([] { return IsWounded(Hero()); }, 6));

    // Puts the hero out of the wolf's reach. He is made invulnerable so that his death can't be
    // what ends the hunt.
    Hero().Object().SetPosition({0, 0, 22});
    Hero().isInvulnerable = true;
    RunSeconds(4);
    // The exact text also rules out repeats: a second find after the loss would lengthen it.
    EXPECT_EQ(events, "found lost");
}

TEST_F(CreaturesTest, AnArcherBacksOffBeforeHeShoots) {
    const Ref<Qel::Unit> archer = Create("GoblinArcher", "Goblins", "ArcherAI", {0, 0, -1.5f});
    // Both must hold in the same frame. The archer starts 1.5 units away, so he has to have
    // doubled that distance by the time the hero is seen wounded.
    EXPECT_TRUE(RunUntil([&] { return DistanceToHero(archer) > 3 && IsWounded(Hero()); }, 8));
}

TEST_F(CreaturesTest, AnAllyFightsForTheHeroAndCatchesUpByTeleport) {
    const Ref<Qel::Unit> ally = Create("Knight", "PlayerUnit", "AllyAI", {2, 0, 0});
    const Ref<Qel::Unit> wolf = Create("Wolf", "Wolves", "None", {0, 0, -6});
    EXPECT_TRUE(RunUntil([&] { return wolf->IsDead(); }, 15));

    Hero().Object().SetPosition({3, 0, 20});
    // Half a second is meant to be too short for the walk, and the effect found on the ally below
    // is the trace of the teleport.
    RunSeconds(0.5);
    EXPECT_LT(DistanceToHero(ally), 3);
    EXPECT_TRUE(ally->Object().GetComponentInChildren<SpecialEffect>());
}

TEST_F(CreaturesTest, TheNearestEnemyIsChosenAndADeadOneGivenUp) {
    // The ally stands at z -3, so this wolf is 6 units from him and the next one about 4.1. The
    // farther one is created first, so that taking the first in the list would fail the test.
    const Ref<Qel::Unit> far = Create("Wolf", "Wolves", "None", {0, 0, -9});
    const Ref<Qel::Unit> near = Create("Wolf", "Wolves", "None", {4, 0, -4});
    const Ref<Qel::Unit> ally = Create("Knight", "PlayerUnit", "AllyAI", {0, 0, -3});
    // A reference into the blackboard, so the waits below see the target change without fetching
    // it again.
    const Ref<ISkillTarget>& target = Mind<TargetData>(ally).Target;
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(target); }, 2));
    EXPECT_EQ(target.Get(), near.Get());
    near->Die();
    EXPECT_TRUE(RunUntil([&] { return target.Get() == far.Get(); }, 2));
}

TEST_F(CreaturesTest, AUnitWhoseGoalLeavesTheMeshStops) {
    const Ref<Qel::Unit> worker = Create("Farmer", "Villagers", "WorkerAI", {0, 0, -3});
    SceneObject& goal = Spawn(R"({"position": [0, 0, -22]})");
    // The mind holds the object and not its position, so moving the goal later redirects the
    // worker.
    Mind<PointDestinationParameters>(worker).Point = &goal;
    const glm::vec3 start = worker->Position();
    // Makes sure that he was walking, or standing still later would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return glm::distance(worker->Position(), start) > 1; }, 4));

    goal.SetPosition({0, 0, -500});
    // Two seconds to come to rest, then two more in which he may drift less than 0.05.
    RunSeconds(2);
    const glm::vec3 halt = worker->Position();
    RunSeconds(2);
    EXPECT_LT(glm::distance(worker->Position(), halt), 0.05f);
    // An unreachable goal also ends as reached, so the flag alone doesn't mean that the unit
    // stands at its goal.
    EXPECT_TRUE(Mind<BlackboardMovementData>(worker).DestinationReached);
}

TEST_F(CreaturesTest, AMissingSkillIsReportedOnceAndItsTaskFails) {
    // A chicken with the mind of an ice tower has no skill for the attack which that mind wants to
    // make.
    const Ref<Qel::Unit> chicken = Create("Chicken", "Chickens", "IceTowerAI", {0, 0, -3});
    RunSeconds(4);
    EXPECT_FALSE(chicken->IsCasting());
    // Four seconds are 120 frames, and still the message may appear only once.
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("lacks the ice attack")).Times(1));
}

TEST_F(CreaturesTest, FarFromTheHeroNobodyThinks) {
    const Ref<Qel::Unit> wolf = Create("Wolf", "Wolves", "WolfAI", {0, 0, 45});
    const glm::vec3 home = wolf->Position();
    RunSeconds(10);
    // Ten seconds without a step, apart from a tolerance of 0.1. Bringing the hero closer then
    // wakes the same wolf.
    EXPECT_LT(glm::distance(wolf->Position(), home), 0.1f);

    Hero().Object().SetPosition({3, 0, 20});
    EXPECT_TRUE(RunUntil([&] { return glm::distance(wolf->Position(), home) > 0.5f; }, 20));
}

TEST_F(CreaturesTest, AnEntryRespawnsItsUnitOnlyOutOfSight) {
    std::vector<Ref<Qel::Unit>> born;
    // Subscribed before the entry is spawned, so that its first unit is counted as well.
    Qel::Unit::onRegistred.Subscribe(this, [&](Qel::Unit& unit) { born.emplace_back(&unit); });
    Spawn(
        R"({"position": [0, 0, -12], "components": {"UnitSceneEntry": {"id": "Chicken", "_respawnIfDie": true, "_respawnDelay": 1}}})");
    RunFrames();
    born.at(0)->Die();
    // Far longer than the respawn delay of 1 second, so it is the hero's nearness that holds the
    // second birth back.
    RunSeconds(Qel::Unit::DecayTime + 8);
    EXPECT_EQ(born.size(), 1u);

    // Now 24 units from the entry, and the second chicken follows without another death.
    Hero().Object().SetPosition({0, 0, 12});
    RunSeconds(5.5);
    EXPECT_EQ(born.size(), 2u);
}

TEST_F(CreaturesTest, ASpawnerKeepsItsPausesAndRefusesWhileBusy) {
    // One description serves both modes: the queue gives two chickens and a wolf with a second
    // between units, while the weighted list is used only after the switch to Random.
    UnitsSpawner& spawner =
        *Spawn(R"({"name": "Den", "position": [0, 0, -12], "components": {"UnitsSpawner": {
        "QueueUnitSpawnParams": [{"UnitSpawnParams": {"UnitId": "Chicken"}, "Count": 2}, {"UnitSpawnParams": {"UnitId": "Wolf"}, "Count": 1}],
        "UnitWeightSpawnParams": [{"UnitSpawnParams": {"UnitId": "Wolf"}}, {"UnitSpawnParams": {"UnitId": "Spider"}, "Weight": 1}],
        "ConstantUnitsCount": 2, "spawnDelayBetweenUnitsType": "BetweenUnitsConstant", "ConstantSpawnDelay": 1}}})")
             .GetComponent<UnitsSpawner>();
    std::vector<std::string> ids;
    spawner.OnUnitSpawn.Subscribe(this, [&](const Qel::Unit& unit) {
        // Busy must already hold while a listener is told of a unit, even in the mode without
        // pauses.
        ids.push_back(unit.Id());
        EXPECT_TRUE(spawner.IsBusy());
    });

    spawner.Spawn();
    RunSeconds(2.5);
    // At 2.5 seconds the queue of three is still under way, so this call is refused with an error
    // and adds no units. By 3.1 seconds the spawner is free again.
    spawner.Spawn();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Spawner Den cant spawn because it is busy!"));
    RunSeconds(0.6);

    spawner.SpawnType = SpawnType::Random;
    spawner.spawnDelayBetweenUnitsType = SpawnDelayBetweenUnitsType::None;
    // Without pauses both units come within the call, so the spawner is free as soon as it
    // returns. The wolf has no weight here, hence two spiders.
    spawner.Spawn();
    EXPECT_FALSE(spawner.IsBusy());
    EXPECT_THAT(ids, ElementsAre("Chicken", "Chicken", "Wolf", "Spider", "Spider"));
}

} // namespace
