/*
 * Drives units through whole casts in an arena and checks what is left behind: health, cooldowns,
 * charges, events and sounds. A test makes its units, calls Use on a skill, runs the clock for a
 * stated time and reads the state, so two readings bracket the moment at which something must
 * happen. Swing wraps that cycle for a basic attack, and Teach adds a skill from a JSON row. Pacer
 * and Watcher count the updates that a unit hands to its skills, and need AddTestClasses to run
 * before they are taught. The last tests turn to skill rows, reach and facing, and the points of a
 * model.
 */
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "support/game/ArenaTest.h"
#include "units/effects/Projectile.h"
#include "units/effects/UnitAffectedVisualEffect.h"
#include "units/model/UnitModelController.h"
#include "units/model/WeaponModelController.h"
#include "units/skills/IceTowerAttack.h"
#include "units/skills/PassiveSkill.h"
#include "units/skills/PlainSkills.h"
#include "units/skills/WhirlWind.h"
#include "units/stats/Modifier.h"
#include "units/unit/UnitMovementController.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Unit = Qel::Unit;
using Feedback = ActiveSkill::UseFeedback;

// Something to hit that is not a unit.
class Stump final : public Component, public IDamageable {
public:
    // Stays alive whatever it takes, so a later swing can hit it again and raise Hits further.
    bool IsAlive() const override { return true; }
    Damage::Result TakeDamage(const Damage& damage) override {
        ++Hits;
        // The result is built from the damage as it came, with nothing taken off for armour.
        return Damage::Result(damage);
    }

    int Hits = 0;
};

// A skill that only notes the physics steps and the frames it is given, and always has work in both.
class Pacer final : public PassiveSkill {
public:
    void OnFixedUpdate(float fixedDeltaTime) override {
        Steps.push_back(fixedDeltaTime);
        // Kept apart from Steps because that vector goes with its Pacer, while this count still
        // shows whether a removed one was stepped. Nothing sets it back to zero, so a test must
        // compare two readings.
        ++StepsOfAll;
    }
    void OnUpdate(float /*deltaTime*/, Readiness& /*readiness*/) override { ++Frames; }
    // Keeps the caster from resting, since a unit passes over its skills in a frame when none of
    // them has work.
    bool HasFrameWork() const override { return true; }

    std::vector<float> Steps;
    int Frames = 0;
    // Those of every Pacer, which outlive them.
    static inline int StepsOfAll = 0;
};

// A skill with no work of its own that counts the frames in which its caster updates it with the basic attack
// ready. Taught after the attack, it is updated after it in each frame.
class Watcher final : public PassiveSkill {
public:
    // The caster must have a BasicAttack, as the pointer is used unchecked. A timer at or below
    // zero means ready, so the frame in which the cooldown runs out counts too.
    void OnUpdate(float /*deltaTime*/, Readiness& /*readiness*/) override {
        if (Caster().GetSkill<BasicAttack>()->CooldownTimer() <= 0)
            ++ReadyFrames;
    }

    int ReadyFrames = 0;
};

// The game's skill classes, the Pacer and the Watcher, with rows for the basic attack and both of them.
void AddTestClasses() {
    // Built on the first call and kept until the program ends, so later calls pass the same list
    // instead of adding the two classes again.
    static const std::vector<Skill::Class> classes = [] {
        std::vector<Skill::Class> all(Skill::Classes().begin(), Skill::Classes().end());
        all.push_back(
            {{"Pacer", {}}, [](SceneObject& object) -> Skill& { return object.AddComponent<Pacer>(); }});
        all.push_back(
            {{"Watcher", {}}, [](SceneObject& object) -> Skill& { return object.AddComponent<Watcher>(); }});
        return all;
    }();
    // A row that names nothing but its class is enough here, because none of the three skills
    // takes parameters from columns.
    SkillMetaDef basic;
    basic.Class = "BasicAttack";
    SkillMetaDef pacer;
    pacer.Class = "Pacer";
    SkillMetaDef watcher;
    watcher.Class = "Watcher";
    Skill::InitizalizeMeta({basic, pacer, watcher}, classes);
}

class Skills : public ArenaTest {
protected:
    // Adds the value through a modifier and leaves the modifier's other settings at their
    // defaults. A value of 1 on a fraction such as crit or attack speed therefore means 100 points
    // more.
    static void Raise(Unit& unit, const Unit::Property& property, float value) {
        const auto modifier = std::make_shared<Unit::PropertyModifier>(property);
        modifier->value = value;
        unit.AddModifier(modifier);
    }

