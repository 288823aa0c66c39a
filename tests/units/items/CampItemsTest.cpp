#include "app/resources/AssetsContainer.h"
#include "app/resources/ResourceLoaderService.h"
#include "app/scene/HeroProvider.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "rules/storage/StorageModule.h"
#include "screens/inventory/TrashBucket.h"
#include "support/game/GameTest.h"
#include "units/equipment/EquipmentManager.h"
#include "units/items/InventoryManager.h"
#include "units/items/ItemModelController.h"
#include "units/items/ItemToss.h"
#include "units/items/PickableItem.h"
#include "units/model/UnitModelController.h"
#include "units/unit/GameUnit.h"
#include "world/night/HolyTree.h"
#include "world/night/TowerDefenseContainer.h"
#include "world/night/TowerDefenseService.h"

namespace {

class CampItemsTest : public GameTest {
protected:
    // A coin lying still at the point.
    static PickableItem& Lay(glm::vec3 at) {
        const ItemDef& coin = Resolve<Definitions>()->ItemDefDict.At("Coin");
        const PickableItem& base = *Resolve<AssetsContainer>()->PickableItemBasePref();
        return PickableItem::Spawn(
            base, {coin.Id, 1, coin.Durability},
            *ItemModelController::LoadTemplate(*Resolve<IResourceLoaderService>(), coin), at,
            PickableItem::RandomYaw());
    }

    // A coin popping out as loot does, at the point and away from it.
    static Ref<PickableItem> Toss(glm::vec3 at, glm::vec3 outward) {
        PickableItem& item = Lay(at);
        ItemToss{}.Apply(item, outward);
        return &item;
    }

    // Along the ground, from the hero's middle.
    static float DistanceFromHero(const PickableItem& item) {
        const glm::vec3 offset = item.Object().Position() - Hero().Position();
        return std::hypot(offset.x, offset.z);
    }

    // By the arrow keys, as a player would, until he has it or has given up.
    void WalkUpTo(const Ref<PickableItem>& item) {
        const glm::vec3 target = item->Object().Position();
        for (int frame = 0; frame < 150 && item; ++frame)
            Steer(target);
        LetGo();
    }

    // Round and round, as near as he can keep to the point.
    void WalkRound(glm::vec3 centre, float radius, int laps) {
        constexpr int Stops = 32;
        for (int stop = 0; stop <= Stops * laps; ++stop) {
            const float angle = glm::two_pi<float>() * static_cast<float>(stop) / Stops;
            const glm::vec3 target = centre + glm::vec3(std::sin(angle), 0, -std::cos(angle)) * radius;
            for (int frame = 0; frame < 5; ++frame)
                Steer(target);
        }
        LetGo();
    }

private:
    // Holds the keys that lead to the target for a frame.
    void Steer(glm::vec3 target) {
        for (size_t i = 0; i < Keys.size(); ++i) {
            const bool wanted = glm::dot(target - Hero().Position(), Keys[i].second) > 0.2f;
            if (std::exchange(_held[i], wanted) != wanted)
                Input::Post(ButtonEvent{Keys[i].first, wanted});
        }
        RunFrames();
    }

    void LetGo() {
        for (size_t i = 0; i < Keys.size(); ++i) {
            if (std::exchange(_held[i], false))
                Input::Post(ButtonEvent{Keys[i].first, false});
        }
        RunFrames(20);
    }

