/*
 * Fells trees and breaks rocks in the camp, by single hits or by Break, and checks what drops,
 * what is heard, what remains visible and solid, and when an object is renewed. Objects are looked
 * up by name at each use, so the same helpers work before and after a restart. Renewal depends on
 * the device clock and on the hero's distance, and the helpers set each of them separately.
 */
#include "app/scene/HeroProvider.h"
#include "base/UtcClock.h"
#include "engine/physics/Collider.h"
#include "units/items/PickableItem.h"
#include "units/unit/GameUnit.h"
#include "world/breakables/BreakableObjectEntity.h"
#include "world/breakables/BreakableObjectsService.h"
#include "world/location/CampFixture.h"

namespace {

class BreakablesTest : public CampFixture {
protected:
    static BreakableObjectEntity& Tree() { return Named<BreakableObjectEntity>("Oak1"); }
    static BreakableObjectEntity& Rock() { return Named<BreakableObjectEntity>("Boulder1"); }

    static Damage::Result Hit(BreakableObjectEntity& entity, float damage = 1) {
        return entity.TakeDamage({damage, DamageTypes::Physical});
    }

    static bool IsSolid(const BreakableObjectEntity& entity) {
        return entity.Object().GetComponent<Collider>()->IsEnabled();
    }

    static void LetAnHourPass() {
        // The time is read once, when the lambda is made and the old source is still in place;
        // read inside the body, it would call itself. The clock then stands still an hour ahead,
        // and a further call adds an hour to that.
        DeviceClock::SetSource(
            [now = DeviceClock::UtcNow()] { return now + TimeSpan(TimeSpan::TicksPerHour); });
    }