    // One whole basic attack and its cooldown.
    void Swing(Unit& unit, ISkillTarget* target = nullptr) {
        // Success comes back only when the cast is over and the cooldown has run out, so two calls
        // in a row give two separate attacks. A null target is allowed, and a melee blow then
        // lands on whatever stands in its area. A failed ASSERT_TRUE leaves only this helper, and
        // the calling test goes on.
        BasicAttack& attack = *unit.GetSkill<BasicAttack>();
        attack.Use(target);
        ASSERT_TRUE(RunUntil([&] { return attack.CheckUse() == Feedback::Success; }));
    }

    // The object carries two colliders so that one swing can touch it twice. Hits must still grow
    // by one for each swing.
    Stump& MakeStump(glm::vec3 position) {
        SceneObject& object = Spawn(
            R"({"components": {"SphereCollider": {"Radius": 0.1}, "SphereCollider 2": {"Radius": 0.1}}})");
        object.SetPosition(position);
        return object.AddComponent<Stump>();
    }

    // Gives the unit a skill of a row that the arena does not have.
    Skill* Teach(Unit& unit, std::string_view row) {
        // The counter gives each row a path of its own, so a test can teach several. The row has
        // to be provided before it is loaded. The result is null when the unit refuses the skill,
        // which callers that dereference it rely on not happening.
        const std::string path = fmt::format("Row{}", ++_rows);
        Provide(path, row);
        return unit.AddSkill(*Resources::LoadAsset<ActiveSkillDef>(path));
    }

    // Each ParamN entry names the skill field that the same column of a skill's row fills. For
    // ProjectileCast, Param1 is left out and Param2 names a field that does not exist, so that
    // values in those columns have nowhere to go. Fireball has an entry here but no class behind
    // it, which the test of rejected rows needs.
    DefinitionPages Pages() const override {
        return {{"SkillsMetas", R"([
            {"Class": "BasicAttack"}, {"Class": "IceTowerAttack"}, {"Class": "WorkSkill"},
            {"Class": "BuildingsInteraction"}, {"Class": "Fireball"},
            {"Class": "WhirlWind", "Param0": "DmgRadius", "Param1": "DmgAmountMultiplier", "Param2": "Duration"},
            {"Class": "ProjectileCast", "Param0": "damage", "Param2": "noSuchField", "Param3": "damageType",
             "Param4": "damageOrigin", "Param5": "explodes", "Param6": "collides", "Param7": "projectileSpeed"}])"}};
    }

private:
    int _rows = 0;
};

TEST_F(Skills, TheBlowLandsAtTheCastEventAndTheCooldownFollowsTheAnimation) {
    Unit& knight = MakeUnit("Knight", players);
    Unit& victim = MakeUnit("Dummy", monsters, {0, 0, 1.5f});
    BasicAttack& attack = *knight.GetSkill<BasicAttack>();

    attack.Use(&victim);
    // The cast event falls between 0.45 and 0.55 seconds: the first reading finds the victim
    // unhurt and the second finds 10 health gone, with the attack still the current skill.
    RunSeconds(0.45);
    EXPECT_EQ(victim.health().Value(), 100);
    EXPECT_EQ(attack.CheckUse(), Feedback::IsAlreadyRunning);
    RunSeconds(0.1);
    EXPECT_EQ(victim.health().Value(), 90);
    EXPECT_EQ(knight.CurrentSkill(), &attack);

    // At 1.1 seconds the swing is over but the cooldown is not, so the answer changes from
    // IsAlreadyRunning to NotReady. By 1.6 seconds the attack can be used again, and the victim
    // has still been hit only once.
    RunSeconds(0.55);
    EXPECT_FALSE(knight.IsCasting());
    EXPECT_EQ(attack.CheckUse(), Feedback::NotReady);
    EXPECT_EQ(knight.Model().Animator()->CurrentState().Name, "Stand");
    RunSeconds(0.5);
    EXPECT_EQ(attack.CheckUse(), Feedback::Success);
    EXPECT_EQ(victim.health().Value(), 90);
}

