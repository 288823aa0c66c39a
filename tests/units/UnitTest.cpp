/*
 * Checks how a unit's attacks, stats, resources, modifiers, wounds and movement behave as
 * simulated time passes. Make and Buff build modifiers and Blow builds a plain hit; the tests hand
 * these to units of the arena, run the clock and compare totals or announced events with
 * worked-out numbers. The suite names are aliases of one fixture, so the groups differ in name
 * only. Many expected values rest on the same units: a Dummy with 100 health that regains nothing,
 * and a Veteran with 200 that regains 10 a second.
 */
#include "app/resources/DesignContainer.h"
#include "core/di/ContainerHolder.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "support/game/ArenaTest.h"
#include "units/effects/SpecialEffect.h"
#include "units/model/UnitModelController.h"
#include "units/stats/GameStats.h"
#include "units/stats/Modifier.h"
#include "units/unit/Attack.h"
#include "units/unit/UnitMovementController.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Unit = Qel::Unit;
using enum ValueBehaviors;

// Carries no point of impact and no push, so the unit stays where it is. Without a source there is
// no attacker to name or to reward.
Damage Blow(float value, Component* source = nullptr) {
    return {value, Damage::Types::Physical, source};
}

// Passes the extra arguments on to the constructor of Kind, then sets the two fields that the
// modifiers here share. The caller gets the base type and can still change fields such as sumsUp
// or visualsId before adding it.
template <typename Kind, typename... Args>
std::shared_ptr<Unit::Modifier> Make(float value, ValueBehaviors behavior, Args&&... args) {
    auto modifier = std::make_shared<Kind>(std::forward<Args>(args)...);
    modifier->value = value;
    modifier->valueBehavior = behavior;
    return modifier;
}

// Leaves sumsUp untouched, so several buffs on one property do not add up unless the caller sets
// it.
std::shared_ptr<Unit::Modifier> Buff(const Unit::Property& property, float value,
                                     ValueBehaviors behavior = Abs) {
    return Make<Unit::PropertyModifier>(value, behavior, property);
}

using UnitLife = ArenaTest;
using UnitStats = ArenaTest;
using UnitWounds = ArenaTest;
using UnitMovement = ArenaTest;

TEST_F(UnitLife, ACorpseDecaysInTimeThatIsScaledTwice) {
    // A Ref turns false once its unit has been destroyed, so it can be asked safely after the
    // corpse is gone, where a plain reference could not.
    const Ref<Unit> mortal = &MakeUnit("Dummy", monsters);
    Unit& relic = MakeUnit("Dummy", monsters, {5, 0, 0}, {.Unit = R"({"DoesDecay": false})"});
    int unregistered = 0;
    const Tracked counter;
    Unit::onUnregistred.Subscribe(&counter, [&] { ++unregistered; });

    mortal->Die();
    relic.Die();
    EXPECT_FALSE(mortal->HitBox()->IsEnabled());
    // At a scale of 0.5 applied twice, a corpse ages by a quarter of a second each second. It goes
    // between 19.9 and 20.1 seconds, which is 5 seconds of its own time; scaled once, it would be
    // gone after 10.
    Time::SetScale(0.5f);
    RunSeconds(19.9);
    EXPECT_TRUE(mortal);
    RunSeconds(0.2);

    EXPECT_FALSE(mortal);
    EXPECT_EQ(unregistered, 1);
    EXPECT_THAT(Unit::Instances(), ElementsAre(&relic));
}

TEST_F(UnitLife, AMissingTemplateMakesNoUnit) {
    const Unit* base = Resources::Load<Unit>("Entities/Units/Arena");
    // The null stands in the place of the model. Creation has to stop with one error and leave no
    // half-made unit in the scene.
    EXPECT_EQ(Unit::Create(base, definitions->UnitDefs[0], nullptr, players, {}, NoRotation), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("model is missing")));
    EXPECT_EQ(Scene::Find<Unit>(), nullptr);
}