    void AwaitRenewCheck(const BreakableObjectEntity& entity, float heroDistance) {
        FindHero()->Object().SetPosition(entity.WorldPosition() + Axis::Forward * heroDistance);
        // The renewal is checked only once in so many frames, so this runs long enough to meet a
        // check with the hero in his new place.
        RunFrames(BreakableObjectEntity::FramesBetweenRenewChecks);
    }
};

TEST_F(BreakablesTest, EveryHitDropsOneProductAndTakesOneShot) {
    BootAndListen();
    BreakableObjectEntity& tree = Tree();
    std::vector<std::string> events;
    tree.OnRefresh.Subscribe(this, [&] { events.push_back("refresh"); });
    BreakablesEvents::onBroken.Subscribe(this, [&] { events.push_back("loot"); });
    tree.OnBroken.Subscribe(this, [&] { events.push_back("broken"); });

    // The damage of 1000 shows that a hit takes one shot whatever its strength. Were ShotsToBreak
    // 4, three such hits would leave a health of 1/4 and three products on the ground.
    for (int shot = 1; shot < tree.ShotsToBreak; ++shot)
        EXPECT_FALSE(Hit(tree, 1000).targetDied);
    EXPECT_FLOAT_EQ(tree.NormalizedHealth(), 1.0f / tree.ShotsToBreak);
    const std::vector<PickableItem*> products = Scene::FindAll<PickableItem>();
    ASSERT_EQ(std::ssize(products), tree.ShotsToBreak - 1);
    for (const PickableItem* product : products) {
        const glm::vec3 offset = product->Object().Position() - tree.WorldPosition();
        EXPECT_EQ(product->data, (ItemData{"Wood", 1, 1}));
        EXPECT_NEAR(std::hypot(offset.x, offset.z), 2, 0.201);
        EXPECT_NEAR(offset.y, 1.5, 0.201);
    }

    EXPECT_TRUE(Hit(tree).targetDied);
    const size_t dropped = Scene::FindAll<PickableItem>().size();
    EXPECT_GT(dropped, products.size() + 1) << "the last hit's product, and the tree's loot";
    // A broken tree takes no further hit: nothing more drops, and the count of hit sounds below
    // stays at ShotsToBreak.
    EXPECT_EQ(Hit(tree).type, Damage::Result::Types::Undamageable);
    EXPECT_EQ(Scene::FindAll<PickableItem>().size(), dropped);
    // The hits before the last raise none of these events; breaking raises all three, in this
    // order.
    EXPECT_THAT(events, testing::ElementsAre("refresh", "loot", "broken"));
    EXPECT_EQ(TimesPlayed("sound_hit_wood"), tree.ShotsToBreak);
}

TEST_F(BreakablesTest, AFelledTreeTopplesAndIsStillAStumpAfterARestart) {
    BootAndListen();
    const SceneObject& trunk = *Tree().Object().FindChild("Trunk");
    Tree().Break();
    // The stump shows and the collider goes at once, while the trunk is still falling and is
    // hidden only later.
    EXPECT_TRUE(Shows(Tree(), "Stump"));
    EXPECT_FALSE(IsSolid(Tree()));
    EXPECT_TRUE(RunUntil([&] { return !trunk.IsActive(); }));
    EXPECT_NEAR(AngleBetween(trunk.Up(), Axis::Up), 82, 4);
    EXPECT_EQ(TimesPlayed("sound_tree_fall"), 1);
    Rock().Break();
    RunFrames();

    // The trunk reference belongs to the scene before the restart and is not used after it; the
    // names below find the new objects.
    Restart();
    EXPECT_TRUE(Tree().IsBroken());
    EXPECT_TRUE(Shows(Tree(), "Stump"));
    EXPECT_FALSE(Shows(Tree(), "Trunk"));
    EXPECT_FALSE(IsSolid(Tree()));
    EXPECT_FALSE(Shows(Rock(), "Model"));
    EXPECT_FALSE(IsSolid(Rock()));
    EXPECT_TRUE(Shows(Named<BreakableObjectEntity>("Oak2"), "Trunk"));
}

TEST_F(BreakablesTest, ATreeRenewsOnlyAfterItsCooldownAndWithTheHeroFarAway) {
    BootAndListen();
    BreakableObjectEntity& tree = Named<BreakableObjectEntity>("Oak2");
    while (!tree.IsBroken())
        Hit(tree);
    // The distance is enough here but the cooldown has not passed. The next check has the time but
    // a hero just inside 20, and only the third has both.
    AwaitRenewCheck(tree, 20.1f);
    EXPECT_TRUE(tree.IsBroken());

    LetAnHourPass();
    AwaitRenewCheck(tree, 19.9f);
    EXPECT_TRUE(tree.IsBroken());

    AwaitRenewCheck(tree, 20.1f);
    EXPECT_FALSE(tree.IsBroken());
    EXPECT_EQ(tree.NormalizedHealth(), 1);
    EXPECT_TRUE(IsSolid(tree));
    EXPECT_TRUE(Shows(tree, "Trunk"));
    EXPECT_FALSE(Shows(tree, "Stump"));
    EXPECT_NEAR(tree.Object().FindChild("Trunk")->Up().y, 1, 1e-5);
}

TEST_F(BreakablesTest, ARockBreaksAloudAndComesBackTimeAfterTime) {
    BootAndListen();
    BreakableObjectEntity& rock = Rock();
    // The sound counts run on over the rounds, hence the products with the round. Each break falls
    // at the hour the clock was last moved to, so every round needs its own hour for the cooldown.
    for (int round = 1; round <= 3; ++round) {
        Resolve<BreakableObjectsService>()->RefreshBreakableObject(rock.GuidId());
        while (!rock.IsBroken())
            Hit(rock);
        EXPECT_FALSE(Shows(rock, "Model"));
        EXPECT_EQ(TimesPlayed("sound_rock_break"), round);
        EXPECT_EQ(TimesPlayed("sound_hit_stone"), round * rock.ShotsToBreak);

        LetAnHourPass();
        AwaitRenewCheck(rock, 23);
        ASSERT_TRUE(Shows(rock, "Model"));
        EXPECT_TRUE(IsSolid(rock));
    }
}

TEST_F(BreakablesTest, OfTwoObjectsWithOneGuidTheFirstCounts) {
    BootAndListen();
    const size_t count = Resolve<BreakableObjectsService>()->BreakableObjects().size();
    // The copy carries the guid of Oak1, which makes the twin the double, while Oak2 keeps a guid
    // of its own.
    Instantiate(Tree().Object()).SetName("Twin");
    EXPECT_TRUE(Named<GuidContainer>("Twin").CheckAlreadyExistGuid());
    EXPECT_FALSE(Named<GuidContainer>("Oak2").CheckAlreadyExistGuid());

    // A second service loads the scene afresh, now that the twin is in it. It must find as many
    // objects as were known before, keep the first tree for the guid and name the twin in its
    // error.
    BreakableObjectsService service;
    BuildUp(&service);
    service.Load();
    EXPECT_EQ(service.BreakableObjects().size(), count);
    EXPECT_EQ(service.GetExistingBreakableObject(Tree().GuidId()), &Tree());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Twin")));
}

TEST_F(BreakablesTest, AnUnknownProductIsReportedAndTheHitStillCounts) {
    // The definition is replaced before the boot and gives oaks a product that does not exist. The
    // hit must report it once and still lower the health.
    Provide("Definitions/Harvesting", R"([{"SourceId": "Oak", "ProductId": "Acorn", "ProductMin": 1}])");
    BootAndListen();
    Hit(Tree());
    EXPECT_LT(Tree().NormalizedHealth(), 1);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Acorn")));
}

} // namespace
