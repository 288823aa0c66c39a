/*
 * Fills a dialog's parts and shows only those in use. Setup hides them through Reset, then adds
 * each part that has a text; the Add methods return the dialog, so they can also be chained after
 * Reset. Clicks on A or B run through the listener made in ShowButton, which ends in CloseDialog,
 * while the close button calls that directly. CloseDialog hands the dialog's object to the Gui.
 */
#include "ui/widgets/DefaultDialog.h"

#include "core/di/ContainerHolder.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/gui/Gui.h"

void DefaultDialog::Setup(std::string caption, std::string description, std::string buttonALabel,
                          Action buttonAAction, std::string buttonBLabel, Action buttonBAction) {
    Reset();
    if (!caption.empty())
        AddCaption(std::move(caption));
    if (!description.empty())
        AddDescription(std::move(description));
    if (!buttonALabel.empty())
        AddFirstButton(std::move(buttonALabel), std::move(buttonAAction));
    if (!buttonBLabel.empty())
        AddSecondButton(std::move(buttonBLabel), std::move(buttonBAction));
}

// Hides the parts but keeps their texts, so the getters still return the old ones, and
// UpdateButtonsView would show a button whose old label remains.
DefaultDialog& DefaultDialog::Reset() {
    ShowCaption(false);
    ShowDescription(false);
    for (Button* button : {&ButtonA(), &ButtonB()}) {
        button->Object().SetActive(false);
        button->OnClick.Clear();
    }
    return *this;
}

DefaultDialog& DefaultDialog::AddCaption(std::string text) {
    ShowCaption(true);
    SetCaption(std::move(text));
    return *this;
}

DefaultDialog& DefaultDialog::AddDescription(std::string text) {
    ShowDescription(true);
    SetDescription(std::move(text));
    return *this;
}

DefaultDialog& DefaultDialog::AddFirstButton(std::string label, Action action) {
    ShowButton(ButtonA(), std::move(action));
    SetButtonAText(std::move(label));
    return *this;
}

DefaultDialog& DefaultDialog::AddSecondButton(std::string label, Action action) {
    ShowButton(ButtonB(), std::move(action));
    SetButtonBText(std::move(label));
    return *this;
}

void DefaultDialog::CloseDialog() {
    _gui->Close(Object());
}

const std::string& DefaultDialog::Caption() const {
    return _caption->Text();
}

void DefaultDialog::SetCaption(std::string text) const {
    _caption->SetText(std::move(text));
}

const std::string& DefaultDialog::Description() const {
    return _description->Text();
}

void DefaultDialog::SetDescription(std::string text) const {
    _description->SetText(std::move(text));
}

const std::string& DefaultDialog::ButtonAText() const {
    return _buttonLabelA->Text();
}

void DefaultDialog::SetButtonAText(std::string text) const {
    _buttonLabelA->SetText(std::move(text));
}

const std::string& DefaultDialog::ButtonBText() const {
    return _buttonLabelB->Text();
}

void DefaultDialog::SetButtonBText(std::string text) const {
    _buttonLabelB->SetText(std::move(text));
}

Button& DefaultDialog::ButtonA() const {
    return *_buttonA;
}

Button& DefaultDialog::ButtonB() const {
    return *_buttonB;
}

void DefaultDialog::SetCanClose(bool canClose) {
    // This only shows or hides the close button: CloseDialog does not check it, so the actions of
    // A and B still close the dialog.
    _canClose = canClose;
    _closeBtn->Object().SetActive(canClose);
}

void DefaultDialog::UpdateButtonsView() const {
    _buttonA->Object().SetActive(!ButtonAText().empty());
    _buttonB->Object().SetActive(!ButtonBText().empty());
}

void DefaultDialog::ShowDescription(bool show) const {
    _description->Object().SetActive(show);
}

void DefaultDialog::ButtonsUnsubscibe() const {
    _buttonA->OnClick.Clear();
    _buttonB->OnClick.Clear();
    _closeBtn->OnClick.Clear();
}

void DefaultDialog::OnCreate() {
    // The dependencies must be filled in before the first click, since CloseDialog uses _gui
    // without a check.
    BuildUp(this);
    SetCanClose(_canClose);
}

void DefaultDialog::OnEnable() {
    // OnDisable clears the listeners of all three buttons, but only this one is added back here;
    // the actions of A and B have to be given again.
    _closeBtn->OnClick.Subscribe(this, &DefaultDialog::CloseDialog);
}

void DefaultDialog::ShowCaption(bool show) const {
    _caption->Object().SetActive(show);
    _captionObj->SetActive(show);
}

void DefaultDialog::ShowButton(Button& button, Action action) {
    button.Object().SetActive(true);
    // Replaces an earlier action, so that adding the same button twice does not run both.
    button.OnClick.Clear();
    if (!action)
        return;
    // The action runs before the dialog is closed, and if it throws, the closing is skipped.
    button.OnClick.Subscribe(this, [this, action = std::move(action)] {
        action();
        CloseDialog();
    });
}
