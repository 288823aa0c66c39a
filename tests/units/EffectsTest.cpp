/*
 * Flies projectiles at units and points in a test arena, then checks who is hurt, where the flight
 * ends and which effects remain. The fixture provides a fireball that refers to a short-lived
 * burst, and its helpers launch one from the archer and wait for it to land. The other cases cover
 * effects carried by units, timed removal under a changed time scale, and small motion components.
 * Time is simulated, so lifetimes are checked just before and just after they run out.
 */
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "support/game/ArenaTest.h"
#include "units/effects/Projectile.h"
#include "units/effects/SpecialEffect.h"
#include "units/effects/ThrowItemAnimation.h"
#include "units/effects/UnitAffectedVisualEffect.h"

namespace {

using Unit = Qel::Unit;

class Projectiles : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        Provide("Burst", R"({"components": {"SpecialEffect": {"DestroyDelay": 1}}})");
        Provide("Fireball", R"({"template": "Entities/Projectiles/Arena", "components": {
            "Projectile": {"ExplosionEffect": "Burst", "UnitAffectedEffect": "Prefabs/IceTowerEffect"}}})");
        archer = &MakeUnit("Archer", players);
    }

    // Starts one unit above the ground and deals 10 damage, so a unit with 100 health that is hit
    // once is left with 90.
    Projectile& Launch(auto&& target, const Projectile::Flight& flight) {
        return Projectile::Create(*archer, *Resources::Load<Projectile>("Fireball"), {0, 1, 0}, target,
                                  {10, Damage::Types::Physical, archer}, flight);
    }

    void Land(const Projectile& projectile) {
        // The assertion marks the test as failed on a timeout but leaves just this helper; the
        // caller goes on.
        ASSERT_TRUE(RunUntil([&] { return projectile.HasExecuted(); }));
    }

    Unit* archer = nullptr;
};

TEST_F(Projectiles, OnlyACollidingOneIsStoppedByWhatIsInItsWay) {
    // Stands half way along the line of fire, so the first shot has to pass through it and the
    // second stops at it, although it is on the archer's side.
    Unit& ally = MakeUnit("Dummy", players, {0, 0, 3});
    Unit& target = MakeUnit("Dummy", monsters, {0, 0, 6});
    std::vector<ISkillTarget*> struck;
    Unit::Events::onHitByProjectile.Subscribe(
        &listener, [&](ISkillTarget& victim, Projectile&) { struck.push_back(&victim); });

    Land(Launch(target, {.collides = false}));
    Land(Launch(target, {.collides = true}));
    EXPECT_THAT(struck, testing::ElementsAre(&target, &ally));
    EXPECT_EQ(ally.health().Value(), 90);
    EXPECT_EQ(target.health().Value(), 90);

    // One burst for each landing, both still within their delay of 1 s.
    EXPECT_EQ(Scene::FindAll<SpecialEffect>().size(), 2u);
    RunSeconds(Projectile::DecayTime + 0.1);
    EXPECT_EQ(Scene::Find<Projectile>(), nullptr);
    EXPECT_EQ(Scene::Find<SpecialEffect>(), nullptr);
}

TEST_F(Projectiles, ABlastWoundsOnlyEnemiesEvenWhenItsOwnerIsGone) {
    Unit& target = MakeUnit("Dummy", monsters, {0, 0, 8});
    // Near and neutral are equally far from the target, so the side they are on decides who is
    // hurt; far is on the enemy side but out of reach.
    Unit& near = MakeUnit("Dummy", monsters, {1.2f, 0, 8});
    Unit& neutral = MakeUnit("Dummy", chickens, {-1.2f, 0, 8});
    Unit& far = MakeUnit("Dummy", monsters, {4, 0, 8});
    // Below the blast's 10 damage, so this unit dies and the kill event can be observed.
    near.health().SetValue(5);
    std::vector<Component*> killers;
    Unit::Events::onKilled.Subscribe(&listener, [&](Unit&, Component* source) { killers.push_back(source); });

    const Projectile& projectile = Launch(target, {.explodes = true});
    // The owner goes while the shot is in the air, so the kill is reported with a null source.
    Destroy(archer->Object());
    Land(projectile);

    // The unit aimed at loses 10 once, not once for the hit and again for the blast.
    EXPECT_EQ(target.health().Value(), 90);
    EXPECT_THAT(killers, testing::ElementsAre(nullptr));
    EXPECT_EQ(neutral.health().Value() + far.health().Value(), 200);
}

