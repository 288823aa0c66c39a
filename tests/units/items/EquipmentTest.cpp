/*
 * Checks how worn items, perks and experience act on a live hero. The tests change the saved
 * storage or experience through SharedLogicCommand and the fixture's helpers, or strike units
 * directly, and then read the hero, the slots, the recorded sounds and the log. The numbers they
 * expect come from the definition pages of ItemsFixture, of which two classes here add or replace
 * one. A hero and his managers exist before a test body starts.
 */
#include "core/di/ContainerHolder.h"
#include "rules/hero/ExpirienceModule.h"
#include "units/effects/SpecialEffect.h"
#include "units/experience/ExpirienceManager.h"
#include "units/items/ItemsFixture.h"
#include "units/model/UnitModelController.h"
#include "units/skills/BasicAttack.h"
#include "units/stats/GameStats.h"
#include "units/unit/Attack.h"

using testing::ElementsAre;
using testing::HasSubstr;
using enum Perk::UseFeedbacks;

namespace {

class EquipmentTest : public ItemsFixture {
protected:
    // Empties the slot in the storage without going through the manager, so the tests also show
    // that the manager follows a change made by the rules.
    void TakeOff(EquipmentIndex index) { SharedLogicCommand::StorageModule::Clear("Gear", index); }
    void Hit(float amount) { hero->TakeDamage({amount, DamageTypes::Physical}); }
    float Health() const { return hero->health().Value(); }
    std::string MainAttack() const { return hero->MainAttack()->ToString(); }
};

class DefaultEquipmentTest : public EquipmentTest {
    DefinitionPages Pages() const override {
        DefinitionPages pages = ItemsFixture::Pages();
        // The Bow aims at a slot the Club has already filled, "Toe" is not among the slots, and no
        // page defines a Crown. The Club's 5 must shrink to 1 because it does not stack, and the
        // Potion's 50 to its StackLimit of 20.
        pages["EqpDefault"] = R"([
            {"ItemId": "Club", "SlotId": "Weapon", "Stack": 5}, {"ItemId": "Bow", "SlotId": "Weapon"},
            {"ItemId": "Vest", "SlotId": "Body"}, {"ItemId": "Bread", "SlotId": "Supplement", "Stack": 7},
            {"ItemId": "Potion", "SlotId": "Unit", "Stack": 50}, {"ItemId": "Ring", "SlotId": "Toe"},
            {"ItemId": "Crown", "SlotId": "Neck"}])";
        return pages;
    }
};

using PerksTest = EquipmentTest;

class ExpirienceTest : public EquipmentTest {
protected:
    DefinitionPages Pages() const override {
        DefinitionPages pages = ItemsFixture::Pages();
        // A Dummy of level L yields 10 + 5 * (L - 1) experience, so 20 at level 3 and 500 at level
        // 99. Its single point of health lets one blow kill it.
        pages["Units"] = R"([
            {"Id": "Hero", "BasePrefabName": "Arena", "ModelFilename": "Arena", "HealthBasic": 100, "BodySize": 0.5},
            {"Id": "Dummy", "BasePrefabName": "Arena", "ModelFilename": "Arena", "HealthBasic": 1, "BodySize": 0.5,
             "ExpBasic": 10, "ExpInc": 5}])";
        return pages;
    }

    void Kill(int level, Component* killer) {
        Game::Unit& victim = MakeUnit("Dummy", monsters, {5, 0, 0});
        // The level must be set before the blow, since the reward depends on it.
        victim.SetLevel(level);
        victim.TakeDamage({100, DamageTypes::Physical, killer});
    }
};

} // namespace

TEST_F(EquipmentTest, ArmourWearsOutByTheHitAndTakesItsDefenceAlong) {
    const EquipmentManager::Slot& body = Wear(BodyIndex, "Vest");
    Hit(10);
    Hit(20);
    // The Vest takes 4 off each hit: 100 - (10 - 4) - (20 - 4) = 78. Two hits have also used two
    // of its three points of durability.
    EXPECT_EQ(Health(), 78);
    EXPECT_EQ(body.ItemData().durability, 1);

    Hit(10);
    EXPECT_TRUE(body.IsEmpty());
    EXPECT_THAT(sounds, ElementsAre("rip"));
    Hit(10);
    // The hit that broke the Vest was still softened, 78 - 6 = 72, while the next one counts in
    // full, 72 - 10 = 62.
    EXPECT_EQ(Health(), 62);
}

