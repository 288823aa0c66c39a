/*
 * Runs an engine frame by frame and compares the callbacks it makes with a literal string, then
 * checks what holds for scene objects between frames: searches, places in the world, layers and
 * stamps. The callback tests build objects with Make, plan an act for one callback in
 * script.Plans, and read the result through TraceOfFrame. Within a frame the order is start, fixed
 * step, frame, late, and then the destruction that was asked for meanwhile. TraceOfFrame drops
 * what was written before it, so create and enable show in its result only if they happen inside
 * that frame.
 */
#include "Probe.h"
#include "engine/Application.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

#include <array>
#include <bit>
#include <functional>
#include <map>
#include <thread>

using testing::ElementsAre;

namespace {

using FrameTest = ProbeTest;

// The load comes first in the next frame: "old" is taken down, and only then are the new objects
// created. "b" precedes "a" although the JSON lists it second, because EarlyProbe is registered
// with CreationPriority::Manager, and the later callbacks keep that order.
TEST_F(FrameTest, ASceneLoadAskedForInACallbackWaitsForTheNextFrameAndCreatesByPriority) {
    Provide("Scenes/Next", R"({"children": [{"name": "a", "components": {"Probe": {}}},
                                            {"name": "b", "components": {"EarlyProbe": {}}}]})");
    Make("old");
    // The keeper has no Probe and so leaves no trace; the Ref, which turns false once its object
    // is gone, shows that it survived the load.
    const Ref<SceneObject> keeper = &Scene::CreateObject("keeper");
    Scene::MakePersistent(*keeper);
    script.Plans["old.frame"] = [](Probe&) { Scene::Load("Next"); };

    EXPECT_EQ(TraceOfFrame(), "old.start old.step old.frame old.late");
    EXPECT_EQ(TraceOfFrame(), "old.disable old.destroy b.create b.enable a.create a.enable b.start a.start "
                              "b.step a.step b.frame a.frame b.late a.late");
    EXPECT_TRUE(keeper);
    EXPECT_EQ(Scene::Name(), "Next");
}

TEST_F(FrameTest, WhatIsMadeInMidFrameStartsBeforeItsNextCallback) {
    Make("a");
    // By the time "b" exists the fixed steps of this frame are over, so it gets a start and a
    // frame but no step.
    script.Plans["a.frame"] = [](Probe&) { Make("b"); };
    EXPECT_EQ(TraceOfFrame(), "a.start a.step a.frame b.create b.enable b.start b.frame a.late b.late");
}

// The child is doomed along with its parent: "b" misses even the step that was due right after
// a.step. The whole subtree is disabled before the first destroy, parent first in both rounds.
TEST_F(FrameTest, DestroyStopsCallbacksAtOnceAndTakesEffectAtTheEndOfTheFrame) {
    const Ref<Probe> parent = &Make("a");
    const Ref<Probe> child = &Make("b", &parent->Object());
    RunFrames();
    script.Plans["a.step"] = [](Probe& probe) { Destroy(probe.Object()); };
    // A child may still reach its parent in its own destroy callback, although the parent's has
    // already run. Both Refs turn false only later.
    script.Plans["b.destroy"] = [&](Probe&) { EXPECT_TRUE(parent); };

    EXPECT_EQ(TraceOfFrame(), "a.step a.disable b.disable a.destroy b.destroy");
    EXPECT_FALSE(parent || child);
}

// What counts is where an object hangs when the frame ends, not where it hung when Destroy was
// called. "b" leaves in time and lives through a full frame; "d" and "c" arrive late, get no
// further callbacks and go in the order in which they came under "a".
TEST_F(FrameTest, WhatComesUnderADoomedObjectGoesWithItAndWhatLeavesItIsSpared) {
    SceneObject& doomed = Make("a").Object();
    SceneObject& safety = Scene::CreateObject("safety");
    const Ref<Probe> leaving = &Make("b", &doomed);
    const Ref<Probe> coming = &Make("c");
    RunFrames();
    Destroy(doomed);
    const Ref<Probe> added = &Make("d", &doomed);
    coming->Object().SetParent(&doomed);
    leaving->Object().SetParent(&safety);

    EXPECT_EQ(TraceOfFrame(),
              "b.step b.frame b.late a.disable d.disable c.disable a.destroy d.destroy c.destroy");
    EXPECT_TRUE(leaving);
    EXPECT_FALSE(coming || added);
}

