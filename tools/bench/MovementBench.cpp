// What it costs to move a camp full of units: physics beside bare Bullet, paths, and animators.

#include "base/JsonFields.h"
#include "engine/Engine.h"
#include "engine/animation/ClipSet.h"
#include "engine/animation/Rig.h"
#include "engine/animation/StateMachine.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/navigation/NavigationMeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>
#include <random>

namespace {

constexpr size_t UnitCount = 200;
constexpr size_t TreeCount = 300;
constexpr float CampSide = 120;

// The fixed seed makes the points the same on each run of a build, so timings can be compared.
// Both coordinates lie between -60 and 60.
std::vector<glm::vec3> Scatter(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> across(-CampSide / 2, CampSide / 2);
    std::vector<glm::vec3> points;
    while (points.size() < count)
        points.push_back({across(random), 0, across(random)});
    return points;
}

const std::vector<glm::vec3> UnitPlaces = Scatter(UnitCount, 1);
const std::vector<glm::vec3> TreePlaces = Scatter(TreeCount, 2);

// Each unit runs round a circle of its own.
glm::quat Heading(size_t unit, int step) {
    // A unit starts at its own number in radians and turns 0.01 a step. 628 steps are about one
    // full turn, so the remainder starts over almost without a jump. Unit 3 at step 700 faces 3 +
    // 0.72 = 3.72 radians.
    return glm::angleAxis(static_cast<float>(unit) + static_cast<float>(step % 628) * 0.01f, Axis::Up);
}

glm::vec3 VelocityFor(glm::quat heading) {
    return heading * glm::vec3(0, 0, 4);
}

// The JSON is parsed once and the copies are made from one original, which is destroyed on return.
// Only the copies are handed back, in the order of the places.
std::vector<SceneObject*> SpawnAt(const std::vector<glm::vec3>& places, std::string_view json) {
    const JsonDocument document(json, "benchmark");
    TemplateLoader loader;
    const std::unique_ptr<SceneObject> original = loader.BuildTree(document.Root(), "Object");
    loader.ReadFields();

    std::vector<SceneObject*> objects;
    for (const glm::vec3 place : places)
        objects.push_back(&Instantiate(*original, place, NoRotation));
    return objects;
}

std::vector<Rigidbody*> PopulateCamp() {
    SpawnAt(TreePlaces,
            R"({"layer": "Breakables", "components": {"CapsuleCollider": {"Centre": [0, 1, 0]}}})");
    SpawnAt(UnitPlaces, R"({"layer": "Units", "components": {"CapsuleCollider": {"Centre": [0, 1, 0]},
        "Rigidbody": {"Drag": 8, "HasGravity": false, "LocksRotation": true, "LocksHeight": true}}})");
    // Only the units have a Rigidbody, so the trees are not in this list and its length is
    // UnitCount.
    return Scene::FindAll<Rigidbody>();
}

void PhysicsStep(benchmark::State& state) {
    const Engine engine({});
    const std::vector<Rigidbody*> bodies = PopulateCamp();
    PhysicsSystem physics;

    int step = 0;
    for (auto _ : state) {
        // The steering is timed along with the step, as it is in the bare Bullet benchmark below.
        // No engine frame is run; the physics is stepped by hand.
        for (size_t unit = 0; unit < UnitCount; ++unit) {
            Rigidbody& body = *bodies[unit];
            const glm::quat heading = Heading(unit, step);
            body.Object().SetRotation(heading);
            body.MovePosition(body.Position() + VelocityFor(heading) * Time::FixedDeltaTime);
        }
        physics.FixedStep();
        ++step;
    }
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond);

// The same places, headings and speed as in PhysicsStep, with Bullet called directly, so the
// difference between the two is the cost of the engine's own layer. The capsule is 2 high in all,
// 1 of it between the centres of its caps, so a centre at height 1 puts its foot at 0.
void PhysicsStepOfBareBullet(benchmark::State& state) {
    btCapsuleShape capsule(0.5f, 1);
    // The world keeps pointers to the bodies. A deque does not move its elements when it grows at
    // the end, as a vector would, and being declared before the world it also outlives it.
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadPhase, &solver, &configuration);
    world.setGravity({0, 0, 0});

    // Bullet treats a mass of 0 as a body that never moves, which suits the trees. No inertia is
    // passed, so collisions cannot turn the units, and the linear factor keeps them at their
    // height.
    const auto add = [&](glm::vec3 place, float mass) {
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &capsule);
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), {place.x, 1, place.z}));
        body.setLinearFactor({1, 0, 1});
        body.setFriction(0);
        world.addRigidBody(&body);
    };
    // Units go first, because the loop below takes bodies 0 to UnitCount - 1 for them.
    for (const glm::vec3 place : UnitPlaces)
        add(place, 1);
    for (const glm::vec3 place : TreePlaces)
        add(place, 0);

    int step = 0;
    for (auto _ : state) {
        for (size_t unit = 0; unit < UnitCount; ++unit) {
            const glm::vec3 velocity = VelocityFor(Heading(unit, step));
            // Bullet lets slow bodies fall asleep, and setting a velocity does not wake them.
            bodies[unit].activate();
            bodies[unit].setLinearVelocity({velocity.x, 0, velocity.z});
        }
        // With 0 substeps Bullet makes one step of exactly the given time, without splitting or
        // interpolating it.
        world.stepSimulation(Time::FixedDeltaTime, 0);
        ++step;
    }
}
BENCHMARK(PhysicsStepOfBareBullet)->Unit(benchmark::kMicrosecond);