TEST_F(Skills, AttackSpeedShortensBothTheSwingAndTheCooldown) {
    Unit& knight = MakeUnit("Knight", players);
    // With one more whole point of attack speed the attack is ready between 0.7 and 0.82 seconds,
    // where the plain one in the test above was still cooling down at 1.1. NotReady at 0.7 also
    // shows that the swing itself has ended, since a running one would answer IsAlreadyRunning.
    Raise(knight, knight.attackSpeed(), 1);
    BasicAttack& attack = *knight.GetSkill<BasicAttack>();
    attack.Use(nullptr);
    RunSeconds(0.7);
    EXPECT_EQ(attack.CheckUse(), Feedback::NotReady);
    RunSeconds(0.12);
    EXPECT_EQ(attack.CheckUse(), Feedback::Success);
}

TEST_F(Skills, AFrameThatPassesBothTheCastAndTheEndStillDealsTheBlow) {
    // The cast event and the exit lie only 0.001 apart, so a single frame steps over both. If the
    // end were handled without looking for a passed event, the victim would keep its 100 health.
    Unit& knight = MakeUnit("Knight", players, {}, {.Model = R"({"Melee": {"Variations": [
        {"CastEvent": {"Timestamp": 0.601}, "HasExitTime": true, "ExitTime": 0.602}]}})"});
    Unit& victim = MakeUnit("Dummy", monsters, {0, 0, 1.5f});
    Swing(knight);
    EXPECT_EQ(victim.health().Value(), 90);
}

TEST_F(Skills, ASwingSparesOnlyAlliesAndCountsAnyWoundedUnitAsAnEnemyHit) {
    Unit& knight =
        MakeUnit("Knight", players, {},
                 {.Model = R"({"AttackHitDefaultSound": "Hit", "AttackMissDefaultSound": "Miss"})"});
    // The ally and the later neutral stand at mirrored places in front of the knight, so only
    // their teams can explain why one is spared and the other hit.
    Unit& ally = MakeUnit("Dummy", towers, {-0.8f, 0, 1.2f});
    std::vector<std::string> heard;
    Audio::onPlay.Subscribe(&listener, [&](std::string_view group) { heard.emplace_back(group); });
    Game::Unit::Events::onEnemyHitted.Subscribe(&listener, [&] { heard.push_back("enemy"); });
    Game::Unit::Events::onMeleeAttackSucceeded.Subscribe(&listener, [&] { heard.push_back("success"); });

    Swing(knight);
    // Taking the list with std::exchange empties it, so each check sees the sounds and events of
    // one swing. With only an ally in reach the swing counts as a miss.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Miss"));

    Unit& neutral = MakeUnit("Dummy", chickens, {0.8f, 0, 1.2f});
    const Stump& stump = MakeStump({0, 1, 2});
    Swing(knight);
    // The neutral is on no hostile team, yet its wound raises the enemy event. The order matters
    // as well: success is announced first, then the enemy hit, then the sound.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("success", "enemy", "Hit"));
    EXPECT_EQ(ally.health().Value(), 100);
    EXPECT_EQ(neutral.health().Value(), 90);
    EXPECT_EQ(stump.Hits, 1);

    Provide(
        "Axe",
        R"({"components": {"WeaponModelController": {"OverrideAttackSound": true, "AttackHitSound": "Chop"}}})");
    // The weapon sets OverrideAttackSound, so its own sound replaces the model's default for a
    // hit.
    knight.Model().DisplayWeapon(Resources::Load<WeaponModelController>("Axe"));
    Swing(knight);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("success", "enemy", "Chop"));

    // With the neutral dead, only the stump is left to hit. The swing still succeeds, but there is
    // no enemy event, and neither the hit sound nor the miss sound is played.
    neutral.Die();
    Swing(knight);
    EXPECT_THAT(heard, ElementsAre("success"));
}

TEST_F(Skills, DamageAddsAttackPowerDoublesOnACriticalHitAndGrowsWithATowersLevel) {
    Game::Unit& veteran = MakeUnit("Veteran", players);
    // One whole point on top of the unit's own chance makes the critical hit certain, so the
    // result does not hang on a random roll. The base of 10 and the attack power of 16 are added
    // before doubling, which gives 52.
    Raise(veteran, veteran.crit(), 1);
    const Damage critical = veteran.GetSkill<BasicAttack>()->GetDamage(veteran);
    EXPECT_TRUE(critical.isCritical);
    EXPECT_EQ(critical.value, (10 + 16) * 2);
    EXPECT_EQ(critical.source, &veteran);

    Game::Unit& tower = MakeUnit("Knight", towers, {5, 0, 0});
    // Each level adds 7 to the damage of a unit on the towers team, so levels 1, 2 and 3 give 8,
    // 15 and 22.
    for (const auto& [level, value] : {std::pair{1, 8}, {2, 15}, {3, 22}}) {
        tower.SetLevel(level);
        EXPECT_EQ(tower.GetSkill<BasicAttack>()->GetDamage(tower).value, value);
    }
}

