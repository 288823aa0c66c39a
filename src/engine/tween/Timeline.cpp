/*
 * Plays one value or a sequence of steps. Advance moves the clock and counts rounds, and Seek
 * eases the time and either applies the value or passes it to SeekSteps, which seeks the nested
 * timelines in turn. Going back in time rewinds the steps first.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>

// Easing tests begin before it is moved away, which holds only while Easing is declared before
// _begin.
Timeline::Timeline(const Tracked& target, float duration, Tweens::Begin begin)
    : Easing(std::bind_front(Evaluate, begin ? Ease::OutQuad : Ease::Linear)), _target(target.GetLifetime()),
      _duration(std::max(0.f, duration)), _begin(std::move(begin)) {}

void Timeline::AddStep(float start, std::shared_ptr<Timeline> timeline) {
    timeline->_isStep = true;
    _duration = std::max(_duration, start + timeline->_duration);
    // Steps with the same start keep the order in which they were added.
    _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::Start), {start, std::move(timeline)});
}

void Timeline::Advance(float seconds) {
    _elapsed += seconds;
    if (_elapsed >= _duration) {
        // With a duration of 2, 3 loops left and 5 seconds elapsed, two rounds are over: one loop
        // is left, 1 second into it. A zero duration counts as one round, to avoid dividing by
        // zero.
        const float rounds = _duration > 0 ? std::floor(_elapsed / _duration) : 1;
        if (LoopsLeft != Tween::Forever) {
            if (rounds >= float(LoopsLeft))
                return Complete();
            LoopsLeft -= int(rounds);
        }
        // Reaches the end before starting again, so that steps not yet done still finish and run
        // their callbacks.
        Seek(_duration);
        _elapsed = std::max(0.f, _elapsed - rounds * _duration);
    }
    Seek(_elapsed);
}

void Timeline::Complete() {
    Seek(_duration);
    // A callback run by the seek may have ended this timeline already.
    if (IsOver())
        return;
    Kill();
    if (OnComplete)
        OnComplete();
}

void Timeline::Kill() {
    _isOver = true;
    for (const Step& step : _steps)
        step.Motion->Kill();
}

void Timeline::Seek(float time) {
    if (IsOver())
        return;
    const float progress = Easing(time < _duration ? time / _duration : 1);
    if (!_begin)
        return SeekSteps(progress * _duration);
    // Begun only at the first seek, so a step starts from what earlier steps left.
    if (!_apply)
        _apply = _begin();
    _apply(progress);
}

void Timeline::SeekSteps(float time) {
    if (time < _stepsTime)
        Rewind();
    _stepsTime = time;

    for (Step& step : _steps) {
        if (step.IsDone || time < step.Start)
            continue;
        Timeline& motion = *step.Motion;
        step.IsDone = time >= step.Start + motion._duration;
        motion.Seek(step.IsDone ? motion._duration : time - step.Start);
        if (step.IsDone && motion.OnComplete && !motion.IsOver())
            motion.OnComplete();
    }
}

// The last step first, so that each value ends up as the earliest step found it.
void Timeline::Rewind() {
    if (_apply && !IsOver())
        _apply(0);
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
        step->IsDone = false;
        step->Motion->Rewind();
    }
}
