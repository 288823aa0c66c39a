#pragma once

#include "base/Event.h"
#include "base/Format.h"
#include "engine/canvas/pointer/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "ui/messagebox/GenericMessageBoxDef.h"
#include "ui/messagebox/IMessageBoxView.h"

class Animator;
class Gui;
class IPlayerIdProvider;
class Label;
class UiRect;

// The one message box: a dialog with a caption, a description, an icon and up to two buttons, which
// an IMessageBoxView on the same object displays.
class GenericMessageBoxScreen : public Component, public IPressHandler {
public:
    // When not empty, it takes the place of the default template.
    static inline Global<std::string> DefaultTemplateOverride;
    // The template that the boxes about the backend ask for.
    static inline Global<std::string> DefaultTemplatePlayerIdOverride;

    // When a button, a tap or Close has dismissed the box.
    Event<> OnClose;
    // Whenever it is deactivated.
    Event<GenericMessageBoxScreen&> OnHide;

    // Each gives null when the template is missing.
    static GenericMessageBoxScreen* Show(const GenericMessageBoxDef& def);
    // A box that stays until its owner takes it away, without the identity line or the cannot-close mark.
    static GenericMessageBoxScreen* ShowError(GenericMessageBoxDef def);
    // The template as it is, with no setup.
    static GenericMessageBoxScreen* Show(std::string_view templateName);
    static std::string GetTemplateName(std::string_view name);

    // Takes all of the record but its template and AutoHide.
    void Setup(const GenericMessageBoxDef& def);

    void SetComplexCaption(std::string_view format, const auto&... parameters) {
        _viewModel->SetCaption(Format(format, parameters...));
    }
    void SetComplexDescription(std::string_view format, const auto&... parameters) {
        _viewModel->SetDescription(Format(format, parameters...));
    }

    bool IsAutoHide() const { return _isAutoHide && !IsHIdeBlockedByAnim(); }
    // With a delay above 0, the setting turns into its opposite after that many real seconds.
    void SetAutoHide(bool isAutoHide, float delayToInvert = 0);
    bool IsHIdeBlockedByAnim() const;
    void OnAnimEventBlockAutoHide() { _isHideBlockedByAnim = true; }
    void OnAnimEventUnblockAutoHide() { _isHideBlockedByAnim = false; }
    bool TrySkipTextAnimation() const { return false; }

    void OnPressA() { Dismiss(_onPressA); }
    void OnPressB() { Dismiss(_onPressB); }
    // Only an auto-hiding box closes.
    void Close();

    const Ref<IMessageBoxView>& ViewModel() const { return _viewModel; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override {}

    static constexpr auto Fields(auto field) {
        using S = GenericMessageBoxScreen;
        return std::tuple{field("_horizontalLayout", &S::_horizontalLayout),
                          field("_playerId", &S::_playerId),
                          field("_playerIdContainer", &S::_playerIdContainer)};
    }
    static constexpr auto Methods(auto method) {
        using S = GenericMessageBoxScreen;
        return std::tuple{method("OnPressA", &S::OnPressA), method("OnPressB", &S::OnPressB),
                          method("OnAnimEventBlockAutoHide", &S::OnAnimEventBlockAutoHide),
                          method("OnAnimEventUnblockAutoHide", &S::OnAnimEventUnblockAutoHide)};
    }
    static constexpr auto Dependencies(auto field) {
        using S = GenericMessageBoxScreen;
        return std::tuple{field("Gui", &S::_gui), field("_requestQueue", &S::_requestQueue)};
    }

protected:
    void OnCreate() override;
    void OnDisable() override { OnHide.Raise(*this); }
    virtual void CreateContext();

private:
    // The action comes by value, because it may well set this very box up anew.
    void Dismiss(std::function<void()> action);
    std::string Identity(bool showIdentity) const;
    Routine InvertAutoHide(float delay);

    Ref<Gui> _gui;
    Ref<IPlayerIdProvider> _requestQueue;
    Ref<UiRect> _horizontalLayout;
    Ref<Label> _playerId;
    Ref<SceneObject> _playerIdContainer;

    Ref<IMessageBoxView> _viewModel;
    Ref<Animator> _animation;
    bool _isAutoHide = true;
    bool _isHideBlockedByAnim = false;
    std::function<void()> _onPressA;
    std::function<void()> _onPressB;
    std::function<void()> _onTapAnywhere;
};
