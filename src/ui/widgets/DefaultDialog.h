#pragma once

#include "engine/scene/Component.h"

class Button;
class Gui;
class Label;

// A dialog with a caption, a description, up to two buttons and a close button. The texts are
// already localised. A button runs its action and closes the dialog; one without an action does nothing.
class DefaultDialog : public Component {
public:
    using Action = std::function<void()>;

    // The name of an icon, for whoever wants to show one.
    std::string Icon;

    // Shows the parts whose texts are not empty.
    void Setup(std::string caption, std::string description, std::string buttonALabel = {},
               Action buttonAAction = {}, std::string buttonBLabel = {}, Action buttonBAction = {});

    // Hides every part but the close button.
    DefaultDialog& Reset();
    DefaultDialog& AddCaption(std::string text);
    DefaultDialog& AddDescription(std::string text);
    DefaultDialog& AddFirstButton(std::string label, Action action);
    DefaultDialog& AddSecondButton(std::string label, Action action);
    void CloseDialog();

    const std::string& Caption() const;
    void SetCaption(std::string text) const;
    const std::string& Description() const;
    void SetDescription(std::string text) const;
    const std::string& ButtonAText() const;
    void SetButtonAText(std::string text) const;
    const std::string& ButtonBText() const;
    void SetButtonBText(std::string text) const;
    Button& ButtonA() const;
    Button& ButtonB() const;

    // Whether the close button is shown.
    bool CanClose() const { return _canClose; }
    void SetCanClose(bool canClose);

    void UpdateView() const { UpdateButtonsView(); }
    // Shows each button exactly when it has a label.
    void UpdateButtonsView() const;
    void ShowDescription(bool show) const;
    // Removes the listeners that all three buttons were given at run time.
    void ButtonsUnsubscibe() const;

    static constexpr auto Fields(auto field) {
        using S = DefaultDialog;
        return std::tuple{
            field("_caption", &S::_caption),           field("_captionObj", &S::_captionObj),
            field("_description", &S::_description),   field("_buttonLabelA", &S::_buttonLabelA),
            field("_buttonLabelB", &S::_buttonLabelB), field("_buttonA", &S::_buttonA),
            field("_buttonB", &S::_buttonB),           field("_closeBtn", &S::_closeBtn),
            field("_canClose", &S::_canClose)};
    }
    static constexpr auto Dependencies(auto field) { return std::tuple{field("_gui", &DefaultDialog::_gui)}; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ButtonsUnsubscibe(); }

    void ShowCaption(bool show) const;
    void ShowButton(Button& button, Action action);

    Ref<Gui> _gui;
    Ref<Label> _caption;
    Ref<SceneObject> _captionObj;
    Ref<Label> _description;
    Ref<Label> _buttonLabelA;
    Ref<Label> _buttonLabelB;
    Ref<Button> _buttonA;
    Ref<Button> _buttonB;
    Ref<Button> _closeBtn;
    bool _canClose = true;
};
