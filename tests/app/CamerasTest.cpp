/*
 * Tests the camera components on small scenes spawned from JSON: following a target, a stack that
 * picks the active camera, an orbit steered by the mouse, and a fader that thins scenery between
 * the eye and the watched units. A test lets frames pass through RunFrames, RunSeconds or
 * RunUntil, then compares positions, camera state or fade values with numbers worked out from its
 * JSON. Frames last a sixtieth of a second, and the expected values rest on that step. The fader
 * tests put SimpleFollowCamera and OccluderFader on one object, so moving the hero also moves the
 * eye and its sight lines.
 */
#include "app/AppComponents.h"
#include "app/cameras/CameraSettings.h"
#include "app/cameras/CameraStack.h"
#include "app/cameras/OccluderFader.h"
#include "app/cameras/wexCameraRotate.h"
#include "core/di/ContainerHolder.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/ModelRenderer.h"
#include "support/AllocationCount.h"
#include "support/engine/EngineTest.h"

namespace {

using testing::ElementsAre;

// Adds the app's components to the registry, so that the JSON scenes can name types such as
// CameraStack or OccluderFader.
class Cameras : public EngineTest {
    void RegisterComponents(ComponentRegistry& registry) override { RegisterAppComponents(registry); }
};

TEST_F(Cameras, AFollowerSnapsToItsOffsetOrCoversAShareOfTheWayEachStep) {
    const SceneObject& root = Spawn(R"({"children": [{"name": "Hero", "position": [10, 0, 0]},
        {"name": "Snap", "components": {"SimpleFollowCamera": {"target": "#Hero", "offset": [0, 5, 0]}}},
        {"name": "Glide", "components": {"SimpleFollowCamera": {"target": "#Hero", "smoothing": true, "moveSmoothing": 12}}},
        {"name": "Idle", "components": {"SimpleFollowCamera": {"offset": [0, 5, 0]}}}]})");
    // Snap lands on the hero's place plus its offset. Glide covers 12 / 60 = 0.2 of the 10 units
    // in this frame, hence x = 2. Idle has an offset but no target, so it stays at the origin.
    RunFrames();
    EXPECT_EQ(root.FindChild("Snap")->Position(), glm::vec3(10, 5, 0));
    EXPECT_NEAR(root.FindChild("Glide")->Position().x, 2, 0.001);
    EXPECT_EQ(root.FindChild("Idle")->Position(), glm::vec3(0));
}

