/*
 * Drives an Animator through whole engine frames and checks what its state behaviours and clip
 * events report, where it places a model's parts and which documents it refuses; the last test
 * reads key tracks by themselves. Most tests provide a graph and clips as JSON, spawn an object
 * that names them, set parameters and run frames. A parameter set between frames shows in the
 * callbacks and poses only once a frame has run, so the order of setting, running and checking
 * matters. Callbacks write to a Diary on the animator's own object, and taking its entries empties
 * it, so an expectation covers just the time since the last one.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/KeyTrack.h"
#include "engine/animation/StateBehaviours.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/engine/EngineTest.h"

#include <fmt/core.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Works for vectors and quaternions alike, as both have a static length() and an index operator.
// Quaternions are compared number by number, so q and -q count as different although they are the
// same rotation.
template <typename Vector>
bool IsNear(const Vector& actual, const Vector& expected) {
    for (int axis = 0; axis < Vector::length(); ++axis) {
        if (std::abs(actual[axis] - expected[axis]) > 1e-5f)
            return false;
    }
    return true;
}

// Notes what the behaviours and clip events of its object's animator report.
class Diary : public Component {
public:
    // The entry is stored before the hook runs, and no member is touched after it, because a hook
    // may destroy the object that owns this diary. The hook is given the parameter, not the stored
    // element, so it does not depend on the vector.
    void Note(std::string entry) {
        _entries.push_back(entry);
        if (AfterNote)
            AfterNote(entry);
    }
    // Step and Stamp are reached by name: the events in the Walk and Swing1 clips of MakeUnit name
    // them, and Methods ties those names to the functions.
    void Step() { Note("step"); }
    void Stamp() { Note("stamp"); }
    std::vector<std::string> Take() { return std::exchange(_entries, {}); }

    static constexpr auto Methods(auto method) {
        return std::tuple{method("Step", &Diary::Step), method("Stamp", &Diary::Stamp)};
    }

    // Runs after an entry has been stored, so a test can act in the middle of an animator
    // callback. It may stay empty.
    std::function<void(const std::string&)> AfterNote;

private:
    std::vector<std::string> _entries;
};

// Reports entering and leaving, and once a visit that the clip has ended.
struct Reporter : StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        // Entering a state again must clear the flag, or a second visit would never report its
        // end.
        HasEnded = false;
        animator.Object().GetComponent<Diary>()->Note("enter " + Tag);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override {
        // The left side is tested first, so the flag is set only once the time has reached 1. A
        // looping clip, whose time runs on past 1, therefore still reports a single end for the
        // visit.
        if (state.NormalizedTime >= 1 && !std::exchange(HasEnded, true))
            animator.Object().GetComponent<Diary>()->Note("end " + Tag);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        animator.Object().GetComponent<Diary>()->Note("exit " + Tag);
    }

    static constexpr auto Fields(auto field) { return std::tuple{field("Tag", &Reporter::Tag)}; }

    std::string Tag;
    bool HasEnded = false;
};

// Takes the place of the game's other behaviours in the unit graph.
struct Bystander : StateBehaviour {};

// Only comes and goes, as most of the game's behaviours do, and so has nothing to do on an update.
struct Doorman : StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        animator.Object().GetComponent<Diary>()->Note("in");
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override {
        animator.Object().GetComponent<Diary>()->Note("out");
    }
};

// Listed after behaviours without an update of their own, it shows that those do not keep the
// later ones from being updated.
struct Ticker : StateBehaviour {
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override {
        animator.Object().GetComponent<Diary>()->Note("tick");
    }
};

class AnimatorTest : public EngineTest {
protected:
    void RegisterComponents(ComponentRegistry& registry) override {
        registry.Add<Diary>("Diary");
        // The names are those by which a graph asks for a behaviour, so the graph stays as it is
        // while its states report to the diary. A graph that names an unregistered behaviour fails
        // to load.
        StateBehaviours::Register<Reporter>("UnitAnimStateBehaviour");
        StateBehaviours::Register<Doorman>("Doorman");
        StateBehaviours::Register<Ticker>("Ticker");
        for (const char* name :
             {"UnitActionAnimBehaviour", "UnitAnimVariableStateBehaviour", "UnitHitAnimationBehaviour"}) {
            // The outer function reads a behaviour's settings when it is loaded, the inner one
            // makes the instances. Here the settings are ignored, so any fields in the graph are
            // accepted.
            StateBehaviours::Register(name, [](JsonView) -> StateBehaviourFactory {
                return [] { return std::make_unique<Bystander>(); };
            });
        }
    }

    // A unit on the shipped graph, standing, with nothing in its diary.
    void MakeUnit(std::string_view moreFields = "") {
        // The lengths and events are chosen for the sums in the tests. Walk lists its events out
        // of time order, Swing2 is absent so that a test can replace it, and Die also turns a Tail
        // that this unit does not have, which must not disturb the Arm.
        Provide("Clips", R"({
            "Stand": {"Length": 9, "Loop": true},
            "Walk": {"Length": 1, "Loop": true, "Parts": {"Arm": {"Move": [[0, 0, 2, 0]]}},
                     "Events": [[0.5, "Stamp"], [0, "Step"]]},
            "Run": {"Length": 0.5, "Loop": true, "Parts": {"Arm": {"Move": [[0, 0, 4, 0]]}}},
            "Swing1": {"Length": 0.2, "Events": [[0.4, "Step"], [1, "Stamp"]]},
            "Swing3": {"Length": 0.3},
            "Shot": {"Length": 0.7},
            "Hit": {"Length": 0.2},
            "Die": {"Parts": {"Arm": {"Turn": [[0, 0], [1, 90, 0, 0]], "Scale": [[0, 1], [1, 0.5]]},
                              "Tail": {"Turn": [[0, 5]]}}}})");
        // Doubled braces are fmt's way to write a single one. The text of moreFields lands
        // straight after the Clips field, so it must start with a comma. The Arm lies two levels
        // down and has a position, rotation and scale of its own, so that a pose that replaced the
        // rest pose would show.
        SceneObject& unit = Spawn(fmt::format(R"({{
            "components": {{"Diary": {{}}, "Animator": {{"Graph": "Animation/UnitGraph", "Clips": "Clips"{}}}}},
            "children": [{{"children": [{{"name": "Arm", "position": [1, 1, 0], "rotation": [0, 90, 0],
                                          "scale": 2}}]}}]}})",
                                              moreFields));
        animator = unit.GetComponent<Animator>();
        diary = unit.GetComponent<Diary>();
        arm = unit.FindDescendant("Arm");
        RunFrames();
        EXPECT_THAT(diary->Take(), ElementsAre("enter Stand"));
    }

    // The trigger asks for the switch and the two numbers say where to, so all of them must be set
    // before the next frame. With CanExitAction false an action stays in its state after its clip
    // has ended, until a test sets it to true.
    void Request(int state, int action = 0) {
        animator->SetBool("CanExitAction", false);
        animator->SetInteger("StateIndex", state);
        animator->SetInteger("ActionIndex", action);
        animator->SetTrigger("SwitchState");
    }

    // Values of StateIndex, as given to Request.
    static constexpr int Act = 2, Die = 3, Hit = 4;

    Ref<Animator> animator;
    Ref<Diary> diary;
    Ref<SceneObject> arm;
};

TEST_F(AnimatorTest, AnActionsCallbacksComeOnceAndInOrderHoweverLongTheFrames) {
    // Swing1 lasts 0.2 seconds, so a frame of 0.25 passes both events and the end at once, while
    // at 1/60 they fall in different frames. The diary must read the same either way.
    for (const double frame : {1.0 / 60, 0.25}) {
        clock->SetFrameSeconds(frame);
        MakeUnit();
        Request(Act);
        // Five times the length of the clip: as it does not loop, its events and its end must not
        // come again while the action is held.
        RunSeconds(1);
        EXPECT_THAT(diary->Take(), ElementsAre("exit Stand", "enter Act", "step", "stamp", "end Act"));

        animator->SetBool("CanExitAction", true);
        RunFrames();
        EXPECT_THAT(diary->Take(), ElementsAre("exit Act", "enter Stand"));
    }
}

TEST_F(AnimatorTest, AHitReentersItselfAndEndsWithItsClipButDeathIsFinal) {
    MakeUnit();
    Request(Hit);
    RunSeconds(0.15);
    // The first hit is 0.15 seconds into a clip of 0.2. Starting over puts its time back to 0, so
    // after another 0.15 there is still no end, though 0.3 seconds have gone by in all.
    Request(Hit);
    RunSeconds(0.15);
    EXPECT_THAT(diary->Take(), ElementsAre("exit Stand", "enter Hit", "exit Hit", "enter Hit"));
    // The second hit now reaches 0.25 seconds, past its 0.2, and leaves for Stand although
    // CanExitAction is still false.
    RunSeconds(0.1);
    EXPECT_THAT(diary->Take(), ElementsAre("end Hit", "exit Hit", "enter Stand"));

    Request(Die);
    RunFrames();
    // Both an action and movement are asked for, each of which takes a standing unit out of its
    // state. After the death neither may add an entry.
    Request(Act);
    animator->SetBool("IsMoving", true);
    RunFrames(5);
    EXPECT_THAT(diary->Take(), ElementsAre("exit Stand", "enter Die"));
}

TEST_F(AnimatorTest, EachActionAndVariationPlaysItsOwnClipOrTheModelsReplacement) {
    MakeUnit(R"(, "Replace": {"Swing2": "Shot"})");
    const char* const names[] = {"ActMelee", "ActRange", "ActSpecial", "ActSpell", "ActChannel", "ActWork"};
    // Counts down so that the loop ends in action 0, the one whose clips are chosen by
    // VariationBlend in the loop below.
    for (int action = 5; action >= 0; --action) {
        Request(Act, action);
        RunFrames();
        EXPECT_EQ(animator->CurrentState().Name, names[action]);
    }
    // The three values pick Swing1 at 0.2 seconds, Swing2 and Swing3 at 0.3. Swing2 has been
    // replaced by Shot, hence 0.7. No frame is run in between, so the length must follow the
    // parameter at once.
    for (const auto& [variation, length] : {std::pair{0.0f, 0.2f}, {0.5f, 0.7f}, {1.0f, 0.3f}}) {
        animator->SetFloat("VariationBlend", variation);
        EXPECT_FLOAT_EQ(animator->CurrentState().Length, length);
    }
}

TEST_F(AnimatorTest, ALoopRunsPastOneAtBothSpeedsAndRepeatsItsEvents) {
    MakeUnit();
    animator->SetBool("IsMoving", true);
    animator->SetFloat("MoveSpeedMultiplier", 3);
    animator->SetSpeed(2);
    // A frame moves the clip by 0.2 * 3 * 2 = 1.2 seconds, and Walk lasts 1, so two frames reach
    // 2.4.
    clock->SetFrameSeconds(0.2);

    RunFrames(2);
    EXPECT_NEAR(animator->CurrentState().NormalizedTime, 2.4f, 1e-4f);
    // The first frame covers 0 to 1.2 and meets the step at 0, the stamp at 0.5 and the step of
    // the next round at 1, and only then is the end noted, since events come before the update.
    // The second covers 1.2 to 2.4, with the stamp at 1.5 and the step at 2.
    EXPECT_THAT(diary->Take(), ElementsAre("exit Stand", "enter Move", "step", "stamp", "step", "end Move",
                                           "stamp", "step"));
}

TEST_F(AnimatorTest, PosesAreOffsetsFromTheRestPoseThatBlendAndFade) {
    MakeUnit(R"(, "MoveScale": 0.5)");
    animator->SetBool("IsMoving", true);
    // Half way between Walk's offset of 2 and Run's of 4 lies 3, which MoveScale halves to 1.5.
    // From the rest height of 1 the arm ends at 2.5, and half way through the fade it is at 1.75.
    animator->SetFloat("MoveBlend", 0.5f);
    clock->SetFrameSeconds(0.06);
    RunFrames();
    EXPECT_NEAR(arm->LocalPosition().y, 1.75f, 1e-3f) << "half way through the fade";
    RunFrames(3);
    EXPECT_NEAR(arm->LocalPosition().y, 2.5f, 1e-3f);

    Request(Die);
    RunSeconds(3);
    // Die does not move the arm, so once the fade is over nothing of the walk may be left, not
    // even a rounding error.
    EXPECT_EQ(arm->LocalPosition(), glm::vec3(1, 1, 0));
    // The clip ends at a scale of 0.5, which multiplies the rest scale of 2.
    EXPECT_NEAR(arm->LocalScale().x, 1, 1e-4f) << "the last pose is held";
    // At rest the arm's right points along -z, having been turned 90 degrees about y. A further 90
    // about the parent's x brings it to +y; about the arm's own x it would not have moved.
    EXPECT_NEAR(arm->Right().y, 1, 1e-4f) << "a turn is about the parent's axes";
}

// A cross-fade starts from the pose last shown, however that was made: by a blend that has since moved, by
// another cross-fade, or before the animator went back to its first state in the same frame.
TEST_F(AnimatorTest, ACrossFadeStartsFromThePoseLastShown) {
    Provide("Graph", R"({"Parameters": {"Blend": 0.0, "Go": "Trigger", "Back": "Trigger"}, "States": {
        "Swing": {"Clips": ["Low", "High"], "Blend": "Blend",
                  "Transitions": [{"To": "Still", "When": {"Go": true}, "Fade": 1}]},
        "Still": {"Clips": ["Still"],
                  "Transitions": [{"To": "Swing", "When": {"Back": true}, "Fade": 1}]}}})");
    Provide("Clips", R"({"Low": {"Parts": {"Arm": {"Move": [[0, 0, 2, 0]]}}},
                         "High": {"Parts": {"Arm": {"Move": [[0, 0, 4, 0]]}}}})");
    SceneObject& model = Spawn(R"({"components": {"Animator": {"Graph": "Graph", "Clips": "Clips"}},
        "children": [{"name": "Arm", "position": [0, 1, 0]}]})");
    animator = model.GetComponent<Animator>();
    arm = model.FindChild("Arm");
    clock->SetFrameSeconds(0.25);
    RunFrames();
    ASSERT_FLOAT_EQ(arm->LocalPosition().y, 3);

    // Fires a trigger, runs one frame, which is a quarter of the one-second fade, and returns the
    // arm's offset from its rest height of 1.
    const auto step = [&](const char* trigger) {
        animator->SetTrigger(trigger);
        RunFrames();
        return arm->LocalPosition().y - 1;
    };
    // The blend jumps to High in the same frame as the fade starts, yet Low's offset of 2 was the
    // last one shown: 2 * 0.75 = 1.5. A fade from the blend's new value would give 4 * 0.75 = 3.
    animator->SetFloat("Blend", 1);
    EXPECT_FLOAT_EQ(step("Go"), 1.5f) << "from the low clip shown, a quarter of the way to the rest";
    // The first fade was left at 1.5 and High is at 4, so a quarter of the way is 1.5 + 0.25 * 2.5
    // = 2.125.
    EXPECT_FLOAT_EQ(step("Back"), 2.125f)
        << "from the middle of the first fade, a quarter of the way to high";
    // Four more quarters finish the fade, and the arm stands at 1 + 4.
    RunFrames(4);
    ASSERT_FLOAT_EQ(arm->LocalPosition().y, 5);

    // The trigger is set before the animator is switched off and must still count afterwards. One
    // frame then enters Swing at its full offset of 4 and starts the fade to Still: 4 * 0.75 = 3.
    animator->SetTrigger("Go");
    model.SetActive(false);
    model.SetActive(true);
    RunFrames();
    EXPECT_FLOAT_EQ(arm->LocalPosition().y - 1, 3) << "back in the first state without a fade, then away";
}

TEST_F(AnimatorTest, EnabledAgainItLeavesItsStateAndStartsOver) {
    MakeUnit();
    Request(Hit);
    RunFrames();
    diary->Take();

    animator->Object().SetActive(false);
    // Far longer than the hit's 0.2 seconds, so a clock that ran on while the object was inactive
    // would show as an end. The exit, too, is reported only after the object is active again.
    RunSeconds(1);
    EXPECT_THAT(diary->Take(), IsEmpty());
    animator->Object().SetActive(true);
    RunFrames();
    EXPECT_THAT(diary->Take(), ElementsAre("exit Hit", "enter Stand"));
}

TEST_F(AnimatorTest, BehavioursWithNothingToDoOnAnUpdateStillComeAndGoAndThoseAfterThemAreUpdatedEachFrame) {
    // The order of the behaviours matters: Ticker comes last, behind two that do not override the
    // update. The animator has no Clips field, so the graph alone must be enough to run its
    // states.
    Provide("Graph", R"({"States": {"A": {"Clips": ["A"], "Behaviours": {
        "Doorman": {}, "UnitActionAnimBehaviour": {}, "Ticker": {}}}}})");
    SceneObject& object = Spawn(R"({"components": {"Diary": {}, "Animator": {"Graph": "Graph"}}})");
    Diary& notes = *object.GetComponent<Diary>();
    RunFrames(3);
    // Three frames give three ticks, so the frame that enters the state updates it as well.
    EXPECT_THAT(notes.Take(), ElementsAre("in", "tick", "tick", "tick"));

    object.SetActive(false);
    RunFrames();
    object.SetActive(true);
    RunFrames();
    EXPECT_THAT(notes.Take(), ElementsAre("out", "in", "tick"));
}

TEST_F(AnimatorTest, AnyCallbackMayDestroyTheAnimatorAndThoseAfterIt) {
    // One entry for each way the animator calls out: leaving a state, entering one, a clip event
    // and an update.
    for (const std::string fatal : {"exit Stand", "enter Act", "step", "end Act"}) {
        MakeUnit();
        // A copy of the unit, made after it, so that destroying both from the callback also
        // removes an animator whose turn has yet to come.
        SceneObject& later = Instantiate(animator->Object());
        std::string last;
        // The reference to the unit is taken here, while the animator is known to exist, so the
        // hook does not have to go through a Ref to a component that it is about to destroy.
        diary->AfterNote = [&, &own = animator->Object()](const std::string& entry) {
            last = entry;
            if (entry == fatal) {
                DestroyImmediately(later);
                DestroyImmediately(own);
            }
        };
        Request(Act);
        RunSeconds(0.5);
        // Swing1's end falls within the half second, so a callback that still came after the fatal
        // one would have changed the last entry.
        EXPECT_EQ(last, fatal);
        EXPECT_FALSE(animator);
    }
}

// The animator looks a part up once. What happens to it later, in the model or out of it, it must notice
// without reaching through a destroyed part.
TEST_F(AnimatorTest, APartTakenOutOfTheModelMovesOnAndADestroyedOneIsLeftAlone) {
    Provide("Graph", R"({"States": {"Sway": {"Clips": ["Sway"]}}})");
    Provide("Clips", R"({"Sway": {"Length": 1, "Loop": true, "Parts": {
        "Arm": {"Move": [[0, 0, 0, 0], [0.5, 0, 2, 0]]}, "Leg": {"Move": [[0, 0, 0, 0], [0.5, 0, 2, 0]]},
        "Tail": {"Move": [[0, 0, 0, 0], [0.5, 0, 2, 0]]}}}})");
    SceneObject& model = Spawn(R"({"components": {"Animator": {"Graph": "Graph", "Clips": "Clips"}},
        "children": [{"name": "Arm"}, {"name": "Leg"}, {"name": "Tail"}]})");
    const Ref<SceneObject> arm = model.FindChild("Arm");
    const Ref<SceneObject> leg = model.FindChild("Leg");
    const Ref<SceneObject> tail = model.FindChild("Tail");
    // The clip swings between 0 and 2 without a hold, so a part that is still being posed changes
    // height from one frame to the next.
    const auto moves = [&](const Ref<SceneObject>& part) {
        const float before = part->LocalPosition().y;
        RunFrames();
        return part->LocalPosition().y != before;
    };
    // Lets the animator find its parts before any of them is moved or destroyed.
    RunFrames();
    EXPECT_TRUE(moves(arm));

    arm->SetParent(nullptr);
    EXPECT_TRUE(moves(arm)) << "a part keeps its clip wherever it goes";
    // Destroyed out of the model, it changes nothing there.
    DestroyImmediately(*arm);
    RunSeconds(0.1);
    DestroyImmediately(*leg);
    RunFrames();
    EXPECT_FALSE(arm);
    EXPECT_FALSE(leg);
    // Tail comes after both destroyed parts in the clip, so it would stand still if a missing part
    // ended the work for those behind it.
    EXPECT_TRUE(moves(tail));
}

// Each part keeps to its own rest pose, whichever sides of it the clips move and whichever parts before it
// are gone.
TEST_F(AnimatorTest, EachPartIsPosedFromItsOwnRestPose) {
    Provide("Graph", R"({"States": {"Hold": {"Clips": ["Hold"]}}})");
    Provide("Clips", R"({"Hold": {"Parts": {
        "Arm": {"Turn": [[0, 0, 90, 0]]}, "Leg": {"Move": [[0, 0, 1, 0]], "Scale": [[0, 2]]},
        "Tail": {"Move": [[0, 0, 1, 0]], "Turn": [[0, 90, 0, 0]], "Scale": [[0, 3]]}}}})");
    SceneObject& model = Spawn(R"({"components": {"Animator": {"Graph": "Graph", "Clips": "Clips"}},
        "children": [{"name": "Arm", "position": [1, 0, 0], "rotation": [0, 0, 30]},
                     {"name": "Leg", "position": [0, 2, 0], "scale": 0.5},
                     {"name": "Tail", "position": [0, 0, 3], "rotation": [0, 45, 0], "scale": 2}]})");
    const Ref<SceneObject> arm = model.FindChild("Arm");
    const Ref<SceneObject> leg = model.FindChild("Leg");
    const Ref<SceneObject> tail = model.FindChild("Tail");
    // Read from the same angles as the model's JSON, so that the quaternions can be compared
    // number by number.
    const glm::quat armRest = FromJson<glm::quat>(JsonDocument("[0, 0, 30]", "rest").Root());
    const glm::quat tailRest = FromJson<glm::quat>(JsonDocument("[0, 45, 0]", "rest").Root());
    // The move is added to the rest position, the turn is applied on the left of the rest
    // rotation, and the scale multiplies: 3 * 2 = 6.
    const auto expectTail = [&] {
        EXPECT_TRUE(IsNear(tail->LocalPosition(), glm::vec3(0, 1, 3)));
        EXPECT_TRUE(IsNear(tail->LocalRotation(), FromEuler({90, 0, 0}) * tailRest));
        EXPECT_TRUE(IsNear(tail->LocalScale(), glm::vec3(6)));
    };
    RunFrames();
    EXPECT_TRUE(IsNear(arm->LocalPosition(), glm::vec3(1, 0, 0)));
    EXPECT_TRUE(IsNear(arm->LocalRotation(), FromEuler({0, 90, 0}) * armRest));
    EXPECT_TRUE(IsNear(leg->LocalPosition(), glm::vec3(0, 3, 0)));
    EXPECT_TRUE(IsNear(leg->LocalRotation(), glm::quat(1, 0, 0, 0))) << "what no clip moves is left alone";
    EXPECT_TRUE(IsNear(leg->LocalScale(), glm::vec3(1)));
    expectTail();

    DestroyImmediately(*leg);
    // Overwrites the pose from outside. The next one must again be built from the stored rest
    // pose: built from this one, z would be 0 instead of 3 and the scale 3 instead of 6.
    tail->SetLocalPose(glm::vec3(0), glm::quat(1, 0, 0, 0), glm::vec3(1));
    RunFrames();
    expectTail();
}

TEST_F(AnimatorTest, FloatConditionsAreBounds) {
    Provide("Graph", R"({"Parameters": {"Heat": 0.0}, "States": {
        "Cold": {"Clips": ["A"], "Transitions": [{"To": "Warm", "When": {"Heat": {"Above": 1, "Below": 2}}}]},
        "Warm": {"Clips": ["A"]}}})");
    animator = Spawn(R"({"components": {"Animator": {"Graph": "Graph"}}})").GetComponent<Animator>();
    // The bounds themselves do not count: 1 is not above 1 and 2 is not below 2. The value that
    // passes comes last, because Warm has no way back to Cold.
    for (const auto& [heat, state] : {std::pair{1.0f, "Cold"}, {2.0f, "Cold"}, {1.5f, "Warm"}}) {
        animator->SetFloat("Heat", heat);
        RunFrames();
        EXPECT_EQ(animator->CurrentState().Name, state);
    }
    // A parameter keeps the type of its default, here a float, and an unknown name is refused
    // instead of being added.
    EXPECT_THROW(animator->SetBool("Heat", true), std::invalid_argument);
    EXPECT_THROW(animator->SetFloat("Haet", 1), std::invalid_argument);
}

TEST_F(AnimatorTest, EveryParameterOfALargeGraphKeepsItsOwnValue) {
    std::vector<std::string> names;
    std::string parameters;
    for (int index = 0; index < 20; ++index) {
        names.push_back(fmt::format("P{}", index));
        parameters += fmt::format(R"({}"{}": {}.0)", index ? ", " : "", names.back(), index);
    }
    Provide("Graph", fmt::format(R"({{"Parameters": {{{}}}, "States": {{
        "A": {{"Clips": ["A"],
               "Transitions": [{{"To": "B", "When": {{"P19": {{"Above": 185}}, "P15": 150, "P3": 30}}}}]}},
        "B": {{"Clips": ["A"]}}}}}})",
                                 parameters));
    animator = Spawn(R"({"components": {"Animator": {"Graph": "Graph"}}})").GetComponent<Animator>();
    const auto name = [&](int index) { return AnimatorParameter(names[index]); };
    for (int index = 0; index < 20; ++index)
        EXPECT_EQ(animator->GetFloat(name(index)), static_cast<float>(index));
    // All are written before any is read back, so a value that landed in another parameter's place
    // would be found.
    for (int index = 0; index < 20; ++index)
        animator->SetFloat(name(index), static_cast<float>(10 * index));
    for (int index = 0; index < 20; ++index)
        EXPECT_EQ(animator->GetFloat(name(index)), static_cast<float>(10 * index));
    // P19 is now 190, above 185, and P15 and P3 are exactly 150 and 30. With their defaults of 19,
    // 15 and 3 none of the conditions would hold.
    RunFrames();
    EXPECT_EQ(animator->CurrentState().Name, "B");
}

TEST_F(AnimatorTest, MistakesInGraphsAndClipsAreLoadErrors) {
    // The field of the Animator that names the document, the faulty document, and a part of the
    // message that must lead its author to the mistake.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Graph", R"({"States": {"A": {"Clips": ["A"], "Transitions": [{"To": "B"}]}}})", "unknown state B"},
        {"Graph", R"({"States": {"A": {"Clips": ["A"], "Blend": "Mood"}}})", "unknown parameter Mood"},
        {"Graph", R"({"States": {"A": {"Clips": ["A", "B"]}}})", "blend parameter"},
        {"Graph", R"({"States": {"A": {"Clips": ["A"], "Behaviours": {"Ghost": {}}}}})", "Ghost"},
        {"Clips", R"({"A": {"Parts": {"Arm": {"Turn": [[0.5, 0], [0.5, 9]]}}}})", "must rise"},
        {"Clips", R"({"A": {"Length": 0}})", "longer than 0"},
    };
    int number = 0;
    for (const auto& [field, json, complaint] : cases) {
        // Every case has a path of its own, so none can meet the document of an earlier one.
        const std::string path = fmt::format("Faulty{}", ++number);
        Provide(path, json);
        const std::string object =
            fmt::format(R"({{"components": {{"Animator": {{"{}": "{}"}}}}}})", field, path);
        EXPECT_THAT([&] { Spawn(object); }, testing::ThrowsMessage<JsonError>(HasSubstr(complaint)));
    }
}

TEST(KeyTrack, IsSmoothNeverOvershootsAndWrapsRoundInALoop) {
    const auto read = [](const char* json) { return FromJson<KeyTrack>(JsonDocument(json, "track").Root()); };

    const KeyTrack strike = read("[[0.1, 0], [0.4, 5], [0.5, 100], [0.8, 100], [1, 0]]");
    // Between 0 and 0.5 the keys only rise, so a curve that swung below 0 or above 100 on its way
    // would show as a fall.
    for (float time = 0; time < 0.5f; time += 0.01f)
        EXPECT_LE(strike.ValueAt(time, false).x, strike.ValueAt(time + 0.01f, false).x + 1e-4f);
    // Before the first key, at 0.1, its value is held. Between two equal keys the curve stays
    // flat.
    EXPECT_FLOAT_EQ(strike.ValueAt(0.05f, false).x, 0);
    EXPECT_FLOAT_EQ(strike.ValueAt(0.65f, false).x, 100);
    // A straight line from 100 at 0.8 to 0 at 1 would already be down to 90 here.
    EXPECT_GT(strike.ValueAt(0.82f, false).x, 95) << "it eases out of a hold";

    const KeyTrack stride = read("[[0.25, 30], [0.75, -30]]");
    // In a loop the last key leads on to the first, and time 0 lies midway between -30 and 30.
    // Holding the first key, as without a loop, would give 30.
    EXPECT_NEAR(stride.ValueAt(0, true).x, 0, 1e-4f);
    EXPECT_NEAR(stride.ValueAt(0.9f, true).x, -stride.ValueAt(0.1f, true).x, 1e-3f);

    EXPECT_NEAR(read("[[0, 0], [1, 360]]").ValueAt(0.1f, true).x, 36, 1e-3f) << "a spin keeps its pace";
}

} // namespace