TEST_F(UnitLife, ARangedAttackIsMainUntilItIsRemoved) {
    Unit& archer = MakeUnit("Archer", players);
    EXPECT_EQ(archer.MainAttack()->ToString(), "Shot");

    const AttackDef& slash = definitions->MeleeAttackDefs[0];
    EXPECT_TRUE(archer.AddAttack(slash));
    // An attack that the unit already has is refused, and switching to an unknown name keeps the
    // present one.
    EXPECT_FALSE(archer.AddAttack(slash));
    archer.SwitchAttack("Unknown");
    EXPECT_EQ(archer.MainAttack()->ToString(), "Shot");

    archer.SwitchAttack("Slash");
    // Removing the main attack makes another one main. That is Punch here, although Shot is still
    // there, and only when the last is gone does MainAttack give null.
    archer.RemoveAttack("Slash");
    EXPECT_EQ(archer.MainAttack()->ToString(), "Punch");
    archer.RemoveAttack("Punch");
    archer.RemoveAttack("Shot");
    EXPECT_EQ(archer.MainAttack(), nullptr);
}

TEST_F(UnitStats, FollowFromAttributesAndKeepTheFillOfHealth) {
    Game::Unit& unit = MakeUnit("Veteran", players);
    EXPECT_EQ(unit.health().Value(), 200);
    EXPECT_EQ(unit.defence().GetTotalFormatted(), "5");
    EXPECT_EQ(unit.attackPower().Total(), 16);
    EXPECT_EQ(unit.crit().GetTotalFormatted(), "8.0%");
    EXPECT_EQ(unit.attackSpeed().GetTotalFormatted(), "110.0%");
    EXPECT_EQ(unit.supply()->ValuePct(), 0);

    // Fills 50 of 200, a quarter, which must survive each change of the maximum below.
    unit.health().SetValue(50);
    // One more vitality raises the maximum by 10 to 210 and the defence by 0.5. A quarter of 210
    // is 52.5.
    unit.SetAttributeInherent(UnitAttributes::Vitality, 1);
    EXPECT_EQ(unit.health().Value(), 52.5f);
    EXPECT_EQ(unit.defence().GetTotalFormatted(), "5.5");

    unit.SetLevel(3);
    EXPECT_EQ(unit.health().valueMax().Total(), 250);
    EXPECT_EQ(unit.health().Value(), 62.5f);
    // Levels below 1 are raised to 1.
    unit.SetLevel(-3);
    EXPECT_EQ(unit.Level(), 1);
}

TEST_F(UnitStats, OnlyStackingModifiersAddUp) {
    struct Case {
        std::vector<float> Stacking, Single;
        float Sum;
    };
    Game::Unit& unit = MakeUnit("Dummy", players);
    // Gains and losses are reckoned apart, and on each side the larger of the stacking sum and the
    // strongest single value counts. So 3, 5 and -2 as singles give 5 - 2 = 3, and stacking 2 and
    // -5 beside a single -4 give 2 - 5 = -3.
    for (const Case& each :
         {Case{{}, {3, 5, -2}, 3}, {{3, 5}, {6}, 8}, {{-1, -1}, {-3}, -3}, {{2, -5}, {-4}, -3}}) {
        unit.RemoveAllModifiers();
        for (const float value : each.Single)
            unit.AddModifier(Buff(unit.defence(), value));
        for (const float value : each.Stacking) {
            const auto modifier = Buff(unit.defence(), value);
            modifier->sumsUp = true;
            unit.AddModifier(modifier);
        }
        EXPECT_EQ(unit.defence().Total(), each.Sum);
        EXPECT_EQ(unit.attackPower().Total(), 0);
    }
}