// The second destruction starts inside the first, while "b" is half taken down. Each object must
// still be disabled and destroyed exactly once, so b.disable isn't repeated when "a" takes its
// child along, and the walk over the remaining probes must go on to "c".
TEST_F(FrameTest, ACallbackMayDestroyItsOwnObjectAndItsParentImmediately) {
    Make("b", &Make("a").Object());
    Make("c");
    RunFrames();
    script.Plans["b.frame"] = [](Probe& probe) { DestroyImmediately(probe.Object()); };
    script.Plans["b.disable"] = [](Probe& probe) { DestroyImmediately(*probe.Object().Parent()); };

    EXPECT_EQ(TraceOfFrame(), "a.step b.step c.step a.frame b.frame b.disable a.disable a.destroy b.destroy "
                              "c.frame c.late");
    EXPECT_EQ(Scene::Roots().size(), 1u);
}

// Creation is put off until the object is active in its whole line of parents. "never" is
// destroyed before that happens, so it gets neither create nor destroy, and an inactive "a" isn't
// found by a plain search.
TEST_F(FrameTest, AnInactiveObjectIsCreatedWhenFirstActiveAndAnUncreatedOneIsNeverDestroyed) {
    SceneObject& root = Scene::CreateObject("root");
    root.SetActive(false);
    Make("a", &root);
    Destroy(Make("never", &root).Object());
    EXPECT_EQ(TraceOfFrame(), "");
    EXPECT_EQ(Scene::Find<Probe>(), nullptr);

    // A component can already be found by a search while its own create callback runs.
    script.Plans["a.create"] = [](Probe& probe) { EXPECT_EQ(Scene::Find<Probe>(), &probe); };
    root.SetActive(true);
    // Switching off and on again repeats disable and enable, but create happens once.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.create a.enable a.disable a.enable");
}

// The failed step costs "b" only the rest of that callback: its frame and late follow as usual.
// The log entry holds the component's type and the path from the root, "a/b".
TEST_F(FrameTest, AnExceptionEndsOnlyItsCallbackAndNamesTheObject) {
    Make("b", &Make("a").Object());
    RunFrames();
    script.Plans["b.step"] = [](Probe&) { throw std::runtime_error("ouch"); };
    EXPECT_EQ(TraceOfFrame(), "a.step b.step a.frame b.frame a.late b.late");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Probe on a/b: ouch"));
}

// The steps expected follow from scaled time in sixtieths of a second. A frame of 1/60 s at half
// speed brings half a step, so a step falls on every second frame; 0.0332 s is 1.992 steps and
// must give an even 2 each time, not an occasional 1. A frame of 60 s would need 3600 steps and is
// held to 20.
TEST_F(FrameTest, FixedStepsFollowScaledTimeEvenlyAndAreBounded) {
    const struct {
        double FrameSeconds;
        float Scale;
        std::vector<int> Steps;
    } cases[] = {{0.0332, 1, {2, 2, 2}},
                 {0.0169, 1, {1, 1, 1}},
                 {1.0 / 60, 0.5f, {0, 1, 0, 1}},
                 {1.0 / 30, 0, {0, 0}},
                 {60, 1, {20}}};
    Make("a");
    // The engine isn't restarted between cases, so each one begins with the time that the one
    // before left over.
    for (const auto& [frameSeconds, scale, steps] : cases) {
        clock->SetFrameSeconds(frameSeconds);
        Time::SetScale(scale);
        for (const int expected : steps) {
            const std::string trace = TraceOfFrame();
            // The letter p occurs in "a.step" and in no other callback's entry, so counting it
            // counts the steps.
            EXPECT_EQ(std::ranges::count(trace, 'p'), expected) << frameSeconds << ": " << trace;
        }
    }
}

// Starting the engine again first takes the old one down: ordinary objects go before the
// persistent "a", and "c", made during the teardown itself, is created and destroyed in its turn.
// The new engine begins with frame 0 and the same first random number.
TEST_F(FrameTest, QuittingDestroysThePersistentLastAndTheSameSeedStartsTheSameGame) {
    const float firstDraw = Random::Value();
    Scene::MakePersistent(Make("a").Object());
    Make("b");
    script.Plans["b.destroy"] = [](Probe&) { Make("c"); };
    // The queue is fetched here, on the test's own thread, and handed to the other one. Joining
    // before RunFrames makes sure that the request is already waiting when the frame begins.
    std::thread([queue = Application::MainThread()] { queue->Post([] { Application::Quit(3); }); }).join();
    RunFrames();
    EXPECT_EQ(Application::ExitCode(), 3);

    TakeTrace();
    StartEngine();
    EXPECT_EQ(TakeTrace(), "b.disable b.destroy c.create c.enable c.disable c.destroy a.disable a.destroy");
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Random::Value(), firstDraw);
}