void EveryUnitLooksForNeighbours(benchmark::State& state) {
    const Engine engine({});
    const std::vector<Rigidbody*> bodies = PopulateCamp();
    PhysicsSystem().FixedStep();
    // The mask is taken from a unit's own layer, so the trees are left out of the search.
    const LayerMask units = LayerMask::Only(bodies[0]->Object().Layer());

    std::vector<Collider*> found;
    for (auto _ : state) {
        for (const Rigidbody* body : bodies)
            Physics::OverlapSphere(body->Position(), 5, units, found);
    }
}
BENCHMARK(EveryUnitLooksForNeighbours)->Unit(benchmark::kMicrosecond);

NavigationGeometry CampGeometry() {
    NavigationGeometry camp{.Grounds = {PhysicsShape::Box({0, -0.5f, 0}, {CampSide, 1, CampSide})}};
    for (const glm::vec3 place : TreePlaces)
        camp.Obstacles.push_back(PhysicsShape::Capsule(place, 0.5f, 4));
    return camp;
}

void NavigationMeshBuild(benchmark::State& state) {
    const NavigationGeometry camp = CampGeometry();
    // The geometry is gathered once, outside the timing; each iteration builds a whole mesh from
    // it.
    for (auto _ : state)
        benchmark::DoNotOptimize(NavigationMesh(camp));
}
BENCHMARK(NavigationMeshBuild)->Unit(benchmark::kMillisecond);

void PathAcrossTheCamp(benchmark::State& state) {
    const NavigationMesh mesh(CampGeometry());
    std::vector<glm::vec3> corners;
    size_t unit = 0;
    // Each iteration starts from the next unit's place and heads for the middle, so near and far
    // starts share the average. After 200 it begins again.
    for (auto _ : state)
        mesh.FindPath(UnitPlaces[unit++ % UnitCount], {0, 0, 0}, corners);
}
BENCHMARK(PathAcrossTheCamp)->Unit(benchmark::kMicrosecond);

// Every unit is between a walk and a run, which is the dearest pose.
void EveryUnitIsPosed(benchmark::State& state) {
    const Engine engine({});
    const auto graph = FromJson<AnimatorGraph>(JsonDocument(R"({"Parameters": {"Pace": 0.5},
        "States": {"Move": {"Clips": ["Walk", "Run"], "Blend": "Pace"}}})",
                                                            "graph")
                                                   .Root());
    const auto clips = FromJson<ClipSet>(JsonDocument(R"({"Walk": {"Loop": true, "Parts": {
        "Body": {"Move": [[0, 0], [0.5, 0.1]]}, "Head": {"Turn": [[0, 0], [0.5, 9]]},
        "ArmL": {"Turn": [[0, 30], [0.5, -30]]}, "ArmR": {"Turn": [[0, -30], [0.5, 30]]},
        "LegL": {"Turn": [[0, -30], [0.5, 30]]}, "LegR": {"Turn": [[0, 30], [0.5, -30]]}}}})",
                                                      "clips")
                                             .Root());

    std::vector<StateMachine> machines;
    std::vector<Rig> rigs;
    // The children bear the names of the parts that the clip moves.
    for (SceneObject* unit : SpawnAt(UnitPlaces, R"({"children": [{"name": "Body", "children": [
        {"name": "Head"}, {"name": "ArmL"}, {"name": "ArmR"}, {"name": "LegL"}, {"name": "LegR"}]}]})")) {
        // The state blends two clips, and the Walk clip is given for both, as the set has no Run.
        // At a pace of 0.5 both still have to be evaluated and mixed.
        machines.emplace_back(graph, std::vector(2, clips.Find("Walk")), clips.Parts().size());
        rigs.emplace_back(*unit, clips, 1);
    }

    std::vector<const ClipEvent*> events;
    for (auto _ : state) {
        // Both halves of the work are timed: advancing the state machine, and writing the blended
        // pose to the unit's parts.
        for (size_t unit = 0; unit < UnitCount; ++unit) {
            machines[unit].Advance(Time::FixedDeltaTime, events);
            rigs[unit].Show(machines[unit].EvaluatePose());
        }
    }
}
BENCHMARK(EveryUnitIsPosed)->Unit(benchmark::kMicrosecond);

} // namespace