TEST_F(UnitStats, APercentageIsOfTheBasicValueHoweverOftenItIsRecached) {
    Game::Unit& unit = MakeUnit("Veteran", players);
    // Half of the basic 10 is added, which gives 15, and the maximum of health follows to 250. The
    // two modifiers added next make the stats be worked out again, and must not apply the half to
    // 15.
    const auto modifier = unit.AddModifier(Buff(unit.vitality(), 0.5f, Pct));
    unit.AddModifier(Buff(unit.crit(), 0.05f, Pct));
    unit.AddModifier(Buff(unit.moveSpeed(), -99));
    EXPECT_EQ(unit.vitality().Total(), 15);
    EXPECT_EQ(unit.health().Value(), 250);
    // On a stat that is itself a fraction, a percentage adds points: 0.08 and 0.05 make 0.13, not
    // 0.084.
    EXPECT_FLOAT_EQ(unit.crit().Total(), 0.13f);
    // However large the loss, a speed of 0.1 remains.
    EXPECT_EQ(unit.moveSpeed().Total(), 0.1f);

    unit.RemoveModifier(modifier);
    EXPECT_EQ(unit.health().Value(), 200);
}

TEST_F(UnitStats, AResourceThatHadNoRoomStartsFull) {
    Game::Unit& unit = MakeUnit("Dummy", players);
    Unit::Resource& mana = *unit.supply();
    // The Dummy's supply has a maximum of 0, so there is no fill to keep when the maximum grows.
    // It starts full at 30, while health is left alone.
    unit.AddModifier(Make<Unit::ResourceModifier>(30, Abs, mana, mana.valueMax()));
    EXPECT_EQ(mana.Value(), 30);
    EXPECT_EQ(unit.health().Value(), 100);
}

TEST_F(UnitStats, RegenerationWaitsAfterTheLastWound) {
    Unit::Resource& health = MakeUnit("Veteran", players).health();
    health.SetValue(150);
    RunSeconds(1.5);
    // The second wound starts the wait of 2 seconds anew. Counted from the first one, regeneration
    // would already have begun within the next 1.9 seconds.
    health.SetValue(100);
    RunSeconds(1.9);
    EXPECT_EQ(health.Value(), 100);
    // Now 3 seconds have passed since the last wound, so one second of regeneration has brought
    // 10.
    RunSeconds(1.1);
    EXPECT_NEAR(health.Value(), 110, 0.4);
}

// A unit updates none of its resources while all of them are at rest, so each way for one to gain work
// must wake it. The veteran regains 10 a second, 2 seconds after a wound; the dummy regains nothing.
TEST_F(UnitStats, AUnitWhoseResourcesRestWakesForEachChangeOfThem) {
    struct Case {
        std::string_view Way;
        std::string_view Id;
        // The health that the unit settles at before the change.
        std::optional<float> Settled;
        std::function<void(Game::Unit&)> Change;
        double Seconds;
        float Health;
    };
    // Returns a change that adds to the rate at which health regenerates; a negative value drains
    // it.
    const auto rate = [](float value) {
        return [value](Game::Unit& unit) {
            unit.AddModifier(
                Make<Unit::ResourceModifier>(value, Abs, unit.health(), unit.health().regenRate()));
        };
    };
    // A wound waits 2 seconds, and the half second left of 2.5 brings 5. A loss without callback
    // starts no wait, so 0.5 seconds bring the same 5. The drain of 30 is met by the Veteran's own
    // 10, which takes 20 in a second. The Dummy gains 10 on its 50.
    const Case cases[] = {
        {"a wound", "Veteran", {}, [](Game::Unit& unit) { unit.health().SetValue(150); }, 2.5, 155},
        {"a quiet loss",
         "Veteran",
         {},
         [](Game::Unit& unit) { unit.health().SetValueNoCallback(150); },
         0.5,
         155},
        {"a drain", "Veteran", {}, rate(-30), 1, 180},
        {"a regeneration", "Dummy", 50, rate(10), 1, 60},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Way);
        Game::Unit& unit = MakeUnit(each.Id, players);
        if (each.Settled)
            unit.health().SetValue(*each.Settled);
        RunSeconds(0.1);
        // The change must find the health at rest, or it would not show that the unit was woken.
        ASSERT_TRUE(unit.health().IsAtRest());

        each.Change(unit);
        RunSeconds(each.Seconds);
        EXPECT_NEAR(unit.health().Value(), each.Health, 0.4f);
        Destroy(unit.Object());
    }
}

