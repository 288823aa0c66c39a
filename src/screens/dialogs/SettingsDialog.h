/*
 * Declares the settings dialog: its controls, the services behind them and the handlers between
 * the two. Fields names the scene objects to bind, and Dependencies names what BuildUp injects.
 * The handlers change the settings container rather than any state here, which is why the slider
 * handlers and Refresh can be const.
 */
#pragma once

#include "engine/scene/Component.h"

// These types appear only behind references, Ref and shared_ptr, so their headers are left to the
// source file.
class Button;
class Gui;
class ILocalization;
class Image;
class Label;
class SettingsContainer;
class Slider;

// Sound, music and frame rate, and the way out of the game. Every change applies at once.
class SettingsDialog : public Component {
public:
    // The strings match the member names, and each control needs an entry here as well as a member
    // below.
    static constexpr auto Fields(auto field) {
        using S = SettingsDialog;
        return std::tuple{field("_soundsBtn", &S::_soundsBtn),
                          field("_musicBtn", &S::_musicBtn),
                          field("_quitBtn", &S::_quitBtn),
                          field("_saveBtn", &S::_saveBtn),
                          field("_closeDialogBtn", &S::_closeDialogBtn),
                          field("_30fpsBtn", &S::_30fpsBtn),
                          field("_60fpsBtn", &S::_60fpsBtn),
                          field("_soundsSlider", &S::_soundsSlider),
                          field("_musicSlider", &S::_musicSlider),
                          field("_soundsBtnImg", &S::_soundsBtnImg),
                          field("_musicBtnImg", &S::_musicBtnImg),
                          field("_soundsBtnText", &S::_soundsBtnText),
                          field("_musicBtnText", &S::_musicBtnText)};
    }
    static constexpr auto Dependencies(auto field) {
        using S = SettingsDialog;
        return std::tuple{field("_settings", &S::_settings), field("_gui", &S::_gui),
                          field("_loc", &S::_loc)};
    }

private:
    void OnCreate() override;
    void OnEnable() override;

    // Runs the change and then Refresh, so a new button needs no refresh of its own.
    void OnClick(Button& button, std::function<void()> change);
    void OnSoundsSlider(float volume) const;
    void OnMusicSlider(float volume) const;
    // Updates the toggles and frame rate buttons but not the sliders. Muting therefore leaves a
    // slider at its stored volume.
    void Refresh() const;
    void ShowToggle(Image& image, Label& label, bool isOn) const;

    Ref<Button> _soundsBtn;
    Ref<Button> _musicBtn;
    Ref<Button> _quitBtn;
    Ref<Button> _saveBtn;
    Ref<Button> _closeDialogBtn;
    Ref<Button> _30fpsBtn;
    Ref<Button> _60fpsBtn;
    Ref<Slider> _soundsSlider;
    Ref<Slider> _musicSlider;
    Ref<Image> _soundsBtnImg;
    Ref<Image> _musicBtnImg;
    Ref<Label> _soundsBtnText;
    Ref<Label> _musicBtnText;

    // The dialog keeps no copy of the settings; it reads and writes them through this shared
    // container.
    std::shared_ptr<SettingsContainer> _settings;
    Ref<Gui> _gui;
    Ref<ILocalization> _loc;
};