    static constexpr std::array<std::pair<Key, glm::vec3>, 4> Keys{
        {{Key::D, Axis::Right}, {Key::A, -Axis::Right}, {Key::W, Axis::Forward}, {Key::S, -Axis::Forward}}};
    std::array<bool, 4> _held{};
};

TEST_F(CampItemsTest, EveryItemHasAnIconAndCanBeDroppedAndPickedUpAgain) {
    BootCamp();
    InventoryManager& bag = *Resolve<InventoryManager>();
    const AssetsContainer& assets = *Resolve<AssetsContainer>();

    for (const ItemDef& def : Resolve<Definitions>()->ItemDefs) {
        SCOPED_TRACE(def.Id);
        EXPECT_NE(assets.ItemIcon(def.IconKey), assets.DefaultItemIcon());

        SharedLogicCommand::StorageModule::Insert(def.Id, 1, def.Durability, bag.StorageId(), 0);
        const Ref<PickableItem> item = bag.TryDrop(0, {40, 1, 40}, 0, {1, 0});
        ASSERT_TRUE(item);
        bag.TryPick(*item, true);
        RunFrames();
        EXPECT_FALSE(item);
    }
}

// Under the camp's camera, the coins that are drawn at the hero's feet lie up to 2 m or so from his middle.
constexpr float Reach = 1.8f;

TEST_F(CampItemsTest, TheHeroPicksUpWhatLiesWithinHisReachOnEverySideAndNothingFarther) {
    BootCamp();
    const glm::vec3 hero = Hero().Position();
    for (const float distance : {0.0f, 1.0f, Reach - 0.1f, Reach + 0.1f, Reach + 0.6f}) {
        for (int bearing = 0; bearing < 360; bearing += 45) {
            SCOPED_TRACE(fmt::format("{} m off, bearing {}", distance, bearing));
            const float angle = glm::radians(static_cast<float>(bearing));
            const int before = CountInBag("Coin");
            const Ref<PickableItem> coin =
                &Lay(hero + glm::vec3(std::sin(angle), 0, std::cos(angle)) * distance);
            RunSeconds(0.5);
            const bool within = distance < Reach;
            EXPECT_EQ(!coin, within);
            EXPECT_EQ(CountInBag("Coin") - before, within ? 1 : 0);
            if (!coin)
                continue;
            EXPECT_NEAR(coin->Object().Position().y, hero.y, 0.02f) << "it lies on the ground";
            EXPECT_NEAR(DistanceFromHero(*coin), distance, 0.02f);
            DestroyImmediately(coin->Object());
        }
    }
}

TEST_F(CampItemsTest, WhatTheHeroDropsFromAnyOfHisPanelsLandsOutOfHisReach) {
    // It leaves his chest just beyond his body, and may be picked up from the first moment: were it
    // within his reach there, on its way or where it lands, he would take it straight back.
    BootCamp();
    const Game::Unit& hero = Hero();
    const glm::vec3 chest = hero.Model().GetPosition(UnitKeyPoints::Chest);
    const StorageModule& storage = *Resolve<StorageModule>();
    EquipmentManager& equipment = *Scene::Find<EquipmentManager>();
    // The bag and the trash bucket drop coins; the equipment drops the sword that he wears from the start.
    const std::array<std::pair<StorageManager*, int>, 3> slots{
        {{&*Resolve<InventoryManager>(), 0},
         {&equipment, equipment.GetStorageSlotIndex("Weapon")},
         {Scene::Find<TrashBucketManager>(), 0}}};
    for (const auto& [manager, slot] : slots) {
        const std::string& storageId = manager->StorageId();
        const ItemData item =
            storage.IsEmpty(storageId, slot) ? ItemData{"Coin", 5, 1} : storage.GetData(storageId, slot);
        for (int bearing = 0; bearing < 360; bearing += 45) {
            SCOPED_TRACE(fmt::format("{} from the {}, bearing {}", item.id, storageId, bearing));
            if (storage.IsEmpty(storageId, slot))
                SharedLogicCommand::StorageModule::Insert(item.id, item.stack, item.durability, storageId,
                                                          slot);
            const float angle = glm::radians(static_cast<float>(bearing));
            const Ref<PickableItem> dropped =
                manager->TryDrop(slot, chest, hero.Def().BodySize, {std::sin(angle), std::cos(angle)});
            ASSERT_TRUE(dropped);
            EXPECT_FALSE(RunUntil([&] { return !dropped; }, 3)) << "taken back";
            if (!dropped)
                continue;
            EXPECT_NEAR(dropped->Object().Position().y, hero.Position().y, 0.02f);
            EXPECT_GT(DistanceFromHero(*dropped), Reach + 0.25f) << "a step back would take it";
            EXPECT_TRUE(storage.IsEmpty(storageId, slot));
            DestroyImmediately(dropped->Object());
        }
    }
}

TEST_F(CampItemsTest, LootThatFallsIntoASolidThingIsPutOutWithinTheHerosReach) {
    // A foe may fall against a wall, a building, a tree or the Holy Tree, and its loot pops out inside them.
    BootCamp();
    Hero().Object().SetPosition({0, 0, -3});
    std::vector<Ref<PickableItem>> items;
    for (const Collider* solid : Scene::FindAll<Collider>()) {
        const SceneObject& thing = solid->Object();
        if (solid->IsTrigger() || thing.GetComponentInParent<Rigidbody>() || thing.Name() == "Ground")
            continue;
        const glm::mat4 place = thing.WorldMatrix();
        const glm::vec3 centre = place * glm::vec4(solid->Centre(), 1);
        // Near the middle and near the sides.
        const auto* box = dynamic_cast<const BoxCollider*>(solid);
        const auto* capsule = dynamic_cast<const CapsuleCollider*>(solid);
        const glm::vec3 spread =
            box ? box->Size() * 0.35f : glm::vec3(capsule ? capsule->Radius() * 0.5f : 0.3f);
        for (const glm::vec2 corner : {glm::vec2(0, 0), {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            glm::vec3 at = place * glm::vec4(solid->Centre() + glm::vec3(corner.x, 0, corner.y) * spread, 1);
            at.y = 0.3f;
            const glm::vec3 away = at - glm::vec3(centre.x, at.y, centre.z);
            items.push_back(Toss(at, glm::length(away) > 0 ? Normalized(away) : Axis::Forward));
        }
    }
    ASSERT_GT(items.size(), 500u);
    RunSeconds(3);

    // What lies on the walkable ground is surely within his reach; he walks up to the rest.
    std::vector<Ref<PickableItem>> doubtful;
    for (const Ref<PickableItem>& item : items) {
        if (!item)
            continue;
        const glm::vec3 place = item->Object().Position();
        const std::optional<glm::vec3> ground = Navigation::NearestPoint(place, 3);
        if (!ground || place.y < -0.02f ||
            glm::distance(glm::vec2(place.x, place.z), glm::vec2(ground->x, ground->z)) > 0.9f)
            doubtful.push_back(item);
        else
            DestroyImmediately(item->Object());
    }
    EXPECT_LT(doubtful.size(), 100u);
    for (const Ref<PickableItem>& item : doubtful) {
        if (!item)
            continue;
        const glm::vec3 place = item->Object().Position();
        Hero().health().SetValue(Hero().health().valueMax().Total());
        Hero().Object().SetPosition(Navigation::NearestPoint(place, 3).value_or(place));
        WalkUpTo(item);
        EXPECT_FALSE(item) << "out of reach at " << place.x << ", " << place.y << ", " << place.z;
    }
}

TEST_F(CampItemsTest, TheLootOfFoesKilledAtTheHolyTreeIsPickedUpByWalkingRoundIt) {
    // A night of the third level. Its foes strike the tree from all sides, where a blow now and then fells
    // one among the others, until the tree falls and they all die where they stand.
    clock->SetFrameSeconds(1.0 / 30);
    BootCamp();
    for (int night = 0; night < 6; ++night)
        SharedLogicCommand::TowerDefenseModule::CompleteSubLevel();
    Hero().isInvulnerable = true;
    const glm::vec3 tree = Resolve<TowerDefenseContainer>()->HolyTree()->WorldPosition();
    const auto strikingTheTree = [&] {
        for (Qel::Unit* foe : Qel::Unit::Instances()) {
            const glm::vec3 place = foe->Position();
            if (&foe->Object() != &Hero().Object() && !foe->IsDead() &&
                glm::distance(glm::vec2(place.x, place.z), glm::vec2(tree.x, tree.z)) < 3)
                return foe;
        }
        return static_cast<Qel::Unit*>(nullptr);
    };
    const TowerDefenseService& nights = *Resolve<TowerDefenseService>();
    Resolve<TowerDefenseService>()->StartNextLevel();
    int felled = 0;
    for (int second = 0; second < 180 && nights.LevelInProgress(); ++second) {
        if (Qel::Unit* foe = strikingTheTree(); foe && second % 2 == 0) {
            foe->TakeDamage({1e6f, DamageTypes::Physical, &Hero()});
            ++felled;
        }
        RunSeconds(1);
    }
    ASSERT_FALSE(nights.LevelInProgress());
    ASSERT_GT(felled, 3);
    RunSeconds(3);

    const auto lyingAtTheTree = [&] {
        std::vector<std::string> found;
        for (const PickableItem* item : Scene::FindAll<PickableItem>()) {
            const glm::vec3 place = item->Object().Position();
            if (glm::distance(glm::vec2(place.x, place.z), glm::vec2(tree.x, tree.z)) < 3)
                found.push_back(
                    fmt::format("{} at {:.2f}, {:.2f}, {:.2f}", item->data.id, place.x, place.y, place.z));
        }
        return found;
    };
    ASSERT_GT(lyingAtTheTree().size(), 10u);

    // Against the trunk, where it stops him.
    WalkRound(tree, 1.6f, 2);
    EXPECT_THAT(lyingAtTheTree(), testing::IsEmpty());
}

} // namespace