TEST_F(UnitStats, GainsAreAnnouncedAsWholeNumbers) {
    Game::Unit& unit = MakeUnit("Dummy", players);
    Game::Unit& victim = MakeUnit("Dummy", monsters, {5, 0, 0});
    std::vector<float> gains;
    Unit::Events::onGainsResource.Subscribe(
        &listener, [&](Unit&, const Unit::Resource&, float gain) { gains.push_back(gain); });

    // Nothing can be added to full health, so the call gives false and announces no gain.
    EXPECT_FALSE(unit.AddResource<Game::Unit::Health>(5));
    unit.health().SetValue(50);
    for (const float amount : {0.25f, 2.5f, 3.5f})
        unit.AddResource(unit.health(), amount);

    // Gives 7 percent of the maximum of 100 for a hit, not of the damage dealt. The first blow
    // below has no source and rewards nobody; the second names the unit and brings the 7.
    unit.AddModifier(Make<Unit::ResourceModifier>(0.07f, Pct, unit.health(), unit.health().gainRate()));
    RunFrames();
    victim.TakeDamage(Blow(1));
    victim.TakeDamage(Blow(1, &unit));
    // The gain of 0.25 rounds to nothing and is not announced. Halves go to the even number, so
    // 2.5 is told as 2 and 3.5 as 4.
    EXPECT_THAT(gains, ElementsAre(2, 4, 7));
}

TEST_F(UnitStats, APeriodicModifierTicksEachSecondUntilItExpires) {
    Game::Unit& unit = MakeUnit("Dummy", players);
    unit.health().SetValue(10);
    const auto food = unit.AddModifier(Make<Unit::PeriodicRestoration>(0.05f, Pct, unit.health()));
    food->doesExpire = true;
    // Ticks fall at 1, 2 and 3 seconds, each restoring 5 percent of 100. The half second left over
    // brings nothing, so health goes from 10 to 25.
    food->expirationTimer = 3.5f;

    RunSeconds(0.9);
    EXPECT_EQ(unit.health().Value(), 10);
    RunSeconds(5);
    EXPECT_EQ(unit.health().Value(), 25);
    EXPECT_THAT(unit.Modifiers(), IsEmpty());
}