TEST_F(Skills, ABlowMayKillTheAttackerAndDestroyTheNextVictim) {
    Unit& knight = MakeUnit("Knight", players);
    MakeUnit("Dummy", monsters, {-0.6f, 0, 1.5f});
    Unit& second = MakeUnit("Dummy", monsters, {0.6f, 0, 1.5f});
    int hits = 0;
    // The handler runs while the blow is still going through its victims, so the attacker dies and
    // the other victim's object disappears in the middle of that work. It must run only once,
    // because the reference to the second victim is dead afterwards.
    Unit::Events::onTakesDamage.Subscribe(&listener, [&] {
        ++hits;
        knight.Die();
        DestroyImmediately(second.Object());
    });

    knight.GetSkill<BasicAttack>()->Use(nullptr);
    RunSeconds(2);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(knight.IsCasting());
    // The death state has to hold: the end of the broken cast must not put the animator back to
    // standing.
    EXPECT_EQ(knight.Model().Animator()->CurrentState().Name, "Die");
}

TEST_F(Skills, AFlinchEndsTheCastWithItsCostPaidAndItsCooldownRunning) {
    Unit& hero = MakeUnit("Hero", players, {}, {.Unit = R"({"InterraptByHit": true})"});
    Unit& victim = MakeUnit("Dummy", monsters, {0, 0, 1.5f});
    WhirlWind& spin = *hero.GetSkill<WhirlWind>();

    spin.Use(nullptr);
    RunSeconds(0.3);
    EXPECT_EQ(hero.GetSkill<BasicAttack>()->CheckUse(), Feedback::CasterIsBusy);
    // One point of damage is enough to make a unit with InterraptByHit flinch, which breaks off
    // the spin after 0.3 seconds. A progress of 0 means that the cooldown has only just begun.
    hero.TakeDamage({1, Damage::Types::Physical});
    EXPECT_EQ(spin.CooldownProgress(), 0);

    RunSeconds(4.1);
    // The victim stood in reach for the whole time, so its full health shows that no blow came
    // from the broken spin. The supply was spent all the same, and the 3 that remain do not pay
    // for another one.
    EXPECT_EQ(victim.health().Value(), 100);
    EXPECT_EQ(hero.supply()->Value(), 3);
    EXPECT_EQ(spin.CheckUse(), Feedback::NotEnoughResource);
}

TEST_F(Skills, TheWhirlwindHitsAllRoundAndLastsItsOwnTime) {
    Game::Unit& hero = MakeUnit("Hero", players);
    Raise(hero, hero.attackPower(), 20);
    Unit& behind = MakeUnit("Dummy", monsters, {0, 0, -2.5f});
    Unit& far = MakeUnit("Dummy", monsters, {4, 0, 0});
    // Takes the last child of the model to be the effect of the spin, so anything attached to the
    // model after it would break this lookup.
    const SceneObject& effect = *hero.Model().Object().Children().back();
    EXPECT_FALSE(effect.IsActive());

    hero.GetSkill<WhirlWind>()->Use(nullptr);
    // The two readings, at 1.9 and 2.1 seconds, place the end of the spin between them, and the
    // effect must go out together with the cast.
    RunSeconds(1.9);
    EXPECT_TRUE(effect.IsActive());
    EXPECT_TRUE(hero.IsCasting());
    RunSeconds(0.2);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_FALSE(hero.IsCasting());

    // The unit behind the hero loses 30 health, once, although a spin lasts many frames. The one 4
    // away is out of reach, and the hero is not caught in its own spin.
    EXPECT_EQ(behind.health().Value(), 70);
    EXPECT_EQ(far.health().Value(), 100);
    EXPECT_EQ(hero.health().Value(), 100);
}

