/*
 * Checks when routines resume, what ends them and where their exceptions go. A routine runs at
 * once up to its first wait when StartRoutine is called, and later frames resume it. The routines
 * report through pointers to strings and flags in the fixture, which the tests read after running
 * frames.
 */
#include "Probe.h"
#include "engine/scene/Time.h"

using testing::ElementsAre;

namespace {

// Its routines are member functions of a Tracked object, which ties them to its life: once the
// Actor is gone they don't resume.
struct Actor : Tracked {
    Routine Tick(std::string* out, RoutineWait wait) {
        while (true) {
            *out += std::to_string(Time::FrameCount()) + ' ';
            co_await wait;
        }
    }

    Routine StopSelf(std::string* out) {
        // This wait gives the test time to store the handle, which StartRoutine returns only after
        // the routine has reached its first wait.
        co_await NextFrame();
        // Stop doesn't cut the routine off here. It runs on to its next co_await and ends there,
        // so Tick writes no number.
        Handle.Stop();
        *out += "on to the next wait";
        co_await Tick(out, NextFrame());
    }

    RoutineHandle Handle;
};

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("ouch");
}

Routine CatchThenThrow(std::string* out) {
    try {
        co_await Throw();
    } catch (const std::runtime_error&) {
        *out += "caught in " + std::to_string(Time::FrameCount());
    }
    // Nothing catches this second exception, so it leaves the outermost routine and is logged.
    co_await Throw();
    *out += "unreachable";
}

Routine After(RoutineHandle other, bool* done) {
    co_await other;
    *done = true;
}

struct RoutineTest : ProbeTest {
    std::string out;
    Actor actor;
};

// The leading 0 is written before any frame has run. At full speed 0.05 s lasts three frames, at
// half speed six. A wait of no length still takes one frame, even while time stands.
TEST_F(RoutineTest, EachWaitLastsAsLongAsItSays) {
    const struct {
        RoutineWait Wait;
        float Scale;
        const char* Frames;
    } cases[] = {{NextFrame(), 0, "0 1 2 3 4 5 6 "}, {Seconds(0), 0, "0 1 2 3 4 5 6 "},
                 {Seconds(0.05f), 1, "0 3 6 "},      {Seconds(0.05f), 0.5f, "0 6 "},
                 {RealSeconds(0.05f), 0, "0 3 6 "},  {EndOfFrame(), 1, "0 1 2 3 4 5 6 "}};
    for (const auto& [wait, scale, frames] : cases) {
        // A new engine brings the frame count back to 0 and removes the host of the case before.
        StartEngine();
        out.clear();
        Time::SetScale(scale);
        Make("host").StartRoutine(actor.Tick(&out, wait));
        RunFrames(6);
        EXPECT_EQ(out, frames);
    }
}

TEST_F(RoutineTest, EndsWithItsHostOrItsOwnerButNotWhenTheHostIsDisabled) {
    std::unique_ptr<Actor> owner;
    const std::pair<std::function<void(Probe&)>, bool> cases[] = {
        {[](Probe& host) { host.SetEnabled(false); }, true},
        {[](Probe& host) { host.StopAllRoutines(); }, false},
        {[](Probe& host) { Destroy(host); }, false},
        {[&](Probe&) { owner.reset(); }, false},
        {[](Probe& host) {
             host.Object().SetActive(false);
             host.Object().SetActive(true);
         },
         false},
    };
    for (const auto& [act, goesOn] : cases) {
        // Replacing the owner also ends the routine that the first case left running, which would
        // otherwise go on writing into out.
        owner = std::make_unique<Actor>();
        Probe& host = Make("host");
        const RoutineHandle handle = host.StartRoutine(owner->Tick(&out, NextFrame()));
        // Drops the number written during StartRoutine, so that only a later resumption can fill
        // it.
        out.clear();
        act(host);
        RunFrames();
        EXPECT_EQ(handle.IsRunning(), goesOn);
        EXPECT_EQ(!out.empty(), goesOn);
    }
}

TEST_F(RoutineTest, OneThatStopsItselfGoesOnToItsNextWaitAndReleasesThoseWaitingForIt) {
    Probe& host = Make("host");
    bool done = false;
    actor.Handle = host.StartRoutine(actor.StopSelf(&out));
    // A stopped routine releases those waiting for it just as a finished one does.
    host.StartRoutine(After(actor.Handle, &done));
    EXPECT_FALSE(done);
    RunFrames(3);
    EXPECT_EQ(out, "on to the next wait");
    EXPECT_TRUE(done);
    // Stopping a routine that is already over is allowed and does nothing.
    actor.Handle.Stop();
}

TEST_F(RoutineTest, AnExceptionPassesToTheWaitingRoutineAndIsLoggedAtTheTop) {
    Make("host").StartRoutine(CatchThenThrow(&out));
    RunFrames(3);
    EXPECT_EQ(out, "caught in 1");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("A routine of Probe on host: ouch"));
}

// Both the calls and the delayed Destroy keep counting while the object is inactive. At 0.9 s only
// the first call has come; the object goes at 1 s and takes the call due at 2 s with it.
TEST_F(RoutineTest, DelayedCallsIgnoreActivityButDieWithTheirComponent) {
    const Ref<Probe> host = &Make("host");
    host->CallLater(0.5, [&] { out += "early"; });
    host->CallLater(2, [&] { out += "late"; });
    host->Object().SetActive(false);
    Destroy(host->Object(), 1);
    RunSeconds(0.9);
    EXPECT_TRUE(host);
    RunSeconds(2);
    EXPECT_FALSE(host);
    EXPECT_EQ(out, "early");
}

} // namespace