// A component may keep the game going, to tell the player something first; the first code still counts.
TEST_F(FrameTest, AQuitIsAnnouncedOnceAtTheEndOfItsFrameAndMayBeHeldThere) {
    // The hold is planned once, so it answers only the first announcement. The second quit isn't
    // held and goes through with code 2, from the first call, not 3.
    Make("a");
    RunFrames();
    script.Plans["a.frame"] = [](Probe&) { Application::Quit(2); };
    script.Plans["a.quit"] = [](Probe&) { Application::HoldQuit(); };
    EXPECT_EQ(TraceOfFrame(), "a.step a.frame a.late a.quit");
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_EQ(TraceOfFrame(), "a.step a.frame a.late");

    Application::Quit(3);
    EXPECT_EQ(TraceOfFrame(), "a.step a.frame a.late a.quit");
    // The engine can still run a frame after the quit has been accepted, and doesn't announce it
    // again.
    EXPECT_EQ(TraceOfFrame(), "a.step a.frame a.late");
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Application::ExitCode(), 2);
    StopEngine();
    EXPECT_EQ(TakeTrace(), "a.disable a.destroy");
}

// Depth-first means that a whole branch is listed before the next sibling. "leaf" is active itself
// but hangs under the inactive "hidden", so it is passed over too. A search for Probe also finds
// the derived EarlyProbe.
TEST_F(FrameTest, SearchesGoDepthFirstAndPassOverWhatIsInactiveUnlessAsked) {
    Probe& root = Make("root");
    Probe& hidden = Make("hidden", &root.Object());
    Probe& shown = Make("shown", &root.Object());
    Probe& other = Make("other");
    SceneObject& leaf = hidden.Object().AddChild("leaf");
    Probe* derived = &leaf.AddComponent<EarlyProbe>();
    hidden.Object().SetActive(false);

    EXPECT_THAT(Scene::FindAll<Probe>(), ElementsAre(&root, &shown, &other));
    EXPECT_THAT(Scene::FindAll<Probe>(Search::IncludeInactive),
                ElementsAre(&root, &hidden, derived, &shown, &other));
    EXPECT_EQ(Scene::Find<EarlyProbe>(), nullptr);
    EXPECT_EQ(Scene::Find<EarlyProbe>(Search::IncludeInactive), derived);
    // The search upwards returns the nearest match, and here it does so although the branch is
    // inactive.
    EXPECT_EQ(leaf.AddChild("bare").GetComponentInParent<Probe>(), derived);

    // Moving "shown" to the front changes the order of the next search, which follows the order of
    // siblings and begins with the object itself.
    shown.Object().SetSiblingIndex(0);
    hidden.Object().SetActive(true);
    EXPECT_THAT(root.Object().GetComponentsInChildren<Probe>(), ElementsAre(&root, &shown, &hidden, derived));
}

// The seed is fixed, so the counts are the same on every run. Three values share 3000 draws, about
// 1000 each, and the exact list of keys proves that the end, 2, isn't drawn.
TEST(RandomTest, IntegersAreEvenAndStopShortOfTheirEnd) {
    RandomGenerator random(1);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i)
        ++counts[random.Range(-1, 2)];
    const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(counts,
                ElementsAre(testing::Pair(-1, aThird), testing::Pair(0, aThird), testing::Pair(1, aThird)));
    // An empty range gives back its start.
    EXPECT_EQ(random.Range(4, 4), 4);
}

