/*
 * Moves, turns and scales objects over time and checks where they are after a given number of
 * seconds. Each tween plays from the moment it is made unless it is put into a sequence, and
 * advances as RunSeconds runs frames. Time adds up across the calls within a test, so a second
 * XAfter continues from the first.
 */
#include "engine/maths/Curve.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "support/engine/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An eighth of a second is exact in binary, so the sums of frame times carry no rounding
        // and many places can be compared with ==.
        clock->SetFrameSeconds(0.125);
        box = &Spawn("{}");
    }

    // The linear ease makes the expected places simple fractions of the way.
    Tween Slide(float x, float seconds) {
        return Tweens::MoveLocal(*box, {x, 0, 0}, seconds).SetEase(Ease::Linear);
    }
    float XAfter(double seconds) {
        RunSeconds(seconds);
        return box->LocalPosition().x;
    }

    Ref<SceneObject> box;
    int completions = 0;
    const std::function<void()> count = [this] { ++completions; };
};

// The default ease gives 1 - 0.5 * 0.5 = 0.75 of the way at half time, which is 6 of 8. Inside the
// callback the tween already counts as finished, so the Complete there doesn't call back a second
// time.
TEST_F(TweenTest, EasesOutByDefaultAndIsOverInsideItsCallback) {
    Tween tween = Tweens::MoveLocal(*box, {8, 0, 0}, 1);
    tween.OnComplete([&] {
        completions += !tween.IsPlaying();
        tween.Complete();
    });
    EXPECT_FLOAT_EQ(XAfter(0.5), 6);
    EXPECT_EQ(XAfter(2), 8);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FollowsItsEaseOrCurve) {
    const std::pair<Ease, float> quarterWay[] = {{Ease::OutFlash, 0.25f},
                                                 {Ease::InOutSine, 0.1464f},
                                                 {Ease::InOutCubic, 0.0625f},
                                                 {Ease::InOutQuart, 0.03125f},
                                                 {Ease::OutExpo, 0.8232f}};
    for (const auto& [ease, progress] : quarterWay)
        EXPECT_NEAR(Evaluate(ease, 0.25f), progress, 1e-4) << NameOf(ease);
    // The curve's value is used as it is, even beyond 1: at half time it reads 1.5, and 1.5 * 8 =
    // 12 lies past the goal.
    Slide(8, 1).SetEase(Curve::Linear(0, 0, 0.5f, 1.5f));
    EXPECT_FLOAT_EQ(XAfter(0.5), 12);
}

// A killed tween stays where it was, at a quarter of 8, and can't be completed afterwards. One
// whose object is destroyed ends just as silently, so the only callback counted is that of the
// slide to 5.
TEST_F(TweenTest, OnlyCompletingJumpsToTheEndAndCallsBack) {
    Tween killed = Slide(8, 1).OnComplete(count);
    RunSeconds(0.25);
    killed.Kill();
    killed.Complete();
    EXPECT_EQ(XAfter(1), 2);
    Slide(5, 1).OnComplete(count).Complete();
    EXPECT_EQ(XAfter(0), 5);

    const Tween orphan = Slide(0, 1).OnComplete(count);
    Destroy(*box);
    RunSeconds(2);
    EXPECT_FALSE(orphan.IsPlaying());
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyRealTimeGoesOnWhileTheGameStands) {
    Time::SetScale(0);
    Slide(8, 1);
    Tweens::Scale(*box, 3, 1).UseRealTime();
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_EQ(box->LocalScale(), glm::vec3(3));
}

// One round lasts 2 s: a pause until 0.5, the way to 4 until 1, the way back to 2 until 2, with
// the scaling alongside from 0. The checks fall at 0.25, 0.75 and 1.5 s. The second slide starts
// from 4, where the first ended, and the second round from 0 again. Only the end of the last round
// calls back.
TEST_F(TweenTest, ASequencePlaysItsStepsInTurnAndLoopsFromItsStart) {
    Tweens::Sequence(*box)
        .AppendInterval(0.5f)
        .Append(Slide(4, 0.5f))
        .Append(Slide(2, 1))
        .Insert(0, Tweens::Scale(*box, 3, 0.25f))
        .SetLoops(2)
        .OnComplete(count);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(XAfter(0.25), 0);
        EXPECT_EQ(box->LocalScale().x, 3);
        EXPECT_EQ(XAfter(0.5), 2);
        EXPECT_EQ(XAfter(0.75), 3);
        EXPECT_EQ(completions, 0);
        RunSeconds(0.5);
    }
    EXPECT_EQ(XAfter(1), 2);
    EXPECT_EQ(completions, 1);
}

// Half the time is 0.75 of the sequence under this ease, which is halfway through the second
// slide, from 4 down to 2.
TEST_F(TweenTest, ASequencesEaseShapesItsWholeTime) {
    Tweens::Sequence(*box).Append(Slide(4, 0.5f)).Append(Slide(0, 0.5f)).SetEase(Ease::OutQuad);
    EXPECT_FLOAT_EQ(XAfter(0.5), 2);
}

// The short way to 340 is 20 degrees backwards, so half of it is 350. The full turn covers 340
// forwards each second and starts over; after 5.5 s it is halfway again, at 170.
TEST_F(TweenTest, TurnsTheShortWayUnlessToldOtherwise) {
    SceneObject& wheel = Spawn("{}");
    Tweens::RotateLocal(*box, {0, 340, 0}, 1).SetEase(Ease::Linear);
    Tweens::RotateLocal(wheel, {0, 340, 0}, 1, Tweens::Turn::Full)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever);
    RunSeconds(0.5);
    EXPECT_NEAR(ToEuler(box->LocalRotation()).y, 350, 0.01);
    RunSeconds(5);
    EXPECT_NEAR(ToEuler(wheel.LocalRotation()).y, 170, 0.01);
}

// Two jumps in one second put the top of the first at 0.25 s, at height 3 and a quarter of the
// way.
TEST_F(TweenTest, JumpsInArcsAndLandsOnItsGoal) {
    Tweens::Jump(*box, {8, 0, 0}, 3, 2, 1);
    RunSeconds(0.25);
    EXPECT_EQ(box->Position(), glm::vec3(2, 3, 0));
    RunSeconds(1);
    EXPECT_EQ(box->Position(), glm::vec3(8, 0, 0));
}

TEST_F(TweenTest, OverlappingShakesLeaveTheObjectAsTheyFoundIt) {
    Tweens::ShakeRotation(*box, 1, 10, 8, 30);
    RunSeconds(0.125);
    EXPECT_GT(AngleBetween(box->Up(), Axis::Up), 5);
    // The second shake begins while the first still tilts the box and must not take that tilt for
    // its rest position.
    Tweens::ShakeRotation(*box, 1, 10, 8, 30);
    RunSeconds(2);
    // Two axes back in place mean that the whole rotation is.
    EXPECT_NEAR(glm::distance(box->Up(), Axis::Up) + glm::distance(box->Right(), Axis::Right), 0, 1e-3);
}

TEST_F(TweenTest, ACallbackThatThrowsStopsNoOtherTween) {
    // With no duration it completes in the first frame, ahead of the slide that has to move in
    // that same frame.
    Tweens::Scale(*box, 2, 0).OnComplete([] { throw std::runtime_error("Oops"); });
    Slide(8, 1);
    EXPECT_EQ(XAfter(0.125), 1);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

} // namespace