TEST_F(Projectiles, ATargetIsFollowedOnlyWithinThePrecisionRadius) {
    Unit& target = MakeUnit("Dummy", monsters, {0, 0, 10});
    const Projectile& projectile = Launch(target, {.precisionRadius = 1});
    target.Object().SetPosition({0.9f, 0, 10});
    // Gives the projectile time to take up the first move, which is within the radius of 1.
    RunFrames(5);
    // This jump of 2.1 is too far to follow. The flight ends at the last accepted place, x = 0.9,
    // and nobody is hurt.
    target.Object().SetPosition({3, 0, 10});
    Land(projectile);

    EXPECT_LT(glm::distance(projectile.Object().Position(), {0.9f, 1, 10}), 0.1f);
    EXPECT_EQ(target.health().Value(), 100);
}

TEST_F(Projectiles, OneWhoseTargetDiesOrVanishesExplodesWhereItIs) {
    for (const bool vanishes : {false, true}) {
        Unit& target = MakeUnit("Dummy", monsters, {0, 0, 10});
        const Projectile& projectile = Launch(target, {});
        RunSeconds(0.3);
        vanishes ? DestroyImmediately(target.Object()) : target.Die();
        RunFrames();
        EXPECT_TRUE(projectile.HasExecuted());
        // At 10 units a second, 0.3 s of flight gives 3; it explodes there instead of carrying on
        // to 10.
        EXPECT_NEAR(projectile.Object().Position().z, 3, 0.01f);
    }
}

TEST_F(Projectiles, AnArcRisesWithItsLengthAndAlwaysArrives) {
    struct Case {
        float Distance, Speed, Rise;
    };
    // With an arc of 2 the extra height grows with distance: none at 4, 0.5 at 7 and 1 at 12. The
    // other two rows are a very fast flight and a very short one, which must neither miss the end
    // nor overshoot it.
    for (const Case each : {Case{4, 10, 0}, {7, 10, 0.5f}, {12, 10, 1}, {12, 97, 1}, {0.15f, 10, 0}}) {
        const Projectile& projectile =
            Launch(glm::vec3(0, 1, each.Distance), {.speed = each.Speed, .arc = 2});
        float peak = 0;
        ASSERT_TRUE(RunUntil([&] {
            peak = std::max(peak, projectile.Object().Position().y);
            return projectile.HasExecuted();
        }));
        EXPECT_NEAR(peak, 1 + each.Rise, 0.02f);
        EXPECT_NEAR(projectile.Object().Position().z, each.Distance, 0.1f);
    }
}

TEST_F(Projectiles, ItsVisualsGrowAtTheStartAndShrinkAtTheEnd) {
    const Projectile& projectile = Launch(glm::vec3(0, 1, 40), {.speed = 60});
    const SceneObject& visuals = *projectile.Object().FindChild("Visuals");
    // Counts add up to frames 1, 20 and 39 after launch. The same scale near both ends shows that
    // growing and shrinking mirror each other.
    for (const auto& [frames, scale] : {std::pair{1, 0.55f}, {19, 1.0f}, {19, 0.55f}}) {
        RunFrames(frames);
        EXPECT_NEAR(visuals.LocalScale().x, scale, 0.001f);
    }
    Land(projectile);
    // The visuals are hidden on landing, while the projectile object itself remains for a while.
    EXPECT_FALSE(visuals.IsActive());
}

using WorldEffects = ArenaTest;