// SetParent keeps the world position unless told otherwise. The child stands 4 to the right of the
// parent; divided by the scale 2 and turned back by 90 degrees, that is (0, 0, 2) locally. With
// the parent's turn removed, the same local place lies at 1 + 0 along x and 2 * 2 = 4 along z.
TEST_F(FrameTest, AChildKeepsItsPlaceInTheWorldAndFollowsItsParent) {
    SceneObject& parent = Scene::CreateObject("parent");
    parent.SetLocalPose({1, 0, 0}, FromEuler({0, 90, 0}), glm::vec3(2));
    SceneObject& child = Scene::CreateObject("child");
    child.SetPosition({5, 0, 0});
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, 0, 2}), 1e-5f);
    // A parent can't be put under its own child, which would close a ring.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);

    const uint32_t stamp = child.TransformStamp();
    parent.SetRotation(NoRotation);
    EXPECT_NE(child.TransformStamp(), stamp);
    EXPECT_LT(glm::distance(child.Position(), {1, 0, 4}), 1e-5f);

    // The angles lie between 0 and 360, as ToEuler returns them. The last set looks straight along
    // the vertical, where two of the three angles turn about the same axis and the split between
    // them has to be chosen consistently.
    for (const glm::vec3 angles : {glm::vec3(50, 20, 300), glm::vec3(330, 200, 10), glm::vec3(90, 45, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
}

// An object's world is worked out only when asked, so what was read before a move above it must not be
// taken for current after: whether the move was two levels up, through a parent not read since, or a new
// parent that happens to have been moved as often as the old one.
TEST_F(FrameTest, AWorldReadOnceFollowsEveryMoveAboveIt) {
    SceneObject& root = Scene::CreateObject("root");
    SceneObject& middle = Scene::CreateObject("middle", &root);
    SceneObject& leaf = Scene::CreateObject("leaf", &middle);
    SceneObject& aside = Scene::CreateObject("aside", &root);
    leaf.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(leaf.Position(), glm::vec3(0, 0, 1));
    const uint32_t asideStamp = aside.TransformStamp();

    root.SetLocalPosition({10, 0, 0});
    EXPECT_EQ(leaf.Position(), glm::vec3(10, 0, 1));
    middle.SetLocalPosition({0, 5, 0});
    // The stamp is read before the position here, so it must already count the move, and working
    // out the position afterwards must not change it.
    const uint32_t leafStamp = leaf.TransformStamp();
    EXPECT_EQ(leaf.Position(), glm::vec3(10, 5, 1));
    EXPECT_EQ(leaf.TransformStamp(), leafStamp);
    EXPECT_NE(aside.TransformStamp(), asideStamp);
    const uint32_t movedAside = aside.TransformStamp();
    // "aside" is a sibling of "middle", so this move doesn't concern it and its stamp stays,
    // whereas the root's move above did change it.
    middle.SetLocalPosition({0, 6, 0});
    EXPECT_EQ(aside.TransformStamp(), movedAside);
    EXPECT_EQ(leaf.Position(), glm::vec3(10, 6, 1));

    SceneObject& first = Scene::CreateObject("first");
    SceneObject& second = Scene::CreateObject("second");
    second.SetLocalPosition({0, 0, 7});
    // Equal stamps are the condition for the last case: without them a comparison of stamps alone
    // would notice the change of parent, and the test would prove nothing.
    ASSERT_EQ(first.TransformStamp(), second.TransformStamp());
    SceneObject& child = Scene::CreateObject("child", &first);
    EXPECT_EQ(child.Position(), glm::vec3(0));
    child.SetParent(&second, Keep::Local);
    EXPECT_EQ(child.Position(), glm::vec3(0, 0, 7));
}

// Those that look only at where many objects stand work it out from the parent's world, and must find the
// very place that the object's own world holds: in every bit, under turned and stretched parents, whether the
// object's world was read before its last move or never.
TEST_F(FrameTest, APlaceWorkedOutFromTheParentIsThePositionToTheBit) {
    // Comparing floats with == would let -0 pass for 0, so their bits are compared instead.
    const auto bits = [](glm::vec3 place) { return std::bit_cast<std::array<uint32_t, 3>>(place); };
    SceneObject& top = Scene::CreateObject("top");
    SceneObject& middle = Scene::CreateObject("middle", &top);
    SceneObject& leaf = Scene::CreateObject("leaf", &middle);
    // Its Position is never called, so its place is worked out without an earlier world to lean
    // on.
    SceneObject& unread = Scene::CreateObject("unread", &middle);
    const struct {
        glm::vec3 TopPlace, TopTurn, TopScale, MiddlePlace, MiddleTurn, LeafPlace;
    } poses[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{1.1f, -0.3f, 7}, {0, 33, 0}, {1, 1, 1}, {0.7f, 0, -2.9f}, {0, 0, 0}, {-3.3f, 0.1f, 0.2f}},
        {{-123.456f, 0.5f, 98.7f},
         {17, 203, 71},
         {0.3f, 1.7f, 2.9f},
         {1e-3f, 3, -1e3f},
         {301, 5, 88},
         {0.1f, -0.2f, 0.3f}},
        {{1e4f, 0, -1e4f}, {90, 180, 270}, {-1, 1, 1e-2f}, {-0.0f, 0, 0}, {45, 45, 45}, {1e3f, 1e-4f, -7}},
    };
    for (const auto& pose : poses) {
        // Reading the leaf before each move leaves it with a world that the moves then make stale.
        leaf.Position();
        top.SetLocalPose(pose.TopPlace, FromEuler(pose.TopTurn), pose.TopScale);
        middle.SetLocalPose(pose.MiddlePlace, FromEuler(pose.MiddleTurn), glm::vec3(1));
        leaf.SetLocalPosition(pose.LeafPlace);
        unread.SetLocalPosition(pose.LeafPlace);
        // This comes before leaf.Position() is called again, while the leaf's own world is still
        // out of date.
        EXPECT_EQ(bits(leaf.PositionFromParent()), bits(unread.PositionFromParent()));
        EXPECT_EQ(bits(leaf.PositionFromParent()), bits(leaf.Position())) << pose.LeafPlace.x;
        EXPECT_EQ(bits(middle.PositionFromParent()), bits(middle.Position()));
        // "top" covers the case of an object without a parent.
        EXPECT_EQ(bits(top.PositionFromParent()), bits(top.Position()));
    }
}

TEST_F(FrameTest, AnObjectLiesOnOneOfTheLayers) {
    SceneObject& object = Scene::CreateObject("object");
    object.SetLayer(LayerCount - 1);
    EXPECT_EQ(object.Layer(), LayerCount - 1);
    // The bounds are checked on the full int: cut to eight bits, 256 would turn into the valid
    // layer 0. A refused value leaves the layer as it was.
    for (const int outside : {-1, LayerCount, 256})
        EXPECT_THROW(object.SetLayer(outside), std::out_of_range);
    EXPECT_EQ(object.Layer(), LayerCount - 1);
}

// A stamp changes for the object and for those above it when components or children come or go
// below. Moving the leaf from "branch" to "other" therefore changes three stamps, those of the old
// line and of the new one.
TEST_F(FrameTest, AContentsStampMovesWithWhatTheSubtreeHoldsAndNotWithWhereOrHowItStands) {
    SceneObject& root = Scene::CreateObject("root");
    SceneObject& branch = Scene::CreateObject("branch", &root);
    SceneObject& other = Scene::CreateObject("other");
    // Whether each of the three reads differently after the change.
    const auto moved = [&](const std::function<void()>& change) {
        const std::array before{root.ContentsStamp(), branch.ContentsStamp(), other.ContentsStamp()};
        change();
        return std::array{root.ContentsStamp() != before[0], branch.ContentsStamp() != before[1],
                          other.ContentsStamp() != before[2]};
    };
    using Moved = std::array<bool, 3>;

    // The parentheses around each expected value keep the macro from taking the commas inside the
    // braces as separators between its arguments.
    EXPECT_EQ(moved([&] {
                  branch.SetPosition({1, 2, 3});
                  branch.SetActive(false);
                  branch.SetActive(true);
              }),
              (Moved{false, false, false}));
    Probe* probe = nullptr;
    EXPECT_EQ(moved([&] { probe = &Make("leaf", &branch); }), (Moved{true, true, false}));
    EXPECT_EQ(moved([&] { probe->Object().AddComponent<Probe>(); }), (Moved{true, true, false}));
    EXPECT_EQ(moved([&] { probe->Object().SetParent(&other); }), (Moved{true, true, true}));
    EXPECT_EQ(moved([&] {
                  // Destroy takes effect at the end of a frame, so the stamp is compared only
                  // after one has run.
                  Destroy(*probe);
                  RunFrames();
              }),
              (Moved{false, false, true}));
    // The helper above reads "branch" again after the change, which isn't possible once it is
    // destroyed, so the root is checked by hand.
    const uint32_t before = root.ContentsStamp();
    Destroy(branch);
    RunFrames();
    EXPECT_NE(root.ContentsStamp(), before);
}

} // namespace
