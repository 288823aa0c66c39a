/*
 * Declares a hint that shows a text and two images and hands its single button press back to
 * whoever set it up.
 */
#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Gui;
class ILocalization;
class Image;
class Label;

// A hint, told by a storyteller beside an illustration, with one button.
class TutorialDialog : public Component {
public:
    // The action may be empty.
    void Setup(std::string_view textKey, SpriteRef storyteller, SpriteRef illustration,
               std::function<void()> onButtonPressed);
    // Runs the action, then closes.
    void OnButtonPressed();
    // Closes without running the action, unlike a press of the button.
    void Hide();

    static constexpr auto Fields(auto field) {
        using S = TutorialDialog;
        return std::tuple{field("_tutorialText", &S::_tutorialText),
                          field("_tutorialStorytellerImg", &S::_tutorialStorytellerImg),
                          field("_tutorialIcon", &S::_tutorialIcon), field("_closeBtn", &S::_closeBtn)};
    }
    static constexpr auto Dependencies(auto field) {
        return std::tuple{field("_loc", &TutorialDialog::_loc), field("_gui", &TutorialDialog::_gui)};
    }

private:
    void OnCreate() override;

    Ref<Label> _tutorialText;
    Ref<Image> _tutorialStorytellerImg;
    Ref<Image> _tutorialIcon;
    Ref<Button> _closeBtn;
    Ref<ILocalization> _loc;
    Ref<Gui> _gui;
    // Stays set after a press, so whatever the caller captured in it lives until the next Setup or
    // until the dialog is destroyed.
    std::function<void()> _onButtonPressed;
};