TEST_F(Cameras, OnlyTheTopOfTheStackSeesAndHearsAndTheLastOneStays) {
    CameraStack& stack = *Spawn(R"({"components": {"CameraStack": {}}})").GetComponent<CameraStack>();
    // The stack is registered and initialisation marked complete before the scene with the nodes
    // is spawned, so that the nodes have a stack to join as they start.
    ContainerHolder::Container().RegisterInstance<CameraStack>(&stack);
    *GameInitState::InitComplete = true;
    std::vector<std::string> changes;
    // Notes the switches in order, so the test also sees that the old camera goes off before the
    // next one comes on.
    stack.OnCameraChanged.Subscribe(&stack, [&](Camera& camera, bool isOn) {
        changes.push_back(fmt::format("{} {}", camera.Object().Name(), isOn));
    });
    const SceneObject& root = Spawn(R"({"children": [
        {"name": "A", "components": {"Camera": {}, "AudioListener": {}, "CameraStackNode": {"_activateOnStart": true}}},
        {"name": "B", "components": {"Camera": {}, "CameraStackNode": {}}}]})");
    const std::vector<Camera*> cameras = root.GetComponentsInChildren<Camera>();
    RunFrames();
    // B has a node as well, but without _activateOnStart it waits to be pushed.
    EXPECT_THAT(Camera::All(), ElementsAre(cameras[0]));

    stack.Push(cameras[1]);
    EXPECT_THAT(Camera::All(), ElementsAre(cameras[1]));
    EXPECT_FALSE(root.GetComponentInChildren<AudioListener>()->IsEnabled());
    // Destroying the top camera hands the view back to A. Removing A, by now the last one, leaves
    // it on, and pushing null ends in an error; neither adds an entry to changes.
    DestroyImmediately(cameras[1]->Object());
    stack.RemoveCamera(cameras[0]);
    stack.Push(nullptr);
    EXPECT_THAT(Camera::All(), ElementsAre(cameras[0]));
    EXPECT_THAT(changes, ElementsAre("A true", "A false", "B true", "B false", "A true"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Can't push null to camera stack"));
}

TEST_F(Cameras, TheOrbitKeepsTheWayOfTheLastDragAndReturnsFromAFocus) {
    const SceneObject& root =
        Spawn(R"({"children": [{"name": "Car"}, {"name": "Wheel", "position": [2, 1, 0]},
        {"name": "Eye", "position": [0, 2, -10], "components": {"Camera": {"FieldOfView": 60}, "CameraSettings": {},
         "wexCameraRotate": {"car": "#Car", "floatingSpeed": 10, "verticalConstr": {"min": 1, "max": 3}, "decalFOV": 20}}}]})");
    SceneObject& eye = *root.FindChild("Eye");
    wexCameraRotate& orbit = *eye.GetComponent<wexCameraRotate>();
    // Signed turn about the vertical axis over 60 frames. DeltaAngle takes the short way round, so
    // going from 355 to 5 counts as 10 and not as -350.
    const auto turnInASecond = [&] {
        const float before = ToEuler(eye.Rotation()).y;
        RunFrames(60);
        return DeltaAngle(before, ToEuler(eye.Rotation()).y);
    };
    EXPECT_NEAR(turnInASecond(), 10, 0.1);
    // Dragging left, x from 500 to 400, turns the idle drift of 10 degrees a second round to -10.
    // The vertical travel lowers the eye from its height of 2, and verticalConstr holds it at 1 or
    // above.
    mouse.Drag({500, 100}, {400, 600});
    EXPECT_THAT(eye.Position().y, testing::AllOf(testing::Ge(1), testing::Lt(2)));
    EXPECT_NEAR(turnInASecond(), -10, 0.1);

    // Taken just before the focus starts, as this is the place the eye has to come back to.
    const glm::vec3 left = eye.Position();
    orbit.SetFocus(root.FindChild("Wheel"));
    orbit.SetFOVMode(wexCameraRotate::FOV_MODE::DECAL);
    // Five seconds are enough for the eye to reach Wheel, while the DECAL mode swaps the field of
    // view for decalFOV. RestoreSettings then brings back the 60 the scene was spawned with.
    RunSeconds(5);
    EXPECT_LT(glm::distance(eye.Position(), {2, 1, 0}), 0.02);
    EXPECT_EQ(eye.GetComponent<Camera>()->FieldOfView, 20);
    eye.GetComponent<CameraSettings>()->RestoreSettings();
    EXPECT_EQ(eye.GetComponent<Camera>()->FieldOfView, 60);

    // A click without a drag lets go of the wheel.
    mouse.Click({500, 100});
    EXPECT_TRUE(RunUntil([&] { return glm::distance(eye.Position(), left) < 0.02; }));
}

