/*
 * Plays the hero through keys, gamepad buttons and direct calls, and checks his fights, movement,
 * focus, tower building, death and respawn. A typical test boots the camp, places units around
 * him, runs a few frames so that the focus settles, acts, and then runs on until the effect shows.
 * Event handlers write into locals of the test, which are compared at the end. Anything that
 * should change how the camp loads has to be provided before the boot.
 */
#include "HeroFixture.h"

#include "backbone/commands/SharedLogicCommand.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "rules/hero/ExpirienceModule.h"
#include "screens/controls/UserControllsOverlay.h"
#include "screens/dialogs/GameOverScreen.h"
#include "screens/inventory/InventoryScreen.h"
#include "units/equipment/EquipmentManager.h"
#include "units/hero/FocusWidget.h"
#include "units/hero/HeroActions.h"
#include "units/items/PickableItem.h"
#include "units/skills/WhirlWind.h"
#include "units/unit/UnitMovementController.h"
#include "world/breakables/BreakableObjectEntity.h"
#include "world/buildings/TowerEntity.h"

using testing::ElementsAre;
using testing::HasSubstr;
using HeroTest = HeroFixture;

TEST_F(HeroTest, AButtonPressLandsAtTheCastEventAndTheKillGivesExperienceAndLoot) {
    BootCamp();
    Game::Unit& grunt = Place("Grunt", "NightMobs", {1.3f, 0, 0});
    // With one point of health left, the first blow kills.
    grunt.health().SetValue(1);
    // The two start values differ, so the comparison below cannot pass when neither event has
    // fired.
    int64_t castFrame = -1;
    int64_t deathFrame = -2;
    Hero().Model().onCast.Subscribe(this, [&] { castFrame = Time::FrameCount(); });
    Qel::Unit::Events::onDies.Subscribe(this, [&] { deathFrame = Time::FrameCount(); });
    RunFrames(2);

    Hold(GamepadButton::South);
    EXPECT_TRUE(Hero().IsCasting());
    RunFrames(2);
    // The cast has begun but the blow has not landed: damage waits for the model's cast event, not
    // for the button.
    EXPECT_TRUE(grunt.IsAlive());
    ASSERT_TRUE(RunUntil([&] { return grunt.IsDead(); }, 2));

    EXPECT_EQ(deathFrame, castFrame);
    EXPECT_EQ(Resolve<ExpirienceModule>()->GetExpirience("Hero"), grunt.Def().ExpBasic);
    EXPECT_FALSE(Scene::FindAll<PickableItem>().empty());
}

TEST_F(HeroTest, WithABowHeIsSeenAndHeardToShoot) {
    BootCamp();
    const int slot = Resolve<EquipmentManager>()->GetStorageSlotIndex("Weapon");
    // The weapon slot is emptied first to make room for the bow.
    SharedLogicCommand::StorageModule::Clear("Equipment", slot);
    SharedLogicCommand::StorageModule::Insert("HuntingBow", 1, 10, "Equipment", slot);
    Place("Grunt", "NightMobs", {4, 0, 0});
    std::vector<std::string> heard;
    Audio::onPlay.Subscribe(this, [&](std::string_view sound) { heard.emplace_back(sound); });
    RunFrames(2);

    Tap(GamepadButton::South);
    EXPECT_EQ(Hero().Model().Object().GetComponent<Animator>()->CurrentState().Name, "ActBow");
    // The hit sound comes only after the arrow has flown the 4 units to the grunt.
    RunSeconds(1);
    EXPECT_THAT(heard, testing::IsSupersetOf({"sound_bow", "sound_arrow_hit"}));
    // The handler writes to a local vector, so it has to go before the test returns and the vector
    // with it.
    Audio::onPlay.UnsubscribeAll(this);
}

TEST_F(HeroTest, TurnsToHisFocusByYawAloneEvenWhenTheAttackRefuses) {
    BootCamp();
    // The target stands 2 units higher, so facing it directly would tilt the hero to about (-0.83,
    // 0.55, 0). The check on his forward vector expects no height at all.
    Place("Grunt", "NightMobs", {-3, 2, 0});
    // A running cooldown makes the attack refuse, which leaves the turn as the only effect of the
    // key.
    Hero().GetSkill("BasicAttack")->SetCooldownTimer(10);
    RunFrames(2);

    Tap(Key::E);
    RunSeconds(0.3);

    EXPECT_FALSE(Hero().IsCasting());
    // Angle 0 faces positive z and 90 faces positive x, so west is -90.
    EXPECT_NEAR(Hero().MovementController()->FacingAngle(), -90, 0.1);
    EXPECT_NEAR(glm::distance(Hero().Object().Forward(), glm::vec3(-1, 0, 0)), 0, 0.01);
}