// Float frame times add up to a hair more or less than a second, depending on the rate.
TEST_F(UnitStats, AModifierOfWholeSecondsTicksOnEachOfThemAtAnyFrameRate) {
    // The last list mixes frame lengths, which are used in turn and add up to 0.1 seconds, so
    // whole seconds still fall on the end of a frame.
    const std::vector<double> rates[] = {{1.0 / 30}, {1.0 / 60}, {1.0 / 144}, {0.01, 0.03, 0.025, 0.035}};
    for (const std::vector<double>& frames : rates) {
        SCOPED_TRACE(testing::PrintToString(frames));
        Game::Unit& unit = MakeUnit("Dummy", players);
        unit.health().SetValue(10);
        const auto food = unit.AddModifier(Make<Unit::PeriodicRestoration>(1, Abs, unit.health()));
        food->doesExpire = true;
        food->expirationTimer = 10;

        // The whole seconds at which a frame ended with a tick, and at which the food was gone.
        std::vector<double> ticks;
        double gone = 0;
        double now = 0;
        // Runs 2 seconds past the end of the food, so that a tick too many would be noticed.
        for (size_t frame = 0; now < 12; ++frame) {
            clock->SetFrameSeconds(frames[frame % frames.size()]);
            const float health = unit.health().Value();
            RunFrames();
            // The sum gathers tiny errors, which rounding to a thousandth removes before a time is
            // noted.
            now += clock->FrameSeconds();
            if (unit.health().Value() != health)
                ticks.push_back(std::round(now * 1000) / 1000);
            if (gone == 0 && unit.Modifiers().empty())
                gone = std::round(now * 1000) / 1000;
        }
        EXPECT_THAT(ticks, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
        // The tick at 10 seconds still has to count, although the food expires in the same frame.
        EXPECT_EQ(gone, 10);
        EXPECT_EQ(unit.health().Value(), 20);
        Destroy(unit.Object());
    }
}

TEST_F(UnitStats, ATickThatKillsEndsTheOtherModifiers) {
    Game::Unit& unit = MakeUnit("Dummy", players);
    unit.AddModifier(Make<Unit::PeriodicRestoration>(50, Abs, unit.health()));
    // Takes all of the maximum health at its first tick. The restoration ticks each second as well
    // and must not bring health back above 0 after the death, which the 3 seconds leave time for.
    unit.AddModifier(Make<Unit::PeriodicDamage>(1, Pct, Damage::Types::Magical));
    RunSeconds(3);
    EXPECT_TRUE(unit.IsDead());
    EXPECT_EQ(unit.health().Value(), 0);
}

TEST_F(UnitStats, VisualsLastAsLongAsAnyModifierWantsThem) {
    Provide("Glow", R"({"components": {"SpecialEffect": {}}})");
    Provide("Design",
            R"({"modifiersVisuals": [{"Id": "Curse", "EffectTemplate": "Glow", "EffectPoint0": "Chest",
        "EffectPoint1": "Head", "EffectPoint2": "Origin", "ApplyColor": true, "Color": "#ff0000"}]})");
    // The modifiers' visuals are looked up by id in this container, so it is registered before a
    // modifier asks for them.
    ContainerHolder::Container().RegisterInstance<DesignContainer>(
        Resources::LoadAsset<DesignContainer>("Design"));
    Game::Unit& unit = MakeUnit("Dummy", players);
    const auto curse = [&](std::string id) {
        const auto modifier = Buff(unit.defence(), 1);
        modifier->visualsId = std::move(id);
        return unit.AddModifier(modifier);
    };
    // Lets a frame pass before counting, so that the count shows the state after the last change
    // has been carried out.
    const auto effectCount = [&] {
        RunFrames();
        return unit.Object().GetComponentsInChildren<SpecialEffect>().size();
    };

    const auto first = curse("Curse");
    const auto second = curse("Curse");
    unit.RemoveModifier(first);
    // Three points are asked for, but only the chest and the origin exist, hence 2. Both curses
    // share one set of effects, and the first one's removal must not take it from the second.
    EXPECT_EQ(effectCount(), 2u) << "the model has no head";
    unit.RemoveModifier(second);
    EXPECT_EQ(effectCount(), 0u);

    curse("Unknown");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Unknown")));
    // An unknown id costs the modifier its visuals only; its bonus still counts.
    EXPECT_EQ(unit.defence().Total(), 1);
}

TEST_F(UnitWounds, ArmourLeavesAtLeastOneAndNeverAddsToAHit) {
    Game::Unit& unit = MakeUnit("Dummy", players);
    // Each row holds defence, hit and health lost. Armour of 12 turns 30 into 18, and 10 into the
    // least loss of 1. A hit of 0.5 is raised to 1 as well, and armour of -5 leaves 10 as it is.
    for (const auto [defence, hit, lost] :
         {std::array{12.f, 30.f, 18.f}, {12, 10, 1}, {0, 0.5f, 1}, {-5, 10, 10}}) {
        unit.RemoveAllModifiers();
        unit.AddModifier(Buff(unit.defence(), defence));
        // Read again for each row, because the unit keeps its wounds from one row to the next.
        const float before = unit.health().Value();
        EXPECT_EQ(unit.TakeDamage(Blow(hit)).damage.value, lost);
        EXPECT_EQ(unit.health().Value(), before - lost);
    }
}