TEST_F(Cameras, WhatStandsBetweenTheEyeAndTheHeroOrAFoeNearHimGivesWay) {
    Provide("Meshes/Body", R"({"shapes": [{"box": [0.6, 1.8, 0.6], "on": [0, 0, 0]}]})");
    Provide("Meshes/Wall", R"({"shapes": [{"box": [4, 6, 0.4], "on": [0, 0, 0]}]})");
    // The eye stands at (0, 10, -10), so a sight line to a unit on the ground at x crosses z = -3
    // at 0.7 x and height 3. That gives 0 for Hero, -2.8 for Foe, 8.4 for Stranger and 2.45 for
    // Rider, whose world x is 14 - 10.5 = 3.5. The walls are 4 wide, and the four at z = -3 are
    // placed to cover one of these points apiece: BeforeRider, for example, spans 2 to 6.
    const SceneObject& root = Spawn(R"({"children": [
        {"name": "Hero", "layer": "Units", "model": "Meshes/Body"},
        {"name": "Foe", "layer": "Units", "model": "Meshes/Body", "position": [-4, 0, 0]},
        {"name": "Stranger", "layer": "Units", "model": "Meshes/Body", "position": [12, 0, 0]},
        {"name": "Mount", "layer": "Units", "position": [14, 0, 0], "children": [
            {"name": "Rider", "model": "Meshes/Body", "position": [-10.5, 0, 0]}]},
        {"name": "Eye", "components": {"SimpleFollowCamera": {"target": "#Hero", "offset": [0, 10, -10]},
         "OccluderFader": {"Watched": ["Units"], "Occluders": ["Obstacles"], "Opacity": 0.25, "FadeTime": 0.5}}},
        {"name": "BeforeHero", "layer": "Obstacles", "model": "Meshes/Wall", "position": [0, 0, -3]},
        {"name": "BeforeFoe", "layer": "Obstacles", "model": "Meshes/Wall", "position": [-3, 0, -3]},
        {"name": "BeforeStranger", "layer": "Obstacles", "model": "Meshes/Wall", "position": [9, 0, -3]},
        {"name": "BeforeRider", "layer": "Obstacles", "model": "Meshes/Wall", "position": [4, 0, -3]},
        {"name": "BehindHero", "layer": "Obstacles", "model": "Meshes/Wall", "position": [0, 0, 3]},
        {"name": "NotScenery", "model": "Meshes/Wall", "position": [0, 0, -5]}]})");
    const auto fade = [&](const char* name) {
        return root.FindChild(name)->GetComponent<ModelRenderer>()->Fade(0);
    };
    RunSeconds(0.25);
    // Going from 1 down to 0.25 takes 0.5 seconds, so half of that time leaves 1 - 0.75 / 2 =
    // 0.625. The tolerance of 0.05 is worth two frames.
    EXPECT_NEAR(fade("BeforeHero"), 0.625, 0.05) << "half way";
    RunSeconds(0.5);
    // The rider is near the hero, though what carries him is not.
    for (const char* name : {"BeforeHero", "BeforeFoe", "BeforeRider"})
        EXPECT_EQ(fade(name), 0.25) << name;
    // Stranger is 12 away from the hero, too far to be cleared for; BehindHero lies beyond him;
    // NotScenery crosses his sight line but is not in the Obstacles layer.
    for (const char* name : {"BeforeStranger", "BehindHero", "NotScenery"})
        EXPECT_EQ(fade(name), 1) << name;

    // The eye snaps along with the hero, so the walls drop out of his sight line, and Foe and
    // Rider are no longer near him. One second is twice the FadeTime, enough to come back to 1.
    root.FindChild("Hero")->SetPosition({30, 0, 0});
    RunSeconds(1);
    for (const char* name : {"BeforeHero", "BeforeFoe", "BeforeRider"})
        EXPECT_EQ(fade(name), 1) << name;
}

TEST_F(Cameras, TheFaderFindsTheSceneryAgainOnceItMovesChangesComesOrLeavesTheWatched) {
    Provide("Meshes/Body", R"({"shapes": [{"box": [0.6, 1.8, 0.6], "on": [0, 0, 0]}]})");
    Provide("Meshes/Wall", R"({"shapes": [{"box": [4, 6, 0.4], "on": [0, 0, 0]}]})");
    // A stone well below every sight line.
    Provide("Meshes/Stone", R"({"shapes": [{"box": [0.4, 0.1, 0.4], "on": [0, 0, 0]}]})");
    // The sight line to the hero runs along x = 0. Five pieces lack one thing each at first: Moved
    // stands aside, spanning 7 to 11, Raised is too low, Relayered is outside the Obstacles layer,
    // Dropped hangs under a carrier in Units, and Shown is inactive. Turned is in the way from the
    // start.
    const SceneObject& root = Spawn(R"({"children": [
        {"name": "Hero", "layer": "Units", "model": "Meshes/Body"},
        {"name": "Eye", "components": {"SimpleFollowCamera": {"target": "#Hero", "offset": [0, 10, -10]},
         "OccluderFader": {"Watched": ["Units"], "Occluders": ["Obstacles"], "Opacity": 0.25, "FadeTime": 0.5}}},
        {"name": "Moved", "layer": "Obstacles", "model": "Meshes/Wall", "position": [9, 0, -3]},
        {"name": "Raised", "layer": "Obstacles", "model": "Meshes/Stone", "position": [0, 0, -2]},
        {"name": "Relayered", "model": "Meshes/Wall", "position": [0, 0, -3.5]},
        {"name": "Carrier", "layer": "Units", "position": [30, 0, 0], "children": [
            {"name": "Dropped", "layer": "Obstacles", "model": "Meshes/Wall"}]},
        {"name": "Shown", "active": false, "layer": "Obstacles", "model": "Meshes/Wall", "position": [0, 0, -4.5]},
        {"name": "Turned", "layer": "Obstacles", "model": "Meshes/Wall", "position": [0, 0, -2.5],
         "rotation": [0, 150, 0], "scale": [0.5, 1, 1]}]})");
    SceneObject& shown = *root.FindChild("Shown");
    SceneObject& dropped = *root.FindChild("Carrier/Dropped");
    // Each comes into the way by another road, alone, while the hero stands still.
    const std::pair<SceneObject*, std::function<void(SceneObject&)>> roads[]{
        {root.FindChild("Moved"),
         [](SceneObject& wall) {
             wall.SetPosition({0, 0, -3});
         }},
        {root.FindChild("Raised"),
         [](SceneObject& wall) { wall.GetComponent<ModelRenderer>()->SetModel(Model::Load("Meshes/Wall")); }},
        {root.FindChild("Relayered"), [](SceneObject& wall) { wall.SetLayer(*FindLayer("Obstacles")); }},
        {&dropped, [](SceneObject& wall) { wall.SetParent(nullptr); }},
        {&shown, [](SceneObject& wall) { wall.SetActive(true); }},
    };
    // With the carrier at x = 30 this puts Dropped at (0, 0, -4) in the world, right in the way,
    // yet it must stay solid while it belongs to a watched unit. The later check needs
    // SetParent(nullptr) to keep that world place.
    dropped.SetLocalPosition({-30, 0, -4});
    RunSeconds(1);
    // A piece that is turned and stretched is seen where it stands.
    EXPECT_EQ(root.FindChild("Turned")->GetComponent<ModelRenderer>()->Fade(0), 0.25);
    for (const auto& [wall, bringIntoTheWay] : roads) {
        const ModelRenderer& renderer = *wall->GetComponent<ModelRenderer>();
        // Earlier pieces stay in the way while later ones are tried. Seeing 1 here shows that this
        // piece was solid until its own change, so the fade that follows comes from that change.
        EXPECT_EQ(renderer.Fade(0), 1) << wall->Name();
        bringIntoTheWay(*wall);
        RunSeconds(1);
        EXPECT_EQ(renderer.Fade(0), 0.25) << wall->Name();
    }
}

