/*
 * Steps that animate the experience bar and the label of a new level, each run as a routine. A
 * drawing step starts animations that run by themselves and then waits for a set time, so its end
 * marks the moment for whatever follows. The wait for collected points instead polls a counter,
 * which the animator's event raises. The level steps also own tweens on the label, which have to
 * be killed along with the routine.
 */
#include "screens/experience/ExpirienceTasks.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "screens/experience/ExpirienceBar.h"
#include "ui/bars/GUICollectingAnimator.h"

namespace Game::UI {

float ExpirienceShare(int exp, int expMax) {
    // The cast comes before the division because whole numbers would truncate: 30 of 120 must give
    // 0.25, not 0.
    return expMax > 0 ? static_cast<float>(exp) / static_cast<float>(expMax) : 0;
}

void SetLabelAlpha(Label& label, float alpha) {
    label.SetColor(label.GetColor().WithAlpha(alpha));
}

WaitCollectTask::WaitCollectTask(Component& panel, GUICollectingAnimator& animator, int targetCount)
    : RoutineTask(panel), _targetCount(targetCount) {
    animator.onFinishSequence.Subscribe(this, [this](UiRect&) { ++_counter; });
}

Routine WaitCollectTask::Routine() {
    // If enough points came before the routine started, or the target is 0, it ends without
    // waiting a frame.
    while (_counter < _targetCount)
        co_await NextFrame();
}

DisplayTask::DisplayTask(const DisplayStage& stage)
    : RoutineTask(stage.Panel), _bar(&stage.Bar), _duration(stage.Duration) {}

Routine DisplayFillGenericTask::Routine() {
    // Keeps one speed for gains of different size: from 20 to 80 of 120 with a duration of 2, 60 /
    // 120 * 2 gives 1 second. The bar's present value must be read before the bar is told the new
    // one below.
    const float seconds = ExpirienceShare(std::abs(_bar->Expirience() - _expFinal), _expMax) * _duration;
    _bar->FillAnimated(ExpirienceShare(_expFinal, _expMax), seconds);
    _bar->DisplayExpirienceAnimated(_expFinal, _expMax, seconds);
    co_await Seconds(seconds);
}

Routine DisplayFillFullTask::Routine() {
    _bar->FillAnimated(1, _duration);
    _bar->DisplayExpirienceAnimated(_expMax, _expMax, _duration);
    co_await Seconds(_duration);
}

DisplayLevelTask::DisplayLevelTask(const DisplayStage& stage, Label& label)
    : DisplayTask(stage), _label(&label) {}

void DisplayLevelTask::Kill() {
    // Ending the routine only ends the wait; the label's tweens run apart from it and are stopped
    // here.
    RoutineTask::Kill();
    _labelScaleTween.Kill();
    _labelAlphaSequence.Kill();
}

void DisplayLevelTask::CreateLabelTweens() {
    _labelScaleTween.Kill();
    // The tween leaves the label at 1.2, so without this reset the next flash would have nothing
    // to grow from.
    _label->Object().SetLocalScale(glm::vec3(1));
    _labelScaleTween = Tweens::Scale(_label->Object(), 1.2f, _duration);

    const auto fadeTo = [this](float alpha) {
        const auto getAlpha = [](const Label& label) { return label.GetColor().a; };
        return Tweens::To(*_label, getAlpha, &SetLabelAlpha, alpha, 0.15f * _duration);
    };
    _labelAlphaSequence.Kill();
    SetLabelAlpha(*_label, 0);
    // The parts add up to the whole duration, 0.15 + 0.7 + 0.15. For 2 seconds that is 0.3 in, 1.4
    // held and 0.3 out, before the ease set on the sequence bends its time.
    _labelAlphaSequence = Tweens::Sequence(*_label)
                              .Append(fadeTo(1))
                              .AppendInterval(0.7f * _duration)
                              .Append(fadeTo(0))
                              .SetEase(Ease::OutFlash);
}

Routine DisplayLevelUpGeneric::Routine() {
    constexpr float DrainSeconds = 0.3f;
    _bar->DisplayLevel(_levelCurrent);
    // The number drops to 0 at once while the fill drains, and the step still lasts the whole
    // duration for the label's sake.
    _bar->DisplayExpirienceImmediate(0, _expMaxNext);
    _bar->FillAnimated(0, DrainSeconds);
    CreateLabelTweens();
    co_await Seconds(_duration);
}

Routine DisplayLevelUpMax::Routine() {
    _bar->FillImmediate(1);
    _bar->DisplayLevelMax();
    CreateLabelTweens();
    co_await Seconds(_duration);
}

} // namespace Game::UI
