/*
 * Lets a developer start, clear, complete or fail a level of the tower defense nights. The level
 * slider takes its range from the night service, and the level it picks decides the range and
 * visibility of the sub-level slider. Starting and clearing go to the service, while completing
 * and failing are sent as shared logic commands.
 */
#include "screens/debug/TowerDefenseToolsDebugScreen.h"

#include "backbone/commands/SharedLogicCommand.h"
#include "core/di/ContainerHolder.h"
#include "core/sharedlogic/definitions/DefTable.h"
#include "core/sharedlogic/definitions/TowerDefenseDefs.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "screens/controls/UserControllsOverlay.h"
#include "ui/gui/Gui.h"
#include "world/night/TowerDefenseService.h"

#include <algorithm>

namespace {

// Asked for at each use, since the screen can stay open while the camp reloads. Only the camp has nights;
// elsewhere the screen starts and clears nothing.
Resolved<TowerDefenseService> Nights() {
    // Asks first whether the service is registered, so that callers get an empty result to test
    // where there are no nights.
    if (!ContainerHolder::Container().IsRegistred<TowerDefenseService>())
        return {};
    return Resolve<TowerDefenseService>();
}

} // namespace

void TowerDefenseToolsDebugScreen::OnEnable() {
    BuildUp(this);
    SetupLevelSlider();
    // Called by hand so that the sub-level slider fits the current level even if the level
    // slider's value did not change or its handler is not subscribed yet.
    OnLevelSliderValueChanged(_levelSlider->Value());
}

void TowerDefenseToolsDebugScreen::OnStart() {
    using S = TowerDefenseToolsDebugScreen;
    _startLevelButton->OnClick.Subscribe(this, &S::OnStartLevelClick);
    _clearLevelButton->OnClick.Subscribe(this, &S::OnClearLevelClick);
    _completeSubLevelButton->OnClick.Subscribe(this, &S::OnCompleteSubLevelClick);
    _failSubLevelButton->OnClick.Subscribe(this, &S::OnFailSubLevelClick);
    _buttonExit->OnClick.Subscribe(this, &S::OnClickExit);
    _levelSlider->OnValueChanged.Subscribe(this, &S::OnLevelSliderValueChanged);
}

void TowerDefenseToolsDebugScreen::SetupLevelSlider() const {
    // The top level is left out of the range: a minimum of 1 and a maximum of 10 give a slider
    // from 1 to 9.
    if (const auto nights = Nights())
        _levelSlider->SetRange(static_cast<float>(nights->MinLevel()),
                               static_cast<float>(nights->MaxLevel() - 1));
}

void TowerDefenseToolsDebugScreen::OnLevelSliderValueChanged(float value) const {
    // The cast drops the fraction, so 3.7 looks up level 3. OnStartLevelClick casts the same way,
    // which keeps the two in agreement.
    const auto row = std::ranges::find(*_tdLevelDefs, static_cast<int>(value), &TDLevelDef::Level);
    const bool isKnown = row != _tdLevelDefs->end();
    // Sub-levels count from 0: three of them give a range of 0 to 2. With just one there is
    // nothing to choose, so the slider is hidden.
    _subLevelSliderObj->SetActive(isKnown && row->SubLevelsCount > 1);
    // Set even when the slider is hidden, because OnStartLevelClick reads its value either way. An
    // unknown level leaves the old range.
    if (isKnown)
        _subLevelSlider->SetRange(0, static_cast<float>(row->SubLevelsCount - 1));
}

void TowerDefenseToolsDebugScreen::OnStartLevelClick() const {
    if (const auto nights = Nights())
        nights->StartLevel(static_cast<int>(_levelSlider->Value()),
                           static_cast<int>(_subLevelSlider->Value()));
    // Closes the screen whether or not a level could be started.
    OnClickExit();
}

void TowerDefenseToolsDebugScreen::OnClearLevelClick() const {
    if (const auto nights = Nights())
        nights->StopAndClearCurrentLevel();
}

void TowerDefenseToolsDebugScreen::OnCompleteSubLevelClick() const {
    // Needs no night service, so it is sent without the check that starting and clearing make.
    SharedLogicCommand::TowerDefenseModule::CompleteSubLevel();
}

void TowerDefenseToolsDebugScreen::OnFailSubLevelClick() const {
    SharedLogicCommand::TowerDefenseModule::FailSubLevel();
}

void TowerDefenseToolsDebugScreen::OnClickExit() const {
    _gui->Hide(Object());
    _gui->Show<UserControllsOverlay>();
}