TEST_F(UnitWounds, AKillIsAnnouncedOnceAndAStoppedHitNever) {
    Game::Unit& killer = MakeUnit("Knight", players);
    Game::Unit& unit = MakeUnit("Dummy", monsters, {3, 0, 0});
    std::vector<std::string> heard;
    Unit::Events::onDies.Subscribe(&listener, [&] { heard.push_back("dies"); });
    Unit::Events::onKilled.Subscribe(
        &listener, [&](Unit&, Component* by) { heard.push_back("by " + by->Object().Name()); });
    Unit::Events::onTakesDamage.Subscribe(&listener, [&] { heard.push_back("damaged"); });

    // With a whole point of evasion the miss is certain, and the blow is large enough that any
    // part of it getting through would kill.
    const auto nimble = unit.AddModifier(Buff(unit.evasion(), 1));
    const Damage::Result miss = unit.TakeDamage(Blow(100000));
    EXPECT_EQ(miss.type, Damage::Result::Types::Miss);
    EXPECT_EQ(miss.damage.value, 0);
    unit.RemoveModifier(nimble);

    unit.isInvulnerable = true;
    EXPECT_EQ(unit.TakeDamage(Blow(100)).type, Damage::Result::Types::Undamageable);
    unit.isInvulnerable = false;

    EXPECT_TRUE(unit.TakeDamage(Blow(100, &killer)).targetDied);
    // A corpse answers like an invulnerable unit, and neither this hit nor the call to Die below
    // may announce anything more.
    EXPECT_EQ(unit.TakeDamage(Blow(100, &killer)).type, Damage::Result::Types::Undamageable);
    unit.Die();
    // The death and the killer are announced before the damage that caused them, so a listener to
    // the damage event already finds the unit dead.
    EXPECT_THAT(heard, ElementsAre("dies", "by Knight", "damaged"));
}

TEST_F(UnitWounds, AHitPushesAwayFromItsPointAlongTheGround) {
    Game::Unit& unit = MakeUnit("Dummy", monsters);
    // The point lies straight above the unit, which leaves no direction along the ground, so even
    // a force of 3000 must not move it.
    unit.TakeDamage({1, {0, 5, 0}, 3000, Damage::Types::Physical, nullptr});
    RunSeconds(1);
    EXPECT_LT(glm::length(unit.Position()), 0.001f);

    // One step to the side gives a direction, towards positive x. The height of 5 is left out, so
    // the unit is not pressed down or lifted.
    unit.TakeDamage({1, {-1, 5, 0}, 3000, Damage::Types::Physical, nullptr});
    RunSeconds(1);
    EXPECT_GT(unit.Position().x, 0.3f);
    EXPECT_NEAR(unit.Position().y, 0, 0.001f);
}

TEST_F(UnitWounds, AttitudesAreOneWay) {
    const SceneObject& root = Spawn(R"({"components": {"Team": {"Attitudes": [
        {"Team": "#", "Attitude": -1}, {"Team": "#Prey", "Attitude": -1}, {"Attitude": 1}]}},
        "children": [{"name": "Prey", "components": {"Team": {}}}]})");
    const Team* hunter = root.GetComponent<Team>();
    const Team* prey = root.Children()[0]->GetComponent<Team>();

    // Each team is asked for its own view: the hunter lists the prey as an enemy, while the prey
    // lists nobody and is neutral. A team counts as its own ally whatever its list says, and no
    // team at all is nobody's ally.
    EXPECT_TRUE(hunter->IsEnemyWith(prey));
    EXPECT_TRUE(prey->IsNeutral(hunter));
    EXPECT_TRUE(hunter->IsAllyWith(hunter));
    EXPECT_FALSE(hunter->IsEnemyWith(hunter));
    EXPECT_FALSE(hunter->IsAllyWith(nullptr));
    EXPECT_FALSE(Team::IsAllyWith(nullptr, nullptr));
}