TEST_F(HeroTest, RunsByKeysExceptWhileHeStrikesOrIsDead) {
    BootCamp();
    // A reference to the live field, so each check below reads the current value.
    const glm::vec2& wanted = Hero().MovementController()->desiredDirection2D;
    const glm::vec3 start = Hero().Position();
    Hold(Key::S);
    Hold(Key::D);
    RunSeconds(0.5);
    // Two keys give a diagonal of length 1, with 0.707 on each axis, so he runs no faster that
    // way.
    EXPECT_NEAR(glm::distance(wanted, glm::vec2(0.707f, -0.707f)), 0, 0.001);
    EXPECT_GT(Hero().Position().x, start.x + 0.5f);

    Tap(Key::E);
    EXPECT_EQ(wanted, glm::vec2(0));
    ASSERT_TRUE(RunUntil([] { return !Hero().IsCasting(); }));
    RunFrames();
    // S and D were never released, so he runs again without a new press once the strike is over.
    EXPECT_NE(wanted, glm::vec2(0));

    Hold(Key::Digit2);
    EXPECT_FALSE(Hero().IsCasting()) << "the secondary actions fire on release";
    Hold(Key::Digit2, false);
    EXPECT_EQ(Hero().CurrentSkill(), Hero().GetSkill<WhirlWind>());
    // Unlike the basic attack, the whirlwind leaves him free to run.
    EXPECT_NE(wanted, glm::vec2(0));

    Hero().Die();
    RunFrames();
    EXPECT_EQ(wanted, glm::vec2(0));
}

TEST_F(HeroTest, ADisabledControllerIgnoresTheButtonsAndHearsEachOnceWhenItIsBack) {
    BootCamp();
    Controller().SetEnabled(false);
    Tap(Key::E);
    EXPECT_FALSE(Hero().IsCasting());

    Controller().SetEnabled(true);
    // The key toggles the inventory, so a controller that heard it twice after being enabled again
    // would open and close the screen in one tap.
    Tap(Key::I);
    EXPECT_TRUE(Screens().IsScreenActive<InventoryScreen>());
    Tap(GamepadButton::DpadDown);
    EXPECT_FALSE(Screens().IsScreenActive<InventoryScreen>());
    EXPECT_TRUE(Screens().IsScreenActive<UserControllsOverlay>());
}

