/*
 * Loads whole scenes and asks the global navigation about them, to show which objects end up as
 * obstacles in the mesh. A frame runs after each load before the questions are put. Loading
 * another scene replaces the mesh, so paths of the old one are no longer found.
 */
#include "engine/navigation/Navigation.h"

#include "support/engine/EngineTest.h"

namespace {

using NavigationTest = EngineTest;

TEST_F(NavigationTest, EachSceneGetsAMeshFromWhatStandsStillInIt) {
    Provide("Scenes/Yard", R"({"children": [
        {"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"Size": [60, 1, 20]}}},
        {"position": [-20, 0, 0], "scale": 4, "components": {"BoxCollider": {}}},
        {"position": [-12, 0, 0], "active": false, "components": {"CapsuleCollider": {"Radius": 2}}},
        {"position": [-4, 0, 0], "components": {"NavigationObstacle": {"Radius": 2}}},
        {"position": [4, 0, 0], "components": {"SphereCollider": {"Radius": 2, "IsTrigger": true}}},
        {"position": [12, 0, 0], "components": {"SphereCollider": {"Radius": 2}, "Rigidbody": {}}},
        {"position": [20, 0, 0], "layer": "Sensors", "components": {"SphereCollider": {"Radius": 2}}}]})");
    Provide("Scenes/Void", "{}");

    Scene::Load("Yard");
    RunFrames();
    // The objects left of the middle block: a collider, an inactive one and a NavigationObstacle.
    // Those on the right don't: a trigger, a collider with a Rigidbody and one on the layer
    // Sensors. Each blocker reaches 2 m from its centre and the margin adds to that, so a search
    // within 2 m finds no ground there.
    for (const float x : {-20, -12, -4, 4, 12, 20})
        EXPECT_EQ(Navigation::NearestPoint({x, 0, 0}, 2).has_value(), x > 0) << "at " << x;
    std::vector<glm::vec3> corners;
    EXPECT_TRUE(Navigation::FindPath({-26, 0, 0}, {26, 0, 0}, corners));
    // More than two corners means that the path bends around the blockers on the straight line.
    EXPECT_GT(corners.size(), 2u);

    Scene::Load("Void");
    RunFrames();
    EXPECT_FALSE(Navigation::FindPath({-26, 0, 0}, {26, 0, 0}, corners));
}

} // namespace