TEST_F(Skills, AnAttackInTheFrameThatEndsASpinIsNotCutShortByIt) {
    Unit& hero = MakeUnit("Hero", players);
    WhirlWind& spin = *hero.GetSkill<WhirlWind>();
    spin.Use(nullptr);
    RunSeconds(1);
    // The victim is made only now, after a second of spinning, so the 10 health it loses can be
    // put down to the attack.
    Unit& victim = MakeUnit("Dummy", monsters, {0, 0, 1.5f});

    // No frame runs between the interruption and the next Use. Whatever the spin still does to
    // finish must not end the cast that has begun since.
    spin.Interrupt();
    Swing(hero);
    EXPECT_EQ(victim.health().Value(), 90);
}

TEST_F(Skills, TheIceTowerWoundsEnemiesInRangeAndFreezesEachOnce) {
    Unit& tower = MakeUnit("IceTower", towers);
    Unit& enemy = MakeUnit("Dummy", monsters, {3, 0, 0});
    Unit& neutral = MakeUnit("Dummy", chickens, {-3, 0, 0});
    Unit& far = MakeUnit("Dummy", monsters, {0, 0, 8});

    for (int cast = 0; cast < 2; ++cast) {
        tower.GetSkill<IceTowerAttack>()->Use(nullptr);
        RunSeconds(1.2);
    }
    // Two casts of 8 leave 84. The neutral and the distant unit keep 100 each, hence 200 together;
    // unlike a melee swing, the tower spares neutrals.
    EXPECT_EQ(enemy.health().Value(), 100 - 2 * 8);
    EXPECT_EQ(neutral.health().Value() + far.health().Value(), 200);
    // The enemy was hit twice, but the second cast must not put another freeze effect beside the
    // first.
    EXPECT_EQ(Scene::FindAll<IceTowerFreezeEffect>().size(), 1u);
}

TEST_F(Skills, AShotFliesToItsTargetOrStraightAheadWithoutOne) {
    Unit& archer = MakeUnit("Archer", players);
    archer.GetSkill<BasicAttack>()->Use(nullptr);
    RunSeconds(3);
    // The shot had no target and flew along the archer's facing, so it ends up about 12.6 down the
    // z axis and counts as executed although it hit nobody.
    const Projectile* stray = Scene::Find<Projectile>();
    EXPECT_TRUE(stray->HasExecuted());
    EXPECT_NEAR(stray->Object().Position().z, 12.6f, 0.1f);

    // This victim stands 45 degrees off the z axis, so a shot that flew straight ahead would pass
    // it by. The hit costs it 6 health.
    Unit& victim = MakeUnit("Dummy", monsters, {6, 0, 6});
    Swing(archer, &victim);
    EXPECT_EQ(victim.health().Value(), 94);
}

TEST_F(Skills, ACastEndsWhateverItsDataLacks) {
    // Swing returns once the attack is ready again, so a cast that hung on bad data would fail
    // there. TakeErrors then hands over the messages of this one case.
    const auto swingOf = [&](std::string_view id, std::string model) {
        Swing(MakeUnit(id, players, {}, {.Model = std::move(model)}));
        return log.TakeErrors();
    };
    EXPECT_THAT(swingOf("Dummy", "{}"), IsEmpty());
    EXPECT_THAT(swingOf("Knight", R"({"DamageArea": null})"), ElementsAre(HasSubstr("melee volume")));
    EXPECT_THAT(swingOf("Knight", R"({"Melee": {"Variations": []}})"), ElementsAre(HasSubstr("variation 0")));
    // When all weights are zero no variation can be drawn, and the index of -1 shows up in the
    // message.
    EXPECT_THAT(swingOf("Knight", R"({"Melee": {"Variations": [{"Weight": 0}, {"Weight": 0}]}})"),
                ElementsAre(HasSubstr("variation -1")));
    EXPECT_THAT(swingOf("IceTower", "{}"), ElementsAre(HasSubstr("no projectile")));

    Unit& statue = MakeUnit("Knight", players);
    // Takes the animator away from a finished unit. The cast must end without animation events to
    // lead it.
    DestroyImmediately(*statue.Model().Animator());
    Swing(statue);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no animator")));
}