TEST_F(EquipmentTest, OnlyAMeleeWeaponWearsAndTheHeroFallsBackOnHisOwnAttack) {
    const EquipmentManager::Slot& weapon = Wear(WeaponIndex, "Bow");
    // Raising the event directly stands for a landed hit, so no fight has to be played out.
    Game::Unit::Events::onEnemyHitted.Raise(*hero);
    EXPECT_EQ(MainAttack(), "Shot");
    EXPECT_EQ(weapon.ItemData().durability, 2);

    Wear(WeaponIndex, "Club");
    EXPECT_FALSE(hero->HasAttack("Shot"));
    // A hit by another unit must not wear the hero's weapon. If it did, the Club with its
    // durability of 2 would break on the hero's first hit and the checks for "Punch" would fail.
    Game::Unit::Events::onEnemyHitted.Raise(MakeUnit("Knight", players));
    Game::Unit::Events::onEnemyHitted.Raise(*hero);
    EXPECT_EQ(MainAttack(), "Punch");
    EXPECT_NE(hero->Model().WeaponModel(), nullptr);

    Game::Unit::Events::onEnemyHitted.Raise(*hero);
    EXPECT_THAT(sounds, ElementsAre("snap"));
    EXPECT_EQ(MainAttack(), "Slash");
    EXPECT_EQ(hero->Model().WeaponModel(), nullptr);
}

TEST_F(EquipmentTest, AWeaponMayBreakOnTheBlowThatItDeals) {
    const EquipmentManager::Slot& weapon = Wear(WeaponIndex, "Club");
    // Uses up one of the Club's two points, so that the blow below is the one that breaks it.
    equipment->TryDamageSlot(&weapon);
    const Game::Unit& victim = MakeUnit("Dummy", monsters, {0, 0, 1.5f});

    hero->GetSkill<BasicAttack>()->Use(nullptr);
    ASSERT_TRUE(RunUntil([&] { return !hero->IsCasting(); }));
    // The victim must be hurt although the weapon is gone by the end of the attack.
    EXPECT_LT(victim.health().Value(), 100);
    EXPECT_TRUE(weapon.IsEmpty());
    EXPECT_EQ(MainAttack(), "Slash");
}

TEST_F(EquipmentTest, ASlotWithoutADefinitionTakesNothing) {
    const SceneObject& object =
        Spawn(R"({"components": {"EquipmentManager": {"StorageId": "Odd", "SlotsIds": ["Tail"]}}})");
    EquipmentManager& odd = *object.GetComponent<EquipmentManager>();
    PutInBag(0, "Club");
    odd.TryIncomingTransfer(*bag, 0, 0);
    EXPECT_THAT(odd.Slots(), testing::IsEmpty());
    // The storage has one place for "Tail", but without a row in EqpSlots the manager makes no
    // slot for it and the Club is refused.
    EXPECT_EQ(Contents(odd), "-");
}

TEST_F(EquipmentTest, NoWeaponTakesAwayTheHerosOwnAttack) {
    // The Knuckles lend "Slash", which the hero already has, and the Stick has no weapon row at
    // all. Taking off either must leave his own attack in place.
    for (const char* weapon : {"Knuckles", "Stick"}) {
        Wear(WeaponIndex, weapon);
        TakeOff(WeaponIndex);
        EXPECT_TRUE(hero->HasAttack("Slash")) << weapon;
    }
    EXPECT_TRUE(log.Contains("no EqpWeaponDef for the item 'Stick'"));
}