TEST_F(WorldEffects, AUnitCarriesOneEffectAtATimeWhichOutlivesIt) {
    const auto& frost = *Resources::Load<UnitAffectedVisualEffect>("Prefabs/IceTowerEffect");
    Unit& unit = MakeUnit("Dummy", monsters);
    frost.SpawnOn(unit);
    RunSeconds(2.9);
    // A second spawn on an affected unit neither adds an effect nor prolongs the first, which is
    // gone 3.1 s after it began.
    frost.SpawnOn(unit);
    RunSeconds(0.2);
    EXPECT_FALSE(UnitAffectedVisualEffect::IsAffected(unit));
    EXPECT_EQ(Scene::Find<UnitAffectedVisualEffect>(), nullptr);

    frost.SpawnOn(unit);
    DestroyImmediately(Scene::Find<UnitAffectedVisualEffect>()->Object());
    // Removing the effect directly must also free the unit, or the next spawn would be turned
    // away.
    EXPECT_FALSE(UnitAffectedVisualEffect::IsAffected(unit));

    frost.SpawnOn(unit);
    unit.Object().SetPosition({2, 0, 0});
    // Lets the effect move along to x = 2 before the unit goes; it then stays there by itself.
    RunFrames();
    Destroy(unit.Object());
    RunSeconds(1);
    EXPECT_NEAR(Scene::Find<UnitAffectedVisualEffect>()->Object().Position().x, 2, 0.001f);
}

TEST_F(WorldEffects, EffectsWaitOutAPause) {
    const Ref<SceneObject> effect = &Spawn(R"({"components": {"SpecialEffect": {"Autodestoy": true}}})");
    const Ref<SceneObject> timed = &Spawn(R"({"components": {"TimedDestroy": {}}})");
    Time::SetScale(0);
    // At scale 0 these five seconds must not count towards either lifetime, though they are longer
    // than both.
    RunSeconds(5);
    Time::SetScale(1);

    RunSeconds(0.9);
    EXPECT_TRUE(timed);
    RunSeconds(2);
    EXPECT_FALSE(timed);
    EXPECT_TRUE(effect);
    RunSeconds(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(WorldEffects, APickableBobsOnAfterALongFrame) {
    const SceneObject& item =
        Spawn(R"({"position": [0, 1, 0], "components": {"SimplePickableAnimator": {}}})");
    RunSeconds(0.45);
    // One frame of fourfold length steps past the top of the bob. The height is held at 1.1 and
    // the motion turns back towards 0.9.
    Time::SetScale(4);
    RunFrames();
    Time::SetScale(1);
    EXPECT_FLOAT_EQ(item.Position().y, 1.1f);
    EXPECT_TRUE(RunUntil([&] { return item.Position().y < 0.901f; }, 2));
}

TEST_F(WorldEffects, ASpinGoesRightRoundAboutEveryAxis) {
    const SceneObject& wheel = Spawn(R"({"components": {"RotateTransform": {"Speed": [90, 0, 0]}}})");
    RunSeconds(2);
    // At 90 degrees a second, two seconds make half a turn. It passes straight up or down, where
    // angles read back from a rotation become ambiguous.
    EXPECT_NEAR(wheel.Forward().z, -1, 0.01f);
}

TEST_F(WorldEffects, AThrownItemJumpsToItsTargetAndGoes) {
    const SceneObject& target = Spawn(R"({"position": [4, 0, 0]})");
    const Ref<SceneObject> item = &Spawn(R"({"components": {"ThrowItemAnimation": {
        "ItemsFromToAnimationDuration": 1, "ItemScaleFactor": 2, "JumpOffset": 3}}})");
    item->GetComponent<ThrowItemAnimation>()->Animate({2, 0, 0}, target);

    RunSeconds(0.5);
    // Half way between x = 2 and x = 4 the item is at 3, with the full jump of 3 above the line
    // and its scale doubled.
    EXPECT_LT(glm::distance(item->Position(), {3, 3, 0}), 0.1f);
    EXPECT_EQ(item->LocalScale().x, 2);
    RunSeconds(0.6);
    EXPECT_FALSE(item);
}

} // namespace