TEST_F(Skills, ACombosVariationsComeInTurnAndOthersNeverRepeat) {
    // The doubled braces in the format string come out as single ones, so the text passed in
    // becomes the value of Melee. The handler refers to local variables, so the knight must not
    // cast again after this returns.
    const auto blendsOf = [&](std::string melee) {
        Unit& knight = MakeUnit("Dummy", players, {}, {.Model = fmt::format(R"({{"Melee": {}}})", melee)});
        std::vector<float> blends;
        knight.Model().onCast.Subscribe(
            &listener, [&] { blends.push_back(knight.Model().Animator()->GetFloat("VariationBlend")); });
        for (int swing = 0; swing < 4; ++swing)
            Swing(knight);
        return blends;
    };
    // The blend is the variation's index divided by the last index: for three variations 0, 0.5
    // and 1. The fourth swing of a combo starts over at 0.
    EXPECT_THAT(blendsOf(R"({"IsCombo": true, "Variations": [{}, {}, {}]})"), ElementsAre(0, 0.5f, 1, 0));
    // The middle variation has no weight and is not drawn, which leaves indexes 0 and 2, or blends
    // 0 and 1. As none may follow itself, the two must alternate, and only the first draw is open.
    EXPECT_THAT(blendsOf(R"({"Variations": [{}, {"Weight": 0}, {}]})"),
                testing::AnyOf(ElementsAre(0, 1, 0, 1), ElementsAre(1, 0, 1, 0)));
}

TEST_F(Skills, ALungeCarriesTheAttackerTowardsItsTarget) {
    Unit& knight = MakeUnit("Knight", players, {}, {.Model = R"({"Melee": {"Variations": [
        {"AddForwardForce": true, "AddForceEvent": {"AddForceAmount": 3000}}]}})"});
    // The target is to the side and too far off to be hit. The knight must move along x while z
    // stays put, so the force follows the direction to the target and not the facing it started
    // with.
    Swing(knight, &MakeUnit("Dummy", monsters, {-5, 0, 0}));
    EXPECT_LT(knight.Position().x, -0.3f);
    EXPECT_NEAR(knight.Position().z, 0, 0.001f);
}

TEST_F(Skills, ChargesRunDownAndRefillOnlyToOne) {
    Unit& unit = MakeUnit("Dummy", players);
    auto& work =
        dynamic_cast<ActiveSkill&>(*Teach(unit, R"({"Id": "Dig", "Class": "WorkSkill", "MaxCharges": 3})"));
    std::vector<int> charges;
    for (int use = 0; use < 4; ++use) {
        work.Use(nullptr);
        RunSeconds(1.2);
        charges.push_back(work.Charges());
    }
    // The skill starts with 3 charges. The first two uses leave 2 and 1, and nothing refills them
    // meanwhile. The third use spends the last one, after which the cooldown gives back a single
    // charge, and so does the fourth.
    EXPECT_THAT(charges, ElementsAre(2, 1, 1, 1));
    EXPECT_EQ(work.CooldownProgress(), 1);

    // Taking away a skill in the middle of its cast has to end the cast as well. The reference to
    // it must not be used after that.
    work.Use(nullptr);
    unit.RemoveSkill("Dig");
    EXPECT_FALSE(unit.IsCasting());
}

TEST_F(Skills, ALivingUnitsSkillsGetEachPhysicsStepInUnitTimeAndADeadOnesNone) {
    AddTestClasses();
    Unit& knight = MakeUnit("Knight", players);
    const Pacer& pace = dynamic_cast<Pacer&>(*Teach(knight, R"({"Id": "Pace", "Class": "Pacer"})"));

    RunSeconds(1);
    EXPECT_EQ(pace.Steps.size(), 60u);
    EXPECT_THAT(pace.Steps, testing::Each(Time::FixedDeltaTime));
    // Physics runs in scaled time, and a unit scales its step once more.
    Time::SetScale(0.5f);
    // At half speed one second holds 30 physics steps instead of 60, which makes 90 in all. The
    // length each skill is given is halved too.
    RunSeconds(1);
    EXPECT_EQ(pace.Steps.size(), 90u);
    EXPECT_EQ(pace.Steps.back(), Time::FixedDeltaTime * 0.5f);

    knight.Die();
    RunSeconds(1);
    EXPECT_EQ(pace.Steps.size(), 90u);
}

