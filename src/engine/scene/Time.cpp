/*
 * Keeps the game clock: BeginFrame asks the clock for the length of the frame, advances scaled and
 * unscaled time and works out how many fixed steps are due. Everything lies in one shared state
 * that the other functions read or set. UseClock must come before the first BeginFrame, which uses
 * the clock without a check.
 */
#include "engine/scene/Time.h"

#include "base/Global.h"
#include "engine/scene/Clock.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Step = 1.0 / 60;

// A longer frame slows the game down, or a slow machine would fall further behind with every frame.
constexpr double LongestFrame = 1.0 / 3;
constexpr int MostStepsInAFrame = 40;

// How near to a whole number of steps a frame must be to count as that number, in steps.
constexpr double SnapTolerance = 0.06;

struct TimeState {
    IClock* Clock = nullptr;
    int64_t FrameCount = 0;
    float Scale = 1;
    double Delta = 0;
    double UnscaledDelta = 0;
    double Now = 0;
    double UnscaledNow = 0;
    double StepsOwed = 0;
    bool InFixedStep = false;
};

Global<TimeState> state;

// A frame of 0.0170 s is 1.02 steps and counts as exactly one; one of 0.0180 s is 1.08 steps and
// stays as it is. A frame that rounds to zero steps also keeps its length, so short frames still
// add up.
double SnapToSteps(double seconds) {
    const double steps = std::round(seconds / Step);
    return steps > 0 && std::abs(seconds / Step - steps) < SnapTolerance ? steps * Step : seconds;
}

} // namespace

float Time::DeltaTime() {
    return state->InFixedStep ? FixedDeltaTime : static_cast<float>(state->Delta);
}

float Time::UnscaledDeltaTime() {
    return static_cast<float>(state->UnscaledDelta);
}

double Time::Now() {
    return state->Now;
}

double Time::UnscaledNow() {
    return state->UnscaledNow;
}

double Time::RealTimeSinceStartup() {
    return state->Clock ? state->Clock->Now() : 0;
}

int64_t Time::FrameCount() {
    return state->FrameCount;
}

float Time::Scale() {
    return state->Scale;
}

void Time::SetScale(float scale) {
    state->Scale = std::max(0.0f, scale);
}

void Time::UseClock(IClock& clock) {
    state->Clock = &clock;
}

int Time::BeginFrame() {
    TimeState& time = *state;
    ++time.FrameCount;
    time.UnscaledDelta = time.Clock->NextFrame();
    time.UnscaledNow += time.UnscaledDelta;
    time.Delta = SnapToSteps(std::min(time.UnscaledDelta, LongestFrame)) * time.Scale;
    time.Now += time.Delta;

    // The fraction of a step left over is carried to the next frame. The small addend keeps a sum
    // that rounding left just under a whole number from losing its step.
    time.StepsOwed += time.Delta / Step;
    const double steps = std::floor(time.StepsOwed + 1e-6);
    time.StepsOwed -= steps;
    // Steps beyond the limit are dropped, not owed, as all were subtracted above. At a scale of 3
    // the longest frame makes 60 due, of which 40 are run.
    return static_cast<int>(std::min<double>(steps, MostStepsInAFrame));
}

void Time::SetInFixedStep(bool inFixedStep) {
    state->InFixedStep = inFixedStep;
}