TEST_F(HeroTest, FocusPrefersTheNearestEnemyToThingsAndNeverTakesAFriend) {
    BootCamp();
    IFocusable& oak = StandBy<BreakableObjectEntity>("Oak2");
    std::vector<std::string> events;
    UserUnitController::FocusModule& focus = Controller().Focus();
    // The oak already has the focus when the handlers are attached, so no "gained" is expected in
    // the list.
    focus.onFocusGained.Subscribe(this, [&] { events.push_back("gained"); });
    focus.onFocusChanged.Subscribe(this, [&] { events.push_back("changed"); });
    focus.onFocusLost.Subscribe(this, [&] { events.push_back("lost"); });
    int rebuilds = 0;
    Controller().onContextChanged.Subscribe(this, [&] { ++rebuilds; });

    // The guard is nearer than the oak, 1.2 against 2 units, and still must not be taken.
    Place("Guard", "PlayerUnit", {-1.2f, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Focus(), &oak);

    // Both grunts are farther away than the oak, yet an enemy comes before a thing. The farther
    // one is placed first, so the order of placing cannot explain the choice.
    Game::Unit& further = Place("Grunt", "NightMobs", {4.5f, 0, 0});
    Game::Unit& nearer = Place("Grunt", "NightMobs", {0, 0, -3});
    RunSeconds(0.3);
    EXPECT_EQ(Focus(), &nearer);
    const FocusWidget& ring = *Scene::Find<FocusWidget>();
    EXPECT_EQ(ring.Object().Position(), nearer.CircleWidgetPosition());
    EXPECT_FLOAT_EQ(ring.GetRadius(), nearer.CircleWidgetRadius());

    nearer.Die();
    RunFrames();
    EXPECT_EQ(Focus(), &further);
    // Here the target vanishes without dying, and the focus must move on all the same.
    DestroyImmediately(further.Object());
    RunFrames();
    EXPECT_EQ(Focus(), &oak);

    Hero().Die();
    RunSeconds(0.3);
    // The focus goes from the oak to the nearer grunt, to the further one, back to the oak, and is
    // lost when the hero dies. Each of these four steps rebuilds the context once.
    EXPECT_THAT(events, ElementsAre("changed", "changed", "changed", "lost"));
    EXPECT_EQ(rebuilds, 4);
    // Without a focus the ring stays in the scene but is fully transparent.
    EXPECT_EQ(ring.Object().GetComponentInChildren<SpriteRenderer>()->GetColor(), Color::Clear);
}

TEST_F(HeroTest, OfTwoEnemiesEquallyNearTheOneInFrontIsTakenAndThenKept) {
    BootCamp();
    // Facing 90 puts the east grunt in front, and this breaks the tie between two enemies 3 units
    // away.
    Hero().MovementController()->FaceImmediate(90.f);
    Place("Grunt", "NightMobs", {-3, 0, 0});
    Game::Unit& east = Place("Grunt", "NightMobs", {3, 0, 0});
    RunFrames(2);
    EXPECT_EQ(Focus(), &east);

    // Now the west grunt is in front, but at equal distance the current focus is kept, so it does
    // not flicker as he turns.
    Hero().MovementController()->FaceImmediate(-90.f);
    RunFrames(2);
    EXPECT_EQ(Focus(), &east);
}

TEST_F(HeroTest, BuildsTheFocusedTowerAndCanSwapItOnlyOnceItStands) {
    BootCamp();
    // Actions are picked by their position in the controller's list, so reordering that list
    // breaks this test.
    UserUnitController::UserAction& build = *Controller().Actions()[3];
    UserUnitController::UserAction& swapToIce = *Controller().Actions()[5];
    const TowerEntity& tower = StandBy<TowerEntity>("NorthArcherTower");
    EXPECT_TRUE(swapToIce.IsLocked());
    // Executing a locked action must leave the tower as it is.
    swapToIce.Execute();
    EXPECT_EQ(tower.DefId(), "ArcherTower");

    int slot = 0;
    // Puts the full price of the first level in the bag. The slot advances only on a match, so the
    // items fill slots 0, 1 and so on without gaps.
    for (const BuildingCostDef& cost : Resolve<Definitions>()->BuildingCostDefs) {
        if (cost.BuildingId == "ArcherTower" && cost.Level == 1)
            SharedLogicCommand::StorageModule::Insert(cost.ItemId, cost.Count, 1, "Inventory", slot++);
    }
    build.Execute();
    EXPECT_FALSE(Hero().IsCasting());
    // Building takes time, and the swap stays locked until the tower stands.
    ASSERT_TRUE(RunUntil([&] { return tower.Built(); }));

    EXPECT_FALSE(swapToIce.IsLocked());
    swapToIce.Execute();
    EXPECT_EQ(tower.DefId(), "IceTower");
}

TEST_F(HeroTest, OnlyHisOwnDeathEndsTheGameTwoSecondsLater) {
    BootCamp();
    Place("Guard", "PlayerUnit", {2, 0, 0}).Die();
    // This is longer than the two-second delay, so a game over caused by the guard's death would
    // have shown by now.
    RunSeconds(2.5);
    EXPECT_FALSE(Scene::Find<GameOverScreen>());

    // The inventory is open when he dies, so the last check covers both its removal and the key no
    // longer opening it.
    Tap(Key::I);
    Hero().Die();
    // The checks at 1.9 and 2.1 seconds bracket the delay.
    RunSeconds(1.9);
    EXPECT_FALSE(Scene::Find<GameOverScreen>());
    RunSeconds(0.2);
    EXPECT_TRUE(Scene::Find<GameOverScreen>());
    EXPECT_FALSE(Screens().Get<UserControllsOverlay>());

    Tap(Key::I);
    EXPECT_FALSE(Screens().Get<InventoryScreen>());
}

TEST_F(HeroTest, AReloadBringsANewHeroAndControlsThatSteerHim) {
    BootCamp();
    // The reference turns false once its unit is destroyed, which shows that the reload did not
    // keep the old hero.
    const Ref<Game::Unit> first = &Hero();
    ReloadCamp();

    EXPECT_FALSE(first);
    EXPECT_EQ(Hero().Object().Name(), "Hero [Hero]");
    EXPECT_EQ(Resolve<ITeamsProvider>()->PlayerTeam(), Hero().Team());
    EXPECT_EQ(Resolve<ITeamsProvider>()->GetTeamWithName("Dragons"), nullptr);
    // The button belongs to the new overlay, so a cast by the new hero proves that the two are
    // connected.
    mouse.Click(*Screens().Get<UserControllsOverlay>()->Object().FindDescendant("Actions/Main"));
    EXPECT_TRUE(Hero().IsCasting());
}

TEST_F(HeroTest, AMissingTemplateFailsTheSpawnWithItsPath) {
    // The replacement has to be in place before the boot, because the hero is spawned during it.
    Provide("Models/Units/Hero", "{}");
    BootCamp();

    EXPECT_EQ(FindHero(), nullptr);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Models/Units/Hero")));
}

TEST_F(HeroTest, EveryCreatureOfTheGameCanHurtAnEnemyAtItsAttacksRange) {
    BootCamp();
    for (const UnitDef& def : Resolve<Definitions>()->UnitDefs) {
        if (def.BasePrefabName != "Creature")
            continue;
        SCOPED_TRACE(def.Id);
        // The pair stands 16 units south of the hero, and the attacker is on the player's team so
        // that the grunt is its enemy.
        Game::Unit& attacker = Place(def.Id, "PlayerUnit", {0, 0, -16});
        auto& attack = dynamic_cast<ActiveSkill&>(*attacker.GetSkill("BasicAttack"));
        // The distance grows with the attacker's size and range: a radius of 0.5 and a range of 2
        // give 2.95, which puts the victim at -13.05 along z.
        const float reach = attacker.Radius() + attack.Range() + 0.45f;
        Game::Unit& victim = Place("Grunt", "NightMobs", {0, 0, reach - 16});
        RunFrames(2);

        attack.Use(&victim);
        EXPECT_TRUE(RunUntil([&] { return victim.health().ValuePct() < 1; }, 4));
        // Both units go before the next round, which uses the same spot.
        Destroy(attacker.Object());
        Destroy(victim.Object());
    }
}