// A unit leaves out of its steps the skills that have no work at one, which must not leave out those taught
// after, nor keep those taken away.
TEST_F(Skills, ASkillTaughtLateGetsEveryStepFromThenOnAndOneTakenAwayNoMore) {
    AddTestClasses();
    Unit& knight = MakeUnit("Knight", players);
    RunSeconds(1);
    Pacer& early = dynamic_cast<Pacer&>(*Teach(knight, R"({"Id": "Early", "Class": "Pacer"})"));
    RunSeconds(1);
    const Pacer& late = dynamic_cast<Pacer&>(*Teach(knight, R"({"Id": "Late", "Class": "Pacer"})"));
    knight.RemoveSkill(&early);
    // Read after the removal, so the difference covers only the last second. If the removed Pacer
    // were still stepped, it would be 120 instead of 60.
    const int before = Pacer::StepsOfAll;
    RunSeconds(1);
    EXPECT_EQ(late.Steps.size(), 60u);
    EXPECT_EQ(Pacer::StepsOfAll - before, 60);
}

// A unit updates none of its skills while none of them has work in the frame, so each way for a skill to
// gain some must wake it.
TEST_F(Skills, AUnitWhoseSkillsRestWakesForEachWayThatOneGainsWork) {
    AddTestClasses();
    struct Case {
        std::string_view Way;
        std::function<void(Unit&, ActiveSkill&)> Cause;
        std::function<bool(const Unit&, const ActiveSkill&)> Worked;
    };
    // Each change needs several later frames, or at least one, to show its result, so a unit that
    // stayed asleep would fail the check. The times fit the 0.3 seconds that follow: a cooldown of
    // 0.2 runs out and a spent charge comes back.
    const Case cases[] = {
        {"a cast", [](Unit&, ActiveSkill& attack) { attack.Use(nullptr); },
         [](const Unit&, const ActiveSkill& attack) { return attack.CastTimer() > 0.2f; }},
        {"a cooldown", [](Unit&, ActiveSkill& attack) { attack.SetCooldownTimer(0.2f); },
         [](const Unit&, const ActiveSkill& attack) { return attack.CooldownTimer() <= 0; }},
        {"a charge spent", [](Unit&, ActiveSkill& attack) { attack.SetCharges(0); },
         [](const Unit&, const ActiveSkill& attack) { return attack.Charges() == 1; }},
        {"a skill taught",
         [this](Unit& knight, ActiveSkill&) { Teach(knight, R"({"Id": "Pace", "Class": "Pacer"})"); },
         [](const Unit& knight, const ActiveSkill&) { return knight.GetSkill<Pacer>()->Frames > 0; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Way);
        Unit& knight = MakeUnit("Knight", players);
        ActiveSkill& attack = *knight.GetSkill<BasicAttack>();
        RunSeconds(0.1);
        // Without work in the attack the knight is at rest, so what happens next can be put down
        // to the change alone.
        ASSERT_FALSE(attack.HasFrameWork());

        each.Cause(knight, attack);
        RunSeconds(0.3);
        EXPECT_TRUE(each.Worked(knight, attack));
        Destroy(knight.Object());
    }
}

// A skill counts its cooldown down without waking its caster, so that the unit rests again from the frame
// after the one in which the cooldown ends.
TEST_F(Skills, AUnitRestsAgainOnceACooldownIsOver) {
    AddTestClasses();
    Unit& knight = MakeUnit("Knight", players);
    ActiveSkill& attack = *knight.GetSkill<BasicAttack>();
    const auto& watcher =
        dynamic_cast<const Watcher&>(*Teach(knight, R"({"Id": "Watch", "Class": "Watcher"})"));
    RunSeconds(0.1);
    ASSERT_FALSE(attack.HasFrameWork());
    // The watcher is not updated while the knight rests, so the count stands still until the
    // cooldown wakes it.
    const int readyBefore = watcher.ReadyFrames;

    attack.SetCooldownTimer(0.2f);
    RunSeconds(0.5);
    EXPECT_LE(attack.CooldownTimer(), 0);
    // The cooldown is over after 0.2 of the 0.5 seconds. The attack is updated first, so the
    // watcher sees it ready in that same frame and counts 1. A knight that stayed awake would go
    // on counting through the remaining 0.3 seconds.
    EXPECT_EQ(watcher.ReadyFrames - readyBefore, 1);
}

TEST_F(Skills, ParametersFeedTheFieldsThatTheirColumnsName) {
    Unit& knight = MakeUnit("Knight", players);
    const auto& cast =
        dynamic_cast<ProjectileCast&>(*Teach(knight, R"({"Id": "Bolt", "Class": "ProjectileCast",
        "Param0": "4,5", "Param1": "9", "Param2": "9", "Param3": "magical", "Param4": "Added", "Param5": "YES",
        "Param6": "0", "Param7": "fast"})"));

    // The decimal comma in "4,5" is read as 4.5, and "YES" as true. The word "fast" is no number,
    // and the speed is 10.
    EXPECT_TRUE(cast.explodes);
    EXPECT_TRUE(cast.collides);
    EXPECT_EQ(cast.projectileSpeed, 10);
    // The origin is "Added", so the 4.5 of the row goes on top of the 10 of the knight's main
    // attack. The damage type comes from the row, not from the attack.
    EXPECT_EQ(Skill::GetDamageValues(cast, knight.MainAttack()), std::pair(14.5f, Damage::Types::Magical));
}

TEST_F(Skills, ARowThatCannotBeMadeIsLoggedAndLeftOut) {
    Unit& unit = MakeUnit("Dummy", players);
    // The three rows fail at different stages: no class given, a class that nobody knows, and a
    // class that has a meta row but no type. Each yields null and one error, in this order.
    for (const char* row :
         {R"({"Id": "A"})", R"({"Id": "B", "Class": "Dance"})", R"({"Id": "C", "Class": "Fireball"})"})
        EXPECT_EQ(Teach(unit, row), nullptr);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Field 'className' of A is empty!"),
                            HasSubstr("Couldn't identify skill class 'Dance'."),
                            HasSubstr("Skill class meta for 'Fireball' is not initialized.")));
    EXPECT_TRUE(log.Contains("type 'Game.Fireball' not found"));

    EXPECT_EQ(unit.AddSkill("BasicAttack"), nullptr);
    EXPECT_TRUE(log.Contains("Cannot add 'BasicAttack' to Dummy because unit already has this skill"));
    EXPECT_EQ(unit.Skills().size(), 1u);

    SkillMetaDef meta;
    meta.Class = "WorkSkill";
    // Two meta rows for one class are refused with an exception and not merged.
    EXPECT_THROW(Skill::InitizalizeMeta({meta, meta}), std::invalid_argument);
}

