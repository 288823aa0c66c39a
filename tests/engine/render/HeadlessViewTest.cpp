/*
 * Checks cameras, particles and trails by their numbers alone, with no window to draw in. Scenes
 * are spawned from JSON, the screen's size is set by hand, and simulated frames move the effects
 * on before their particles or points are counted.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "support/engine/EngineTest.h"

namespace {

using HeadlessViewTest = EngineTest;

// Projections round, so points count as equal when less than a hundredth of a unit apart.
MATCHER_P3(IsAt, x, y, z, "") {
    return glm::distance(arg, glm::vec3(x, y, z)) < 0.01f;
}

TEST_F(HeadlessViewTest, CamerasConvertBothWays) {
    Screen::SetSize({200, 100});
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {"FieldOfView": 90}}})");
    Camera& camera = *Camera::Main();
    // The point lies 10 ahead. At 90 degrees the view there reaches 10 up and, being twice as wide
    // as high, 20 across: x = 20 is the right edge, and y = 5 gives 50 + 50 * 5 / 10 = 75. The
    // third number is the depth.
    EXPECT_THAT(camera.WorldToScreenPoint({20, 5, 0}), IsAt(200, 75, 10));
    EXPECT_THAT(camera.ScreenToWorldPoint({200, 75, 10}), IsAt(20, 5, 0));
    // Behind the camera the depth is -10, and dividing by it flips the side: 0.5 + 10 / -20 / 2 =
    // 0.25.
    EXPECT_THAT(camera.WorldToViewportPoint({10, 0, -20}), IsAt(0.25f, 0.5f, -10));
    EXPECT_THAT(camera.ScreenPointToRay({100, 100}).Direction, IsAt(0, 0.707f, 0.707f));

    camera.FieldOfViewAcross = 90;
    EXPECT_THAT(camera.WorldToScreenPoint({20, 5, 0}), IsAt(200, 75, 10)) << "a wide window sees as before";
    Screen::SetSize({100, 200});
    // In the tall window 90 degrees upwards would show only 5 to each side at this depth; holding
    // 90 across shows 10, so x = 10 is the edge.
    EXPECT_THAT(camera.WorldToViewportPoint({10, 0, 0}), IsAt(1, 0.5f, 10)) << "a tall one keeps the sides";
    Screen::SetSize({200, 100});

    camera.Orthographic = true;
    EXPECT_THAT(camera.WorldToViewportPoint({10, 0, 30}), IsAt(1, 0.5f, 40));
    // The ray starts half a unit ahead of the camera, in the corner of a view 20 wide and 10 high.
    EXPECT_THAT(camera.ScreenPointToRay({0, 0}).Origin, IsAt(-10, -5, -9.5f));

    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_THROW(RenderSystem::Instance().Screenshot(), std::logic_error);
}

TEST_F(HeadlessViewTest, ParticlesBurstOnceFollowTheirRateAndRunOut) {
    auto& system = *Spawn(R"({"components": {"ParticleSystem": {"Burst": 5, "Rate": 10, "Lifetime": 2}}})")
                        .GetComponent<ParticleSystem>();
    RunFrames();
    system.Play();
    RunSeconds(1.5);
    // The burst of 5 and one second's emission at 10 a second. A second burst would make 20, as
    // would emission that went on through the whole 1.5 s.
    EXPECT_NEAR(system.Particles().size(), 15, 1);
    EXPECT_FALSE(system.IsPlaying());

    // At speed 0 particles do not age, so they outlast three seconds although their lifetime is
    // two.
    system.SetSimulationSpeed(0);
    RunSeconds(3);
    EXPECT_GE(system.Particles().size(), 14u);
    system.SetSimulationSpeed(1);
    RunSeconds(2);
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(HeadlessViewTest, LiveParticlesCanBeEmittedChangedAndRemoved) {
    auto& system =
        *Spawn(R"({"components": {"ParticleSystem": {"MaxParticles": 2}}})").GetComponent<ParticleSystem>();
    system.Emit();
    system.Emit()->Position = {1, 2, 3};
    // Both places are taken, so Emit returns null; a caller must check before using the result.
    EXPECT_EQ(system.Emit(), nullptr);
    // A lifetime below zero has the particle removed in the next frame, and the survivor is then
    // found at index 0.
    system.Particles()[0].RemainingLifetime = -1;
    RunFrames();
    ASSERT_EQ(system.Particles().size(), 1u);
    EXPECT_THAT(system.Particles()[0].Position, IsAt(1, 2, 3));
}

TEST_F(HeadlessViewTest, ATrailGrowsOnlyWhileEmittingAndThenFades) {
    SceneObject& object = Spawn(R"({"components": {"TrailRenderer": {"Time": 0.5}}})");
    auto& trail = *object.GetComponent<TrailRenderer>();
    for (int step = 0; step < 10; ++step) {
        // Steps 0 to 5 emit and leave six points; the last four move the object without adding
        // any.
        trail.SetEmitting(step < 6);
        object.SetPosition({step, 0, 0});
        RunFrames();
    }
    EXPECT_EQ(trail.PointCount(), 6u);
    RunSeconds(0.5);
    EXPECT_EQ(trail.PointCount(), 0u);
}

} // namespace