TEST_F(UnitMovement, TurnsRunsBrakesBeforeReversingAndGlidesToAStop) {
    Game::Unit& unit = MakeUnit("Dummy", players);
    UnitMovementController& legs = *unit.MovementController();
    legs.desiredMode = UnitMovementController::Modes::Run;
    legs.desiredDirection2D = {1, 0};

    // The unit turns by 9 degrees a frame, which makes 45 after 5 frames. It starts facing along
    // z, where the angle is 0, and positive x lies at 90.
    RunFrames(5);
    EXPECT_NEAR(legs.FacingAngle(), 45, 0.01f);
    RunFrames(55);
    EXPECT_NEAR(unit.Object().Forward().x, 1, 0.01f);
    EXPECT_EQ(legs.MoveSpeed(), 3);
    // Speed grows by about 10 a second, so the full 3 is reached after 0.3 seconds. The start
    // costs some 0.45 of the 3 that a second at full speed would bring.
    EXPECT_NEAR(unit.Position().x, 2.57f, 0.05f);

    legs.desiredDirection2D = {-1, 0};
    RunSeconds(0.2);
    // Two tenths of a second after the order to turn back, the unit still moves forward at 1: it
    // has lost 2 of its 3 and has to pass through zero first.
    EXPECT_NEAR(legs.Velocity().x, 1, 0.01f);
    RunSeconds(1);
    EXPECT_NEAR(legs.Velocity().x, -3, 0.01f);

    legs.desiredDirection2D = {0, 0};
    const float released = unit.Position().x;
    RunSeconds(1);
    // Braking from 3 at about 10 a second takes roughly 9 / 20 = 0.45 of ground. The unit was
    // running towards negative x, hence the order of the subtraction.
    EXPECT_NEAR(released - unit.Position().x, 0.43f, 0.03f);
    EXPECT_NEAR(legs.FacingAngle(), -90, 6);
}

TEST_F(UnitMovement, WalksSidewaysWhileFacingAPointAndTurnsTheShortWay) {
    Game::Unit& unit = MakeUnit("Dummy", players);
    UnitMovementController& legs = *unit.MovementController();
    // Given an angle, the unit faces it at once; the 3 frames only show that it stays there.
    legs.FaceImmediate(170.0f);
    RunFrames(3);
    EXPECT_EQ(legs.FacingAngle(), 170);

    legs.FaceImmediate(glm::vec3(-1, 0, -1));
    legs.desiredDirection2D = {1, 0};
    RunFrames(2);
    // The point lies at -135 degrees, 55 away from 170 through 180. Two frames of 9 degrees lead
    // to 188, which is written as -172. The long way round would have led to 152.
    EXPECT_NEAR(legs.FacingAngle(), -172, 0.01f);
    RunSeconds(1);
    EXPECT_NEAR(legs.FacingAngle(), -135, 6);
    EXPECT_NEAR(legs.Velocity().x, 0.9f, 0.17f);
}

TEST_F(UnitMovement, AFlinchingUnitStandsStill) {
    Game::Unit& unit = MakeUnit("Dummy", players, {}, {.Unit = R"({"InterraptByHit": true})"});
    UnitMovementController& legs = *unit.MovementController();
    legs.desiredDirection2D = {0, 1};
    RunSeconds(0.5);

    unit.TakeDamage(Blow(1));
    RunFrames(2);
    // Taken two frames after the hit, so that the run before it does not count as movement.
    const glm::vec3 struck = unit.Position();
    // The order to walk is given again during the flinch and must have no effect while the unit is
    // stunned, which lasts beyond 0.8 seconds but ends within the 0.4 that follow.
    legs.desiredDirection2D = {0, 1};
    RunSeconds(0.8);
    EXPECT_TRUE(unit.Model().IsStuned());
    EXPECT_LT(glm::distance(unit.Position(), struck), 0.001f);

    RunSeconds(0.4);
    EXPECT_FALSE(unit.Model().IsStuned());
}

} // namespace
