/*
 * Runs the physics on small scenes of units, walls and triggers, and checks where bodies end up
 * and what is reported. Walker moves its body in each fixed step, Tripwire writes down what enters
 * and leaves, and the fixture's helpers place the objects. A step lasts 1/60 s, and the tests that
 * count frames rely on one step per frame. Many expected numbers follow from radii: a unit of 0.5
 * stops with its centre half a metre from a wall.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

#include <fmt/core.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives its body in each step, as a unit does.
class Walker : public Component {
public:
    glm::vec3 Velocity{0};

private:
    void OnFixedStep() override {
        // Needs a Rigidbody on the same object, as the pointer is used unchecked. The new place is
        // only asked for, and the physics decides how far the body gets.
        auto& body = *Object().GetComponent<Rigidbody>();
        body.MovePosition(body.Position() + Velocity * Time::DeltaTime());
    }
};

class Tripwire : public Component, public ITriggerListener {
public:
    // Hands over the calls and empties the list, so that each check covers only what came since
    // the last one.
    std::vector<std::string> Take() { return std::exchange(_calls, {}); }

    // Runs after the call has been written down, so the record stays complete even if it throws.
    std::function<void(Collider&)> AfterEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        _calls.push_back("enter " + other.Object().Name());
        if (AfterEnter)
            AfterEnter(other);
    }
    void OnTriggerExit(Collider& other) override { _calls.push_back("exit " + other.Object().Name()); }

    std::vector<std::string> _calls;
};

class PhysicsTest : public EngineTest {
protected:
    SceneObject& Place(std::string name, glm::vec3 at, std::string_view layer, std::string_view components) {
        // Doubled braces stand for single ones in the format. The components are the inside of a
        // JSON object, without its own braces.
        SceneObject& object =
            Spawn(fmt::format(R"({{"layer": "{}", "components": {{{}}}}})", layer, components));
        object.SetName(std::move(name));
        object.SetPosition(at);
        return object;
    }

    SceneObject& Ground() {
        return Place("Ground", {0, -0.5f, 0}, "Ground", R"("BoxCollider": {"Size": [120, 1, 120]})");
    }

    // Its near face is at z = 3.
    SceneObject& Wall() {
        return Place("Wall", {0, 1, 3.1f}, "Buildings", R"("BoxCollider": {"Size": [40, 2, 0.2]})");
    }

    // The capsule is four radii high with its centre two radii up, so the object's position is at
    // its feet: with 0.5 it reaches from 0 to 2. Walker is added last, when the Rigidbody it needs
    // is already there.
    SceneObject& Unit(std::string name, glm::vec3 at, glm::vec3 velocity = {}, float radius = 0.5f) {
        SceneObject& unit = Place(std::move(name), at, "Units", R"("CapsuleCollider": {},
            "Rigidbody": {"Mass": 2, "Drag": 5, "HasGravity": false, "LocksRotation": true, "LocksHeight": true})");
        auto& capsule = *unit.GetComponent<CapsuleCollider>();
        capsule.SetRadius(radius);
        capsule.SetHeight(4 * radius);
        capsule.SetCentre({0, 2 * radius, 0});
        unit.AddComponent<Walker>().Velocity = velocity;
        return unit;
    }

    Tripwire& Trigger(glm::vec3 at, std::string_view type = "SphereCollider") {
        return Place("Trigger", at, "Sensors", fmt::format(R"("{}": {{"IsTrigger": true}})", type))
            .AddComponent<Tripwire>();
    }

    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Collider* collider : colliders)
            names.push_back(collider->Object().Name());
        return names;
    }
};

TEST_F(PhysicsTest, AWalkerStopsAtAWallWithoutReboundingAndIsThrownBackByAnImpulse) {
    Ground();
    Wall();
    SceneObject& unit = Unit("Unit", {0, 0, 0}, {0, 0, 4});

    RunSeconds(0.5);
    // Half a second at 4 m/s, still clear of the wall.
    EXPECT_NEAR(unit.Position().z, 2, 0.001f);
    RunSeconds(1);
    unit.GetComponent<Walker>()->Velocity = {};
    RunSeconds(3);
    // The second that followed would have carried it to z = 6, but it stops a radius short of the
    // wall at 3. Three seconds without any drive show that it isn't pushed back either.
    EXPECT_NEAR(unit.Position().z, 2.5f, 0.03f);

    // 10 m/s against a drag of 5 carries it 2 m, although it had come to rest.
    unit.GetComponent<Rigidbody>()->AddImpulse({0, 0, -20});
    RunSeconds(2);
    EXPECT_NEAR(unit.Position().z, 0.5f, 0.05f);

    // 600 N on a mass of 2 for 1/60 s give 5 m/s, and the drag of 5 lets that run out after 1 m.
    unit.GetComponent<Rigidbody>()->AddForce({600, 0, 0});
    RunSeconds(2);
    EXPECT_NEAR(unit.Position().x, 1, 0.02f) << "a force acts for one step";
}

TEST_F(PhysicsTest, AWalkerSlidesAlongAWallAtFullSpeedAndKeepsItsHeading) {
    Wall();
    SceneObject& unit = Unit("Unit", {0, 0, 2}, {3, 0, 3});
    unit.SetRotation(FromEuler({0, 45, 0}));

    RunSeconds(2);
    // 3 m/s for 2 s: the wall takes the part of the movement towards it and leaves the sideways
    // part whole.
    EXPECT_NEAR(unit.Position().x, 6, 0.05f);
    EXPECT_NEAR(unit.Position().z, 2.5f, 0.03f);
    EXPECT_NEAR(ToEuler(unit.Rotation()).y, 45, 0.01f);
}

TEST_F(PhysicsTest, ACrowdPressingOnATreeNeitherClimbsNorTipsNorPassesThrough) {
    Ground();
    Place("Tree", {0, 2, 0}, "Breakables", R"("CapsuleCollider": {"Radius": 0.6, "Height": 5})");
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < 20; ++i) {
        // In pairs on one spot, as a spawner leaves them.
        const glm::vec3 at = FromEuler({0, 36.0f * (i / 2), 0}) * glm::vec3(0, 0, 6);
        // Four of the twenty are large, with a radius of 0.8.
        crowd.push_back(&Unit("Unit", at, {}, i % 5 == 0 ? 0.8f : 0.35f));
    }

    for (int frame = 0; frame < 300; ++frame) {
        // Aimed anew in each frame, so that units pushed aside keep pressing towards the trunk.
        for (SceneObject* unit : crowd)
            unit->GetComponent<Walker>()->Velocity = Normalized(-unit->Position()) * 5.0f;
        RunFrames();
    }
    for (SceneObject* unit : crowd) {
        const float radius = unit->GetComponent<CapsuleCollider>()->Radius();
        EXPECT_NEAR(unit->Position().y, 0, 1e-4f);
        EXPECT_EQ(unit->Up(), Axis::Up);
        // The trunk's radius is 0.6, so an overlap of up to 0.1 is put up with under this
        // pressure.
        EXPECT_GT(glm::length(unit->Position()), 0.5f + radius);
        // Two small units touch at 0.7. The limit of 0.55 allows some squeezing but would catch a
        // pair that never came apart.
        for (SceneObject* other : crowd)
            EXPECT_TRUE(other == unit || glm::distance(unit->Position(), other->Position()) > 0.55f);
    }
}

TEST_F(PhysicsTest, AThrownItemLandsThroughUnitsAndFallsAgainWhenItsSupportGoes) {
    Ground();
    SceneObject& crate = Place("Crate", {0, 0.5f, 0}, "Obstacles", R"("BoxCollider": {"Size": [4, 1, 4]})");
    // Stands on the crate around the place where the item appears. The item must pass through it
    // both rising and falling.
    Unit("Unit", {0, 1.05f, 0});
    SceneObject& item = Place("Item", {0, 2, 0}, "Pickables",
                              R"("SphereCollider": {"Radius": 0.2}, "Rigidbody": {"LocksRotation": true})");
    item.GetComponent<Rigidbody>()->AddImpulse({0.5f, 3, 0});

    RunSeconds(0.3);
    EXPECT_GT(item.Position().y, 2.3f);
    RunSeconds(5);
    // The crate's top is at 1, plus the item's radius of 0.2.
    EXPECT_NEAR(item.Position().y, 1.2f, 0.03f);
    EXPECT_LT(item.Position().x, 0.7f) << "friction stops it";

    // By now the item lies still, so taking its support away has to set it moving again without
    // any push.
    crate.GetComponent<Collider>()->SetEnabled(false);
    RunSeconds(2);
    EXPECT_NEAR(item.Position().y, 0.2f, 0.03f);
}

TEST_F(PhysicsTest, AKinematicBodyShovesOthersAndIgnoresForces) {
    SceneObject& ram = Unit("Ram", {0, 0, 0}, {0, 0, 1});
    ram.GetComponent<Rigidbody>()->SetKinematic(true);
    ram.GetComponent<Rigidbody>()->AddImpulse({50, 0, 0});
    SceneObject& unit = Unit("Unit", {0, 0, 4});

    RunSeconds(5);
    // Five seconds at 1 m/s. The impulse along x must leave no trace.
    EXPECT_LT(glm::distance(ram.Position(), {0, 0, 5}), 0.001f);
    // Touching would be a distance of 1; the rest allows for a little overlap while pushing.
    EXPECT_GT(glm::distance(unit.Position(), ram.Position()), 0.85f);
    EXPECT_GT(unit.Position().z, 5);
}

TEST_F(PhysicsTest, ATriggerReportsAWalkerInTheStepsThatItEntersAndLeaves) {
    Tripwire& wire = Trigger({0, 1, 2.05f});
    SceneObject& unit = Unit("Unit", {0, 0, 0}, {0, 0, 12});

    // The unit covers 0.2 m in a step, and the two radii touch at a distance of 1, which is at z =
    // 1.05. After five steps it is at 1.0, after six at 1.2.
    RunFrames(5);
    EXPECT_THAT(wire.Take(), IsEmpty());
    RunFrames();
    EXPECT_THAT(wire.Take(), ElementsAre("enter Unit"));
    // Fifteen steps bring it to 3.0, still 0.95 from the trigger's centre, and the sixteenth to
    // 3.2, which is outside.
    RunFrames(9);
    EXPECT_THAT(wire.Take(), IsEmpty());
    RunFrames();
    EXPECT_THAT(wire.Take(), ElementsAre("exit Unit"));
    EXPECT_NEAR(unit.Position().z, 3.2f, 0.001f) << "a trigger stops nothing";
}

TEST_F(PhysicsTest, ATriggerOfAnyShapeMovedByItsTransformFindsWhatStandsStill) {
    Place("Tree", {0, 0, 0}, "Breakables", R"("CapsuleCollider": {})");
    // Each offset is just out of reach along the diagonal, where bounds alone would overlap.
    for (const auto& [type, offset] :
         {std::pair{"SphereCollider", 0.74f}, {"CapsuleCollider", 0.74f}, {"BoxCollider", 0.89f}}) {
        SCOPED_TRACE(type);
        // The triggers of earlier rounds stay in the scene, so this also shows that triggers don't
        // report one another.
        Tripwire& wire = Trigger({offset, 0, offset}, type);
        RunFrames(2);
        EXPECT_THAT(wire.Take(), IsEmpty());
        // 0.74 on both axes is 1.05 along the diagonal, beyond the two radii of 0.5, while 0.66
        // gives 0.93 and touches. The step to 0 stays inside and must not report a second entry.
        for (const float at : {offset - 0.08f, 0.0f, offset}) {
            wire.Object().SetPosition({at, 0, at});
            RunFrames();
        }
        EXPECT_THAT(wire.Take(), ElementsAre("enter Tree", "exit Tree"));
    }
}

TEST_F(PhysicsTest, ATriggerSwitchedBackOnReportsAgainWhatIsAlreadyInside) {
    Ground();
    Unit("First", {0.6f, 0, 0});
    Unit("Second", {-0.6f, 0, 0});
    SceneObject& item = Spawn(R"({"layer": "Pickables", "position": [0, 0.2, 0],
        "components": {"SphereCollider": {"Radius": 0.2}, "Rigidbody": {"LocksRotation": true}},
        "children": [{"components": {"SphereCollider": {"Radius": 1, "IsTrigger": true, "Senses": ["Units"]}}}]})");
    // Sits on the item, while the trigger belongs to its child: the calls arrive at the object
    // that has the body.
    auto& wire = item.AddComponent<Tripwire>();
    auto& hitBox = *item.Children()[0]->GetComponent<Collider>();
    // Switching the trigger off in the first call keeps Second from being reported, although it is
    // inside too. It also brings no exit, as the expected list shows.
    wire.AfterEnter = [&](Collider&) { hitBox.SetEnabled(false); };

    for (int touch = 0; touch < 2; ++touch) {
        hitBox.SetEnabled(true);
        // Long enough for the item to come to rest, so the second round starts with nothing
        // moving.
        RunSeconds(3);
        EXPECT_THAT(wire.Take(), ElementsAre("enter First"));
    }
}

TEST_F(PhysicsTest, ATriggerCallbackMayDestroyAnythingOrThrow) {
    SceneObject& second = Unit("Second", {0, 0, 0});
    Unit("Third", {0.7f, 0, 0.8f});
    // Reaches Second but not Third, which is 1.06 m away, so it throws once. The other three
    // triggers reach both units.
    Tripwire& thrower = Trigger({0, 1, 0});
    Tripwire& killer = Trigger({0.3f, 1, 0.4f});
    Tripwire& victim = Trigger({0.3f, 1, 0.4f});
    Tripwire& survivor = Trigger({0.3f, 1, 0.4f});

    thrower.AfterEnter = [](Collider&) { throw std::runtime_error("snapped"); };
    std::vector<std::string> killed;
    killer.AfterEnter = [&](Collider& other) {
        // The name has to be read first, since other belongs to the unit that the next line
        // destroys.
        killed.push_back(other.Object().Name());
        DestroyImmediately(second);
        DestroyImmediately(victim.Object());
        // Unlike the two above, this one isn't destroyed at once, because its own callback is
        // still running. Even so it must not hear of Third.
        Destroy(killer.Object());
        // A query in the middle of the reporting must not upset it.
        Physics::OverlapSphere({}, 5);
    };
    victim.AfterEnter = [](Collider&) { FAIL(); };

    RunFrames(3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("snapped")));
    EXPECT_THAT(killed, ElementsAre("Second"));
    // Second was gone before the survivor's turn, so Third is all that it hears of.
    EXPECT_THAT(survivor.Take(), ElementsAre("enter Third"));
}

TEST_F(PhysicsTest, AnOverlapTestsShapesAndLayersAndAnswersOldestFirst) {
    SceneObject& oldest = Unit("Oldest", {2, 0, 0});
    // 2.55 m from the centre, less the radius of 0.5, is just beyond 2, although a box around the
    // sphere would touch it.
    Unit("Corner", {1.7f, 0, -1.9f});
    SceneObject& wall = Wall();
    Trigger({0, 1, 0});
    Unit("Youngest", {-1, 0, 0});
    const glm::vec3 centre(0, 1, 0);
    EXPECT_THAT(Names(Physics::OverlapSphere(centre, 2)), ElementsAre("Oldest", "Trigger", "Youngest"));

    RunFrames();
    oldest.SetActive(false);
    EXPECT_THAT(Names(Physics::OverlapSphere(centre, 2)), ElementsAre("Trigger", "Youngest"));
    // Switched back on, it takes its old place at the front instead of joining the end.
    oldest.SetActive(true);
    // The near face moves from 3 to 3.1 - 1.5 = 1.6. No frame runs in between, so the query has to
    // see the new size at once.
    wall.GetComponent<BoxCollider>()->SetSize({40, 2, 3});
    EXPECT_THAT(Names(Physics::OverlapSphere(centre, 2)),
                ElementsAre("Oldest", "Wall", "Trigger", "Youngest"));

    const LayerMask units = LayerMask::Only(*FindLayer("Units"));
    oldest.SetLayer(*FindLayer("Corpses"));
    RunFrames();
    EXPECT_THAT(Names(Physics::OverlapSphere(centre, 2, units)), ElementsAre("Youngest"));
}

TEST_F(PhysicsTest, ACastHitsTheFirstSolidColliderOnItsLayersThatItDoesNotStartIn) {
    Unit("Caster", {0, 0, 0});
    Trigger({0, 1, 1});
    Place("Post", {0, 1, 2}, "Obstacles", R"("BoxCollider": {})").SetLocalScale({1, 1, 0.5f});
    Wall();

    // The ray starts inside Caster and passes the trigger at z = 1, and neither counts. The
    // direction is 7 long, but the distance comes back in metres: the post is half a metre deep,
    // so its face is at 2 - 0.25 = 1.75.
    const std::optional<RaycastHit> post = Physics::Raycast({0, 1, 0}, {0, 0, 7}, INFINITY);
    ASSERT_TRUE(post);
    EXPECT_EQ(post->Collider->Object().Name(), "Post");
    EXPECT_NEAR(post->Distance, 1.75f, 0.02f);
    EXPECT_NEAR(post->Normal.z, -1, 0.01f);

    const LayerMask buildings = LayerMask::Only(*FindLayer("Buildings"));
    // The mask leaves out the post, so the line goes on to the wall behind it.
    const std::optional<RaycastHit> wall = Physics::Linecast({0, 1, 0}, {0, 1, 9}, buildings);
    ASSERT_TRUE(wall);
    EXPECT_NEAR(wall->Point.z, 3, 0.02f);
    // The wall begins at 3, just beyond the reach of 2.9.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Axis::Forward, 2.9f, buildings));
}

} // namespace
