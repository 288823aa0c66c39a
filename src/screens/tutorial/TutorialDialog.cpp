/*
 * Fills a one-button hint with text and two pictures, keeps the caller's action, and on a press
 * runs that action before closing the dialog.
 */
#include "screens/tutorial/TutorialDialog.h"

#include "core/di/ContainerHolder.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/gui/Gui.h"
#include "ui/localization/ILocalization.h"

void TutorialDialog::Setup(std::string_view textKey, SpriteRef storyteller, SpriteRef illustration,
                           std::function<void()> onButtonPressed) {
    _tutorialText->SetText(_loc->Get(textKey));
    _tutorialStorytellerImg->SetSprite(std::move(storyteller));
    _tutorialIcon->SetSprite(std::move(illustration));
    _onButtonPressed = std::move(onButtonPressed);
}

void TutorialDialog::OnButtonPressed() {
    // Calling an empty std::function throws std::bad_function_call, so a hint without an action
    // goes straight on to closing.
    if (_onButtonPressed)
        _onButtonPressed();
    Hide();
}

void TutorialDialog::Hide() {
    _gui->Close(Object());
}

void TutorialDialog::OnCreate() {
    BuildUp(this);
    _closeBtn->OnClick.Subscribe(this, &TutorialDialog::OnButtonPressed);
}