TEST_F(Skills, UseNeedsTheTargetInFrontAndWithinReachOfTheBodies) {
    using enum Skill::UsageFeedbacks;
    Unit& knight = MakeUnit("Knight", players);
    Unit& target = MakeUnit("Dummy", monsters);
    const Skill& attack = *knight.GetSkill<BasicAttack>();
    // Moves the one target about and asks again, so the answers differ only by its position and
    // the knight's facing.
    const auto check = [&](glm::vec3 position) {
        target.Object().SetPosition(position);
        return Skill::CheckUsePossible(knight, attack, target);
    };

    EXPECT_EQ(check({0, 0, 2.5f}), std::pair(Success, 0.0f));
    EXPECT_EQ(check({0, 0, 3}), std::pair(TooFar, 2.0f));
    // The knight would have to come to 2.4 from the target, which puts it at z = 0.6.
    EXPECT_FLOAT_EQ(Skill::GetCastMaxPosition(knight, attack, target).z, 3 - 2.4f);
    EXPECT_EQ(check({2, 0, 0}).first, WrongFacing);

    // The target now lies at about -177 degrees. Counted the short way round that is some 8
    // degrees from 175, while a plain subtraction would give 352 and call the facing wrong.
    knight.MovementController()->FaceImmediate(175.0f);
    EXPECT_EQ(check({-0.1f, 0, -2}).first, Success);
}

TEST_F(Skills, AModelGuessesTheKeyPointsThatItLacks) {
    UnitModelController& model =
        MakeUnit("Dummy", players, {1, 0, 0}, {.Model = R"({"Chest": null})"}).Model();
    // The scale of 2 shows whether guessed points grow with the model: the chest is then put 3
    // above the origin. For the hand there is no guess, and the answer is -1 on each axis,
    // whatever the unit's position.
    model.Object().SetLocalScale(glm::vec3(2));
    EXPECT_EQ(model.GetPosition(UnitKeyPoints::Chest), glm::vec3(1, 3, 0));
    EXPECT_EQ(model.GetPosition(UnitKeyPoints::HandR), glm::vec3(-1));
    EXPECT_EQ(model.GetPosition(UnitKeyPoints::Origin), glm::vec3(1, 0, 0));
}

} // namespace
