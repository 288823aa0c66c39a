/*
 * Holds one tween and one sequence for a target, and stops both before storing a new one of either
 * kind.
 */
#include "ui/tween/TweenAnimationHandler.h"

void TweenAnimationHandler::Stop(bool completeMotion) {
    for (Tween tween : {_animation, Tween(_sequence)})
        completeMotion ? tween.Complete() : tween.Kill();
}

// Loops the sequence if it is playing, otherwise the single tween, so call it after starting the
// animation.
void TweenAnimationHandler::EnableLoop() {
    (_sequence.IsPlaying() ? _sequence : _animation).SetLoops(Tween::Forever);
}

void TweenAnimationHandler::DisableLoop() {
    _animation.SetLoops(1);
    _sequence.SetLoops(1);
}

void TweenAnimationHandler::Start(const Tween& animation) {
    Stop();
    _animation = animation;
}

TweenSequence& TweenAnimationHandler::StartSequence(const Tracked& target) {
    Stop();
    return _sequence = Tweens::Sequence(target);
}