TEST_F(EquipmentTest, NeitherADragNorASwapPutsAnItemIntoTheWrongSlot) {
    PutInBag(0, "Wood");
    PutInBag(1, "Vest");
    PutInBag(2, "Bow");
    Wear(WeaponIndex, "Club");
    // Wood has no equipment row and the Vest belongs on the body. Both are tried from the bag's
    // side and from the equipment's, because a swap can be started at either end and would put the
    // bag's item into the weapon slot.
    for (const int index : {0, 1}) {
        equipment->TryIncomingTransfer(*bag, index, WeaponIndex);
        bag->TryOutgoingTransfer(*equipment, WeaponIndex, index);
        bag->TryIncomingTransfer(*equipment, WeaponIndex, index);
        equipment->TryOutgoingTransfer(*bag, index, WeaponIndex);
    }
    equipment->TryInternalTransfer(WeaponIndex, BodyIndex);
    EXPECT_EQ(Contents(*equipment), "Club 1, -, -, -, -, -");
    EXPECT_TRUE(log.Contains("(item slot type: 'Body', widget slot type: 'Weapon')"));

    // The Bow fits the slot, so this swap goes through and the Club lands in the bag's slot 2,
    // where the Bow was.
    bag->TryIncomingTransfer(*equipment, WeaponIndex, 2);
    equipment->TryIncomingTransfer(*bag, 1, BodyIndex);
    EXPECT_EQ(Contents(*equipment), "Bow 1, Vest 1, -, -, -, -");
    EXPECT_EQ(Contents(*bag), "Wood 1, -, Club 1");
}

TEST_F(DefaultEquipmentTest, IsGivenOnceWithinItsLimitsAndWaitsForTheHero) {
    EXPECT_EQ(Contents(*equipment), "Club 1, Vest 1, Bread 7, -, -, Potion 20");

    DestroyImmediately(hero->Object());
    // These managers start with no hero in the scene. The second pair of calls shows that a slot
    // emptied by the player is not filled with the default item again.
    CreateManagers();
    TakeOff(WeaponIndex);
    CreateManagers();
    hero = &MakeUnit("Hero", players);
    RunFrames();
    EXPECT_EQ(MainAttack(), "Slash");
    // The Vest was worn before this hero existed, so its defence of 4 has to reach him when he
    // appears.
    EXPECT_EQ(hero->defence().Total(), 4);
}

TEST_F(PerksTest, BuffsLastWhileWornAndTakeOnlyTheirOwnModifiersAway) {
    Wear(BodyIndex, "Vest");
    // The Ring has passive perks and no active one, so there is nothing to use.
    EXPECT_EQ(equipment->TryUse(&Wear(FingerIndex, "Ring")), UnidentifiedError);
    Wear(NeckIndex, "Amulet");
    EXPECT_EQ(hero->strength().Total(), 3);
    EXPECT_EQ(hero->health().valueMax().Total(), 150);
    EXPECT_EQ(hero->health().regenRate().Total(), 5);

    TakeOff(FingerIndex);
    TakeOff(NeckIndex);
    // The one modifier left is the Vest's. The Ring's defence of 2 must go without touching the 4
    // that the Vest gives.
    EXPECT_EQ(hero->Modifiers().size(), 1u);
    EXPECT_EQ(hero->defence().Total(), 4);
    EXPECT_EQ(hero->health().valueMax().Total(), 100);
}

TEST_F(PerksTest, FoodHealsOverTimeAlsoWhenItWasTheLast) {
    EquipmentManager::Slot& slot = Wear(SupplementIndex, "Bread");
    EXPECT_EQ(equipment->TryUse(&slot), ResourceIsFull);
    EXPECT_EQ(slot.CooldownFraction(), 0);

    // Starts with a text, so that the nullopt expected below can only come from the event. The
    // item id is empty there because the only Bread was spent.
    std::optional<std::string> used = "nothing yet";
    Game::Unit::Events::onItemUsed.Subscribe(this, [&](Game::Unit&, const auto& itemId) { used = itemId; });
    Hit(80);
    EXPECT_EQ(equipment->TryUse(&slot), Success);
    EXPECT_EQ(used, std::nullopt);
    EXPECT_EQ(equipment->TryUse(&slot), UnidentifiedError);
    RunSeconds(5.5);
    // Eat gives 30 over 10 seconds in whole steps of 3 a second: five steps after 5.5 seconds make
    // 20 + 15 = 35. The effect outlives the emptied slot and ends at 20 + 30 = 50.
    EXPECT_EQ(Health(), 35);
    RunSeconds(10);
    EXPECT_EQ(Health(), 50);
}

