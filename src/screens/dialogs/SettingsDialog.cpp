/*
 * Connects the settings dialog's controls to the stored settings. Clicks and slider moves write to
 * the settings container first, and Refresh then redraws the toggles and frame rate buttons from
 * what is stored, so the container stays the one source of state. OnCreate subscribes once, while
 * OnEnable reloads the sliders each time the dialog is shown.
 */
#include "screens/dialogs/SettingsDialog.h"

#include "app/settings/SettingsContainer.h"
#include "core/di/ContainerHolder.h"
#include "engine/Application.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/gui/Gui.h"
#include "ui/localization/ILocalization.h"

namespace {

constexpr int LowFps = 30;
constexpr int HighFps = 60;

// Moves smaller than a hundredth are dropped: with 0.50 stored, 0.505 is ignored and 0.52 is
// saved.
bool Differ(float volume, float stored) {
    return std::abs(volume - stored) >= 0.01f;
}

} // namespace

void SettingsDialog::OnCreate() {
    // The services must be injected before OnEnable reads the volumes from them.
    BuildUp(this);
    OnClick(*_soundsBtn, [this] { _settings->SetSoundsEnabled(!_settings->IsSoundsEnabled()); });
    OnClick(*_musicBtn, [this] { _settings->SetMusicEnabled(!_settings->IsMusicEnabled()); });
    OnClick(*_30fpsBtn, [this] { _settings->SetTargetFps(LowFps); });
    OnClick(*_60fpsBtn, [this] { _settings->SetTargetFps(HighFps); });
    OnClick(*_saveBtn, [this] { _gui->Close(Object()); });
    OnClick(*_closeDialogBtn, [this] { _gui->Close(Object()); });
    OnClick(*_quitBtn, [] { Application::Quit(); });
    _soundsSlider->OnValueChanged.Subscribe(this, &SettingsDialog::OnSoundsSlider);
    _musicSlider->OnValueChanged.Subscribe(this, &SettingsDialog::OnMusicSlider);
}

void SettingsDialog::OnEnable() {
    // Set silently, so that loading a stored volume does not pass for a change by the player.
    _soundsSlider->SetValueSilently(_settings->SoundVolume());
    _musicSlider->SetValueSilently(_settings->MusicVolume());
    Refresh();
}

void SettingsDialog::OnClick(Button& button, std::function<void()> change) {
    // The callback is moved into the subscription because it has to outlive this call.
    button.OnClick.Subscribe(this, [this, change = std::move(change)] {
        change();
        Refresh();
    });
}

void SettingsDialog::OnSoundsSlider(float volume) const {
    if (!Differ(volume, _settings->SoundVolume()))
        return;
    _settings->SetSoundVolume(volume);
    // Dragging to zero also switches the sounds off, and any saved volume above it switches them
    // back on.
    _settings->SetSoundsEnabled(volume > 0);
    Refresh();
}

void SettingsDialog::OnMusicSlider(float volume) const {
    if (!Differ(volume, _settings->MusicVolume()))
        return;
    _settings->SetMusicVolume(volume);
    _settings->SetMusicEnabled(volume > 0);
    Refresh();
}

void SettingsDialog::Refresh() const {
    ShowToggle(*_soundsBtnImg, *_soundsBtnText, _settings->IsSoundsEnabled());
    ShowToggle(*_musicBtnImg, *_musicBtnText, _settings->IsMusicEnabled());
    // Exactly one of the two buttons can be pressed: at 60 it is the 30 button, and at 30 or below
    // it is the 60 button.
    _30fpsBtn->Interactable = _settings->GetTargetFps() > LowFps;
    _60fpsBtn->Interactable = _settings->GetTargetFps() <= LowFps;
}

void SettingsDialog::ShowToggle(Image& image, Label& label, bool isOn) const {
    image.SetColor(Color::White.WithAlpha(isOn ? 1 : 0.5f));
    label.SetText(_loc->Get(isOn ? "On" : "Off"));
}
