/*
 * Plays the hero's experience gains on a bar that slides in while there is something to show. A
 * gain arrives through OnHeroGainsExp, which may send points flying and then queues the fills,
 * level-ups and a closing wait. OnFrame runs that queue one task at a time and shows or hides the
 * bar according to whether any work is left. _lastLevel runs ahead of the screen: it is the level
 * reached once the queue is done. Disabling the panel drops all pending work, and enabling it
 * again rebuilds the display from the profile.
 */
#include "screens/experience/ExpiriencePanel.h"

#include "app/cameras/CameraProviders.h"
#include "app/scene/HeroProvider.h"
#include "base/Rounding.h"
#include "core/di/ContainerHolder.h"
#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "rules/hero/ExpirienceModule.h"
#include "screens/experience/ExpirienceBar.h"
#include "screens/experience/ExpirienceTasks.h"
#include "ui/bars/GUICollectingAnimator.h"
#include "units/experience/ExpirienceManager.h"
#include "units/unit/GameUnit.h"

namespace Game::UI {

namespace {

constexpr Ease PopUpEase = Ease::Flash;
// This wait ends each gain's tasks and keeps the bar on screen for a moment after its last fill.
constexpr float LingerSeconds = 1;

constexpr float PointFlightSeconds = 1;
constexpr float PointTransitScale = 1.2f;
constexpr float PulseScale = 1.2f;
constexpr float HalfPulseSeconds = 0.15f;

} // namespace

void ExpiriencePanel::Setup() {
    _lastLevel = _expirienceModule->GetLevel(HeroId());
    const int exp = _expirienceModule->GetExpirience(HeroId());
    const int expMax = CostOf(_lastLevel + 1);
    const bool isMax = _lastLevel >= ExpirienceModule::LevelMax();
    // At the top level there is no next one to fill towards, so the bar is simply shown full.
    _bar->FillImmediate(isMax ? 1 : ExpirienceShare(exp, expMax));
    _bar->DisplayExpirienceImmediate(exp, expMax);
    isMax ? _bar->DisplayLevelMax() : _bar->DisplayLevel(_lastLevel);

    SetLabelAlpha(*_labelNewLevel, 0);
    // The flag, the position and the alpha must agree, because UpdateVisibility starts a tween
    // only when the flag differs from the queue's state.
    _isVisible = false;
    UiRect::Of(_bar->Object()).SetAnchoredPosition(_anchorPosHidden);
    _barGroup->SetAlpha(0);
}

void ExpiriencePanel::OnCreate() {
    BuildUp(this);
}

void ExpiriencePanel::OnEnable() {
    _expirienceManager->onHeroGainsExp.Subscribe(this, &ExpiriencePanel::OnHeroGainsExp);
    _collectingAnimator->onFinishSequence.Subscribe(this, &ExpiriencePanel::OnAnimatorFinishSequence);
    // The first enabling leaves Setup to OnStart. Later ones need it here, since OnDisable has
    // thrown the queue away and the profile may have moved on.
    if (!_skipSetupOnEnable)
        Setup();
}

void ExpiriencePanel::OnStart() {
    Setup();
    _skipSetupOnEnable = false;
}

void ExpiriencePanel::OnFrame() {
    // Tasks go first, so the frame that finishes the last one also starts hiding the bar.
    UpdateTasks();
    UpdateVisibility();
}

void ExpiriencePanel::OnDisable() {
    // Screens outlive the scene and its manager.
    if (_expirienceManager)
        _expirienceManager->onHeroGainsExp.Unsubscribe(this, &ExpiriencePanel::OnHeroGainsExp);
    _collectingAnimator->onFinishSequence.Unsubscribe(this, &ExpiriencePanel::OnAnimatorFinishSequence);
    // Stops the running task as well, which would otherwise go on animating a disabled panel.
    ClearTasks();
    _collectRoutine.Stop();
    for (Tween* tween : {&_collectTargetScaleTween, &_barPosTween, &_barAlphaTween})
        tween->Kill();
}

void ExpiriencePanel::OnHeroGainsExp(int value, SceneObject* source) {
    // Before the start there is no level to go on from, and Setup will show the gain.
    if (_skipSetupOnEnable)
        return;
    // A gain without a source has no place for points to fly from, so it goes straight to the bar.
    // Points are queued before the progress, so the wait for them comes ahead of the fill.
    if (source)
        FlyPoints(value, *source);
    const int level = _expirienceModule->GetLevel(HeroId());
    QueueProgress(level, _expirienceModule->GetExpirience(HeroId()));
    Queue<WaitTask>(*this, LingerSeconds);
    // Updated last: FlyPoints and QueueProgress both measure the gain from the old level, and an
    // earlier update would lose the level-ups.
    _lastLevel = level;
}

void ExpiriencePanel::FlyPoints(int value, const SceneObject& source) {
    // The gain is taken as a share of the next level's cost and capped at 1. With the default
    // fields, a share of 0.5 gives 1 + floor(0.5 * 4) = 3 points and a delay of 1.2 - 0.5 * 0.7 =
    // 0.85 seconds.
    const float size = std::clamp(ExpirienceShare(value, CostOf(_lastLevel + 1)), 0.0f, 1.0f);
    const int count = _expPointsMin + FloorToInt(size * static_cast<float>(_expPointsMax - _expPointsMin));
    const float delay = _interItemDelayMax + size * (_interItemDelayMin - _interItemDelayMax);
    const glm::vec2 origin(_cameraProvider->Camera().WorldToScreenPoint(source.Position()));

    // A new gain ends the previous stream, so points that it has yet to launch never fly. The wait
    // task is given at most 1, not the full count.
    _collectRoutine.Stop();
    _collectRoutine = StartRoutine(Collect(count, origin, delay));
    Queue<WaitCollectTask>(*this, *_collectingAnimator, std::min(count, 1));
}

// The parameters are taken by value because the routine outlives the call that starts it; a
// reference to a caller's local would dangle after the first wait.
Routine ExpiriencePanel::Collect(int count, glm::vec2 screenPosition, float interItemDelay) {
    for (int point = 0; point < count; ++point) {
        _collectingAnimator->Animate(*_expPointTemplate, screenPosition, _bar->CollectTargetRect(),
                                     PointFlightSeconds, PointTransitScale, 0);
        // With a delay of 0.85 and the default random part, the next point leaves 0.85 to 1.15
        // seconds later.
        co_await Seconds(interItemDelay + Random::Range(0.0f, _interItemDelayRandom));
    }
}

void ExpiriencePanel::OnAnimatorFinishSequence(UiRect&) {
    SceneObject& badge = _bar->CollectTargetRect().Object();
    _collectTargetScaleTween.Kill();
    // A pulse cut short leaves the badge enlarged, so the scale returns to 1 before the next one
    // begins.
    badge.SetLocalScale(glm::vec3(1));
    _collectTargetScaleTween =
        Tweens::Sequence(badge)
            .Append(Tweens::Scale(badge, PulseScale, HalfPulseSeconds).SetEase(Ease::InFlash))
            .Append(Tweens::Scale(badge, 1.0f, HalfPulseSeconds).SetEase(Ease::OutFlash));
}

void ExpiriencePanel::QueueProgress(int level, int exp) {
    const DisplayStage fill{*this, *_bar, _fillDurationNormalized};
    const DisplayStage levelUp{*this, *_bar, _levelUpDuration};
    const bool isMax = level >= ExpirienceModule::LevelMax();

    // Going from level 2 to 5, the loop fills the bar and levels up for 3 and 4. The block below
    // does the same for 5, and the last fill shows the experience held towards 6.
    for (int passed = _lastLevel + 1; passed < level; ++passed) {
        Queue<DisplayFillFullTask>(fill, CostOf(passed));
        Queue<DisplayLevelUpGeneric>(levelUp, *_labelNewLevel, passed, CostOf(passed + 1));
    }
    if (level > _lastLevel) {
        Queue<DisplayFillGenericTask>(fill, CostOf(level), CostOf(level));
        // The maximum level ends on its own display with no fill after it. A further gain at that
        // level queues nothing here.
        if (isMax)
            Queue<DisplayLevelUpMax>(levelUp, *_labelNewLevel);
        else
            Queue<DisplayLevelUpGeneric>(levelUp, *_labelNewLevel, level, CostOf(level + 1));
    }
    if (!isMax)
        Queue<DisplayFillGenericTask>(fill, exp, CostOf(level + 1));
}

void ExpiriencePanel::UpdateTasks() {
    // A finished task is released and the next one started in the same frame, so no idle frame
    // falls between them to make the bar look free.
    if (_currentTask && _currentTask->IsCompleted)
        _currentTask.reset();
    if (_currentTask || _tasks.empty())
        return;
    _currentTask = std::move(_tasks.front());
    _tasks.pop_front();
    _currentTask->Run();
}

void ExpiriencePanel::ClearTasks() {
    // Only the current task has been run, so it alone needs killing; the queued ones are just
    // destroyed.
    if (_currentTask)
        _currentTask->Kill();
    _currentTask.reset();
    _tasks.clear();
}

void ExpiriencePanel::UpdateVisibility() {
    const bool isBusy = _currentTask || !_tasks.empty();
    // Acts only on a change, as starting the tweens anew each frame would keep them from ever
    // finishing.
    if (isBusy == _isVisible)
        return;
    _isVisible = isBusy;

    // The old tween may still be moving the bar the other way, and two at once would fight over
    // its position.
    _barPosTween.Kill();
    _barPosTween =
        Tweens::To(UiRect::Of(_bar->Object()), &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition,
                   _isVisible ? _anchorPosVisible : _anchorPosHidden, _popUpDuration)
            .SetEase(PopUpEase);
    _barAlphaTween.Kill();
    _barAlphaTween =
        Tweens::To(*_barGroup, &AlphaGroup::Alpha, &AlphaGroup::SetAlpha, _isVisible ? 1 : 0, _popUpDuration)
            .SetEase(PopUpEase);
}

const std::string& ExpiriencePanel::HeroId() const {
    // Looked up on each call, so the panel follows whichever hero the provider currently gives.
    return _heroProvider->Hero()->Id();
}

// The level is the one to be reached: at level 3 the bar fills up to CostOf(4).
int ExpiriencePanel::CostOf(int level) const {
    return _expirienceModule->GetExpirienceRequired(level);
}

} // namespace Game::UI
