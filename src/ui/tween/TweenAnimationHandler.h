#pragma once

#include "engine/tween/Tweens.h"

#include <vector>

// One step of a sequence: the value that it ends at, and how it gets there.
template <typename T>
struct SequenceNode {
    T value{};
    float duration = 0;
    Ease ease = Ease::OutQuad;
};

// The base of the classes that each animate one target. Starting an animation stops the one before.
// A handler's Get...Tweener functions only make an animation: they neither stop nor store one.
class TweenAnimationHandler {
public:
    // For the handler's user; the handler itself never calls it.
    std::function<void()> OnCompleteCallback;

    virtual ~TweenAnimationHandler() = default;

    bool IsRunning() const { return _animation.IsPlaying() || _sequence.IsPlaying(); }
    void Stop(bool completeMotion = false);
    // Leaves a sequence alone.
    void SetEase(Ease ease) { _animation.SetEase(ease); }
    void EnableLoop();
    void DisableLoop();

protected:
    void Start(const Tween& animation);
    TweenSequence& StartSequence(const Tracked& target);

private:
    Tween _animation;
    TweenSequence _sequence;
};
