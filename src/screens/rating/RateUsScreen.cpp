/*
 * Runs the rating dialog from the choice of a star to the thanks. The first click fixes the
 * rating, calls the owner back and starts a routine that plays the stars in turn, may open the
 * market page, and then switches to the outro. Both the exit and the finish button close the
 * dialog.
 */
#include "screens/rating/RateUsScreen.h"

#include "core/di/ContainerHolder.h"
#include "engine/canvas/controls/Button.h"
#include "engine/platform/Device.h"
#include "screens/rating/RateUsButton.h"
#include "ui/gui/Gui.h"

#include <algorithm>

namespace {

constexpr size_t LowestGoodRating = 4;

} // namespace

void RateUsScreen::Setup(std::function<void()> onRateButtonClick, std::function<void()> onClose) {
    _onRateButtonClick = std::move(onRateButtonClick);
    _onClose = std::move(onClose);
}

void RateUsScreen::SetPhase(Phases phase) {
    _phase = phase;
    _bodyMain->SetActive(phase == Phases::Main);
    _bodyOutro->SetActive(phase == Phases::Outro);
}

void RateUsScreen::OnClickButton(RateUsButton& button) {
    if (_rating > 0)
        return;
    // The position in the list gives the rating: the third star has index 2 and counts as 3.
    _rating = std::find(_buttons.begin(), _buttons.end(), &button) - _buttons.begin() + 1;
    if (_onRateButtonClick)
        _onRateButtonClick();
    StartRoutine(Finish());
}

void RateUsScreen::OnClickExit() {
    _gui->Close(Object());
    if (_onClose)
        _onClose();
}

void RateUsScreen::OnCreate() {
    BuildUp(this);
}

void RateUsScreen::OnStart() {
    for (const Ref<RateUsButton>& star : _buttons)
        star->onClick.Subscribe(this, &RateUsScreen::OnClickButton);
    _buttonExit->OnClick.Subscribe(this, &RateUsScreen::OnClickExit);
    _buttonFinish->OnClick.Subscribe(this, &RateUsScreen::OnClickExit);
    SetPhase(Phases::Main);
}

Routine RateUsScreen::Finish() {
    // For a rating of 3 out of five, indices 2, 3 and 4 are reset first, and then 0, 1 and 2 are
    // animated.
    for (size_t i = _rating - 1; i < _buttons.size(); ++i)
        _buttons[i]->DisplayAsDeselected();
    for (size_t i = 0; i < _rating; ++i) {
        _buttons.at(i)->AnimateSelection(_durationPerItem);
        co_await RealSeconds(_delayPerItem);
    }

    // Lets the last star finish before the page opens or the body changes.
    co_await RealSeconds(_durationPerItem);
    if (_rating >= LowestGoodRating && !_marketUrl.empty())
        Device::OpenUrl(_marketUrl);
    SetPhase(Phases::Outro);
}
