/*
 * Passes the calls on a handle to its timeline, which it reaches through Live. The handle holds
 * only a weak pointer, so it never keeps an animation alive, and the setters return the handle for
 * chaining even when nothing is left to set.
 */
#include "engine/tween/Tween.h"

#include "engine/maths/Curve.h"
#include "engine/tween/Timeline.h"

Tween& Tween::SetEase(Ease ease) {
    if (const auto timeline = Live())
        timeline->Easing = std::bind_front(Evaluate, ease);
    return *this;
}

Tween& Tween::SetEase(const Curve& curve) {
    // The curve is copied into the function, so the caller's need not outlive the tween.
    if (const auto timeline = Live())
        timeline->Easing = [curve](float time) { return curve.Evaluate(time); };
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    if (const auto timeline = Live())
        timeline->LoopsLeft = loops;
    return *this;
}

Tween& Tween::UseRealTime() {
    if (const auto timeline = Live())
        timeline->UsesRealTime = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto timeline = Live())
        timeline->OnComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    return Live() != nullptr;
}

void Tween::Kill() {
    if (const auto timeline = Live())
        timeline->Kill();
}

void Tween::Complete() {
    if (const auto timeline = Live())
        timeline->Complete();
}

// The shared pointer returned keeps the timeline alive through the call, even if a callback drops
// the last other owner.
std::shared_ptr<Timeline> Tween::Live() const {
    const auto timeline = _timeline.lock();
    return timeline && !timeline->IsOver() ? timeline : nullptr;
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    const auto timeline = Live();
    return timeline ? Insert(timeline->Duration(), tween) : *this;
}

// Only moves the end, where the next Append starts: after a tween of 1 second and an interval of
// 0.5, it starts at 1.5.
TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (const auto timeline = Live())
        timeline->Lengthen(seconds);
    return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const Tween& tween) {
    const auto timeline = Live();
    const auto step = tween.Live();
    // A tween that is already over is left out and adds no time.
    if (timeline && step)
        timeline->AddStep(atSeconds, step);
    return *this;
}
