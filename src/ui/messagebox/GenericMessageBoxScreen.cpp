/*
 * Opens message boxes as dialogs through Gui, and turns presses and taps into hiding the box and
 * running the caller's action. Show picks the template and lets Setup copy the record into the
 * view and the three stored actions. IsAutoHide gates every dismissal: while it is false a button
 * still runs its action, but the box stays.
 */
#include "ui/messagebox/GenericMessageBoxScreen.h"

#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/UiRect.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/gui/Gui.h"
#include "utils/IPlayerIdProvider.h"

GenericMessageBoxScreen* GenericMessageBoxScreen::Show(const GenericMessageBoxDef& def) {
    GenericMessageBoxScreen* box = Show(def.Template);
    if (!box) {
        Log::Error("Screen is null!!!");
        return nullptr;
    }
    box->Setup(def);
    // Setup leaves this setting alone, so a box that was hidden and is shown again gets its new
    // value here.
    box->_isAutoHide = def.AutoHide;
    return box;
}

GenericMessageBoxScreen* GenericMessageBoxScreen::ShowError(GenericMessageBoxDef def) {
    // With AutoHide off even Close does nothing, so the owner must go through Gui or call
    // SetAutoHide first.
    def.AutoHide = def.ShowIdentity = def.CantClose = false;
    return Show(def);
}

GenericMessageBoxScreen* GenericMessageBoxScreen::Show(std::string_view templateName) {
    return Resolve<Gui>()->Show<GenericMessageBoxScreen>(GetTemplateName(templateName),
                                                         GuiScreenType::Dialog);
}

std::string GenericMessageBoxScreen::GetTemplateName(std::string_view name) {
    // An empty name and the default name both give way to the override; any other name is used as
    // it is.
    if (!name.empty() && name != GenericMessageBoxDef::DefaultTemplateName)
        return std::string(name);
    return DefaultTemplateOverride->empty() ? std::string(GenericMessageBoxDef::DefaultTemplateName)
                                            : *DefaultTemplateOverride;
}

void GenericMessageBoxScreen::Setup(const GenericMessageBoxDef& def) {
    _viewModel->SetCaption(def.Caption);
    _viewModel->SetDescription(def.Description);
    _viewModel->ShowDescription(!def.Description.empty());
    _viewModel->SetIcon(def.Icon);
    _viewModel->SetButtonA(def.ButtonALabel);
    _viewModel->SetButtonB(def.ButtonBLabel);
    _viewModel->SetCantClose(def.CantClose);

    _onPressA = def.ButtonAAction;
    _onPressB = def.ButtonBAction;
    _onTapAnywhere = def.TapAnywhereAction;

    if (_playerIdContainer) {
        _playerIdContainer->SetActive(def.ShowIdentity);
        _playerId->SetText("ID: " + Identity(def.ShowIdentity));
    }
    _viewModel->UpdateView();
    if (_horizontalLayout)
        _horizontalLayout->LayOutNow();
}

void GenericMessageBoxScreen::SetAutoHide(bool isAutoHide, float delayToInvert) {
    _isAutoHide = isAutoHide;
    if (delayToInvert > 0)
        StartRoutine(InvertAutoHide(delayToInvert));
}

// The block lapses once the state has played through, even if the unblock event never comes: a
// NormalizedTime of 0.4 blocks, 1 does not.
bool GenericMessageBoxScreen::IsHIdeBlockedByAnim() const {
    return _isHideBlockedByAnim && _animation && _animation->IsActiveAndEnabled() &&
           _animation->CurrentState().NormalizedTime < 1;
}

// Unlike Dismiss, which keeps the box for reuse, this destroys it and runs none of the stored
// actions.
void GenericMessageBoxScreen::Close() {
    if (!IsAutoHide())
        return;
    _gui->Close(Object());
    OnClose.Raise();
}

void GenericMessageBoxScreen::OnPointerDown(const PointerEvent&) {
    if (_onTapAnywhere)
        Dismiss(_onTapAnywhere);
}

void GenericMessageBoxScreen::OnCreate() {
    BuildUp(this);
    CreateContext();
    _animation = Object().GetComponent<Animator>();
    // A clip that calls the block event at some point blocks from the start, so an early tap
    // cannot hide the box before the event fires.
    _isHideBlockedByAnim = _animation && _animation->CurrentClipCalls("OnAnimEventBlockAutoHide");
}

void GenericMessageBoxScreen::CreateContext() {
    _viewModel = Object().GetComponent<IMessageBoxView>();
}

void GenericMessageBoxScreen::Dismiss(std::function<void()> action) {
    // Hiding comes before the action, because the action may show this same box again, and hiding
    // it afterwards would take the new message away.
    if (IsAutoHide()) {
        _gui->Hide(Object());
        OnClose.Raise();
    }
    if (action)
        action();
}

std::string GenericMessageBoxScreen::Identity(bool showIdentity) const {
    if (!_requestQueue)
        return {};
    // A ShortId of 0 counts as none, and so does a default PlayerId; the device's id is the last
    // resort.
    if (showIdentity && _requestQueue->ShortId() > 0)
        return std::to_string(_requestQueue->ShortId());
    if (showIdentity && _requestQueue->PlayerId() != Guid())
        return _requestQueue->PlayerId().ToString();
    return _requestQueue->DeviceId();
}

Routine GenericMessageBoxScreen::InvertAutoHide(float delay) {
    co_await RealSeconds(delay);
    _isAutoHide = !IsAutoHide();
}
