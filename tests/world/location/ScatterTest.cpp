/*
 * Tests the random scattering of objects around a spawner. Generate fills the active group from a
 * weighted list of templates, and further calls either refill that group or open another,
 * depending on a flag. The tests look at the number, place and scale of the objects, at the
 * deletion of groups, and at lists that offer nothing to pick.
 */
#include "engine/scene/ComponentRegistry.h"
#include "support/engine/EngineTest.h"
#include "world/WorldComponents.h"
#include "world/location/ObjectGroup.h"
#include "world/location/ObjectsRandomSpawner.h"

namespace {

class ScatterTest : public EngineTest {
protected:
    void RegisterComponents(ComponentRegistry& registry) override { RegisterLocationComponents(registry); }

    // 31 objects a draw.
    ObjectsRandomSpawner& MakeSpawner() {
        Provide("Bush", "{}");
        Provide("Statue", "{}");
        // A radius of 10 covers about 314 square units, and one object for each 10 of them makes
        // 31.
        return *Spawn(R"({"position": [50, 0, 0], "components": {"ObjectsRandomSpawner": {
            "SpawnRadius": 10, "Density": [10, 10],
            "SpawnObjectParams": [{"EntityTemplate": "Statue"}, {"EntityTemplate": "Bush", "Weight": 2}]}}})")
                    .GetComponent<ObjectsRandomSpawner>();
    }
};

TEST_F(ScatterTest, FillsItsCircleByWeight) {
    ObjectsRandomSpawner& spawner = MakeSpawner();
    spawner.Generate();

    ASSERT_EQ(spawner.ActiveGroup->Entities().size(), 31u);
    for (const Ref<SceneObject>& entity : spawner.ActiveGroup->Entities()) {
        // The Statue is listed without a weight, so it is not picked and the Bush takes each draw.
        EXPECT_EQ(entity->Name(), "Bush");
        EXPECT_LE(glm::distance(entity->Position(), {50, 0, 0}), 10);
        EXPECT_EQ(entity->LocalScale().x, entity->LocalScale().z);
        // The height varies by up to 0.2 around 1, with a little room for rounding.
        EXPECT_NEAR(entity->LocalScale().y, 1, 0.2001);
    }
}

TEST_F(ScatterTest, ReplacesTheActiveGroupOrAddsAnother) {
    ObjectsRandomSpawner& spawner = MakeSpawner();
    spawner.Generate();
    spawner.Generate();
    EXPECT_EQ(spawner.Groups.size(), 1u);
    // 31 and not 62: the second call cleared the first one's objects.
    EXPECT_EQ(spawner.ActiveGroup->Object().Children().size(), 31u);

    spawner.CreateNewGroupOnGenerate = true;
    spawner.Generate();
    EXPECT_EQ(spawner.Groups.size(), 2u);

    spawner.DeleteGroup();
    // The older group remains but does not become active in its place.
    EXPECT_FALSE(spawner.ActiveGroup);
    EXPECT_EQ(spawner.Groups.size(), 1u);
    spawner.DeleteAllGroups();
    EXPECT_TRUE(spawner.Object().Children().empty());
}

TEST_F(ScatterTest, PlacesNothingWithNothingToPick) {
    ObjectsRandomSpawner& spawner = MakeSpawner();
    // Drops the Bush and leaves the weightless Statue: a group is still made, but it stays empty.
    // Unlike the empty list below, this logs no error.
    spawner.SpawnObjectParams.pop_back();
    spawner.Generate();
    EXPECT_TRUE(spawner.ActiveGroup->Entities().empty());

    spawner.SpawnObjectParams.clear();
    spawner.Generate();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Fill Object groups!"));
}

} // namespace
