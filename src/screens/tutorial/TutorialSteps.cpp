/*
 * Runs the one-time hints of the camp. Each step waits until the night service can be resolved and
 * then subscribes to it through Watch. A trigger leads to Show, which waits out the delay, opens
 * the dialog and finishes the step: a preference is written and the object destroyed. On a later
 * visit OnCreate finds that preference and removes the step at once.
 */
#include "screens/tutorial/TutorialSteps.h"

#include "app/scene/HeroProvider.h"
#include "core/di/ContainerHolder.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "screens/tutorial/TutorialDialog.h"
#include "ui/gui/Gui.h"
#include "units/unit/GameUnit.h"
#include "world/night/HolyTree.h"
#include "world/night/TowerDefenseContainer.h"
#include "world/night/TowerDefenseService.h"

void TutorialStep::Show(std::function<void()> onButtonPressed) {
    StartRoutine(ShowWithDelay(std::move(onButtonPressed)));
}

bool TutorialStep::IsFinished() const {
    return Preferences::GetInt(_stepKey) > 0;
}

void TutorialStep::Finish() {
    Preferences::SetInt(_stepKey, 1);
    OnFinished();
}

void TutorialStep::ResetState() const {
    Preferences::DeleteKey(_stepKey);
}

void TutorialStep::OnCreate() {
    if (IsFinished())
        OnFinished();
}

void TutorialStep::OnStart() {
    StartRoutine(AwaitService());
}

void TutorialStep::OnFinished() {
    Destroy(Object());
}

Routine TutorialStep::AwaitService() {
    while (!Resolve<TowerDefenseService>())
        co_await NextFrame();
    Watch(*Resolve<TowerDefenseService>());
}

Routine TutorialStep::ShowWithDelay(std::function<void()> onButtonPressed) {
    if (_showDelay > 0)
        co_await Seconds(_showDelay);
    if (auto* dialog = Resolve<Gui>()->Show<TutorialDialog>(GuiScreenType::Dialog))
        dialog->Setup(_descriptionKey, _storyteller, _tutorialSprite, std::move(onButtonPressed));
    // The step is done once its turn to show has come, not when the button is pressed.
    Finish();
}

void TutorialStepIntroduction::StartLevel() {
    if (const auto nights = Resolve<TowerDefenseService>())
        nights->StartNextLevel();
}

void TutorialStepIntroduction::Watch(TowerDefenseService& nights) {
    nights.OnLevelStarted.Subscribe(this, [this] {
        // After the trigger, ShowWithDelay does the finishing. Finishing here too would destroy
        // the step while its hint still waits out the delay.
        if (!_isTriggered)
            Finish();
    });
}

void TutorialStepIntroduction::OnFrame() {
    if (_isTriggered || !IsHeroNearTree())
        return;
    // Set before the delay begins, since OnFrame keeps running meanwhile and would otherwise start
    // another hint on each frame.
    _isTriggered = true;
    Show(&TutorialStepIntroduction::StartLevel);
}

bool TutorialStepIntroduction::IsHeroNearTree() const {
    const auto heroProvider = Resolve<IHeroProvider>();
    const auto camp = Resolve<TowerDefenseContainer>();
    return heroProvider && heroProvider->Hero() && camp && camp->HolyTree() &&
           glm::distance(heroProvider->Hero()->Position(), camp->HolyTree()->WorldPosition()) <=
               _targetDistance;
}

void TutorialStepFinishedWave::Watch(TowerDefenseService& nights) {
    nights.OnLevelFinished.Subscribe(this, [this, &nights](TDLevelStatus status) {
        // A night that ends otherwise keeps the subscription, so a later win still counts.
        if (status != TDLevelStatus::Completed)
            return;
        // Without this, a second win during the delay would show the hint twice.
        nights.OnLevelFinished.UnsubscribeAll(this);
        Show({});
    });
}