TEST_F(PerksTest, APotionKeepsItsCooldownWhileItsStackShrinks) {
    EquipmentManager::Slot& slot = Wear(SupplementIndex, "Potion", 3);
    Hit(80);
    EXPECT_EQ(equipment->TryUse(&slot), Success);
    // A quarter of the maximum of 100 is added to the 20 left after the hit.
    EXPECT_EQ(Health(), 45);
    // Heal has two effect rows, and the first names a file that does not exist. It must not keep
    // the second from appearing at the chest.
    EXPECT_EQ(Scene::Find<SpecialEffect>()->Object().Parent(), hero->Model().GetPoint(UnitKeyPoints::Chest));

    RunSeconds(1.5);
    EXPECT_EQ(equipment->TryUse(&slot), IsOnCooldown);
    EXPECT_NEAR(slot.CooldownFraction(), 0.5f, 0.02f);
    RunSeconds(1.6);
    // By now 3.1 seconds have passed and the cooldown of 3 is over, so the refusal is due to death
    // alone. It also costs no potion.
    Hit(100);
    EXPECT_EQ(equipment->TryUse(&slot), CasterIsDead);
    EXPECT_EQ(slot.ItemData().stack, 2);
}

TEST_F(PerksTest, AHornCallsAnAllyToTheHerosRight) {
    EXPECT_EQ(equipment->TryUse(&Wear(UnitIndex, "Horn")), Success);
    const Qel::Unit& ally = *Qel::Unit::Instances().back();
    EXPECT_EQ(ally.Id(), "Knight");
    EXPECT_EQ(ally.Team(), players);
    EXPECT_EQ(ally.Position(), hero->Position() + glm::vec3(2, 0, 0));

    equipment->TryUse(&Wear(UnitIndex, "Whistle"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("unknown unit 'Dragon'")));
    // A failed call leaves the list of units as it was, with the Knight still last.
    EXPECT_EQ(Qel::Unit::Instances().back(), &ally);
}

TEST_F(PerksTest, ARowWithoutAUsableClassMakesNoPerk) {
    // "Unheard" has no row in PerksMetas, while "Lost" has one but still gives no perk. The first
    // pair is written out because the type of the list is deduced from it.
    for (const auto& [className, message] :
         {std::pair{"", "is empty"}, {"Unheard", "Couldn't identify"}, {"Lost", "is not initialized"}}) {
        PassivePerkDef def;
        def.Class = className;
        EXPECT_EQ(Perk::Create(*hero, def), nullptr);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(ExpirienceTest, OnlyTheHerosKillsCountAndOnlyUpToTheCap) {
    std::vector<int> gains;
    Resolve<ExpirienceManager>()->onHeroGainsExp.Subscribe(
        this, [&](int amount, SceneObject*) { gains.push_back(amount); });
    // Neither an ally's kill nor a death without a killer may count, so the total below is that of
    // the third kill.
    Kill(3, &MakeUnit("Dummy", players));
    Kill(3, nullptr);
    Kill(3, hero.Get());
    EXPECT_EQ(Resolve<ExpirienceModule>()->GetExpirience("Hero"), 20);

    Kill(99, hero.Get());
    EXPECT_EQ(hero->Level(), ExpirienceModule::LevelMax());
    // One fanfare and one effect are expected for the whole gain, however many levels it brings.
    EXPECT_THAT(sounds, ElementsAre("fanfare"));
    EXPECT_EQ(Scene::FindAll<SpecialEffect>().size(), 1u);
    Kill(1, hero.Get());
    // The last kill adds no entry, because the hero is already at the highest level.
    EXPECT_THAT(gains, ElementsAre(20, 500));
}

TEST_F(ExpirienceTest, ANewHeroGetsTheSavedLevelAndAttributes) {
    SharedLogicCommand::ExpirienceModule::ConsumeExpirience("Hero", 100);
    SharedLogicCommand::ExpirienceModule::SpendAttributePoints("Hero", UnitAttributes::Agility, 2);
    // Spending points reaches the living hero at once, without new managers.
    EXPECT_EQ(hero->agility().Total(), 2);

    hero = &MakeUnit("Hero", players);
    CreateManagers();
    EXPECT_EQ(hero->Level(), 2);
    // The saved points are applied to the new hero once: 2, not 4.
    EXPECT_EQ(hero->agility().Total(), 2);
}
