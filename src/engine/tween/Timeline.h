#pragma once

#include "base/Tracked.h"
#include "engine/tween/Tweens.h"

#include <vector>

// What a Tween is a handle to: a clock that moves one value, or other timelines.
class Timeline {
public:
    std::function<float(float)> Easing;
    std::function<void()> OnComplete;
    int LoopsLeft = 1;
    bool UsesRealTime = false;

    // With no `begin` it is an empty sequence.
    Timeline(const Tracked& target, float duration, Tweens::Begin begin);

    float Duration() const { return _duration; }
    bool IsOver() const { return _isOver || _target.expired(); }
    // A step of a sequence has no clock of its own.
    bool IsStep() const { return _isStep; }

    void Lengthen(float seconds) { _duration += seconds; }
    void AddStep(float start, std::shared_ptr<Timeline> timeline);

    void Advance(float seconds);
    void Complete();
    void Kill();

private:
    struct Step {
        float Start;
        std::shared_ptr<Timeline> Motion;
        bool IsDone = false;
    };

    void Seek(float time);
    void SeekSteps(float time);
    void Rewind();

    Lifetime _target;
    float _duration;
    float _elapsed = 0;
    bool _isOver = false;
    bool _isStep = false;

    Tweens::Begin _begin;
    Tweens::Apply _apply;

    // By their start.
    std::vector<Step> _steps;
    float _stepsTime = 0;
};