TEST_F(Cameras, TheFaderTakesNothingFromTheHeapOnceItHasSeenTheWay) {
    Provide("Meshes/Body", R"({"shapes": [{"box": [0.6, 1.8, 0.6], "on": [0, 0, 0]}]})");
    Provide("Meshes/Wall", R"({"shapes": [{"box": [2, 6, 0.4], "on": [0, 0, 0]}]})");
    const SceneObject& root = Spawn(R"({"children": [
        {"name": "Hero", "layer": "Units", "model": "Meshes/Body"},
        {"name": "Foe", "layer": "Units", "model": "Meshes/Body", "position": [1, 0, 1]},
        {"name": "Eye", "components": {"SimpleFollowCamera": {"target": "#Hero", "offset": [0, 10, -10]},
         "OccluderFader": {"Watched": ["Units"], "Occluders": ["Obstacles"]}}},
        {"name": "Wall", "layer": "Obstacles", "model": "Meshes/Wall", "position": [0, 0, -3]},
        {"name": "Fence", "layer": "Obstacles", "model": "Meshes/Wall", "position": [6, 0, -3]}]})");
    SceneObject& hero = *root.FindChild("Hero");
    OccluderFader& fader = *root.FindChild("Eye")->GetComponent<OccluderFader>();
    const ModelRenderer& wall = *root.FindChild("Wall")->GetComponent<ModelRenderer>();
    bool gaveWay = false;
    // He walks with the foe past the wall and the fence, which give way and come back as he goes.
    const auto allocationsOfAWalk = [&] {
        const uint64_t before = AllocationCount();
        for (int step = 0; step < 60; ++step) {
            // x runs from -3 to -3 + 0.2 * 59 = 8.8, which leads past Wall, spanning -1 to 1, and
            // Fence, spanning 5 to 7.
            const glm::vec3 place(-3 + 0.2f * static_cast<float>(step), 0, 0);
            hero.SetPosition(place);
            root.FindChild("Foe")->SetPosition(place + glm::vec3(1, 0, 1));
            RunFrames();
            gaveWay |= wall.Fade(0) < 1;
        }
        return AllocationCount() - before;
    };
    // This walk lets buffers grow and its count is dropped. The next one, with the fader off,
    // measures what the frames and the walk allocate by themselves, and the last must match that
    // number exactly.
    allocationsOfAWalk();
    fader.SetEnabled(false);
    const uint64_t withoutFader = allocationsOfAWalk();
    fader.SetEnabled(true);
    // The first walk may have set this already; without the reset the last check would pass even
    // if the wall stayed solid during the counted walk.
    gaveWay = false;
    EXPECT_EQ(allocationsOfAWalk(), withoutFader);
    EXPECT_TRUE(gaveWay);
}

} // namespace
