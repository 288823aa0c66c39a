/*
 * Reads and writes the settings straight through the preferences and passes each accepted change
 * to the device or the audio. No copy is kept here, so the getters give what is stored. Music and
 * sounds share the logic of Channel and differ only in their keys and in the function that sets
 * the volume.
 */
#include "app/settings/SettingsContainer.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view TargetFpsKey = "TargetFps";
constexpr int LowestFps = 30;
constexpr int HighestFps = 60;
constexpr float SmallestVolumeChange = 0.01f;

struct Channel {
    std::string_view EnabledKey;
    std::string_view VolumeKey;
    void (*ApplyVolume)(float);

    // With nothing stored, a channel is on and at full volume.
    bool IsEnabled() const { return Preferences::GetInt(EnabledKey, 1) > 0; }
    float Volume() const { return Preferences::GetFloat(VolumeKey, 1); }
    // Switching off sends 0 but leaves the stored volume alone: a channel at 0.4 goes to 0, and
    // returns to 0.4 when it is enabled again.
    void Apply() const { ApplyVolume(IsEnabled() ? Volume() : 0); }

    void SetEnabled(bool isEnabled) const {
        if (isEnabled == IsEnabled())
            return;
        Preferences::SetInt(EnabledKey, isEnabled ? 1 : 0);
        Apply();
    }

    void SetVolume(float volume) const {
        // The comparison is with the stored volume, so small steps add up: from 0.5, a call with
        // 0.505 is ignored, but 0.515 is then stored.
        if (std::abs(volume - Volume()) > SmallestVolumeChange) {
            Preferences::SetFloat(VolumeKey, volume);
            ApplyVolume(volume);
        }
    }
};

// The keys identify values already stored on the device, so a renamed key falls back to its
// default.
constexpr Channel Music{"Music", "MusicVolume", &Audio::SetMusicVolume};
constexpr Channel Sounds{"Sounds", "SoundsVolume", &Audio::SetSoundVolume};

} // namespace

SettingsContainer::SettingsContainer() {
    Device::SetTargetFrameRate(GetTargetFps());
    Music.Apply();
    Sounds.Apply();
}

int SettingsContainer::GetTargetFps() const {
    return Preferences::GetInt(TargetFpsKey, LowestFps);
}

bool SettingsContainer::IsMusicEnabled() const {
    return Music.IsEnabled();
}

float SettingsContainer::MusicVolume() const {
    return Music.Volume();
}

bool SettingsContainer::IsSoundsEnabled() const {
    return Sounds.IsEnabled();
}

float SettingsContainer::SoundVolume() const {
    return Sounds.Volume();
}

void SettingsContainer::SetTargetFps(int fps) {
    // A request for 120 stores 60, and one for 10 stores 30. The device then gets the stored
    // value, not the argument.
    Preferences::SetInt(TargetFpsKey, std::clamp(fps, LowestFps, HighestFps));
    Device::SetTargetFrameRate(GetTargetFps());
}

void SettingsContainer::SetMusicEnabled(bool isEnabled) {
    Music.SetEnabled(isEnabled);
}

void SettingsContainer::SetSoundsEnabled(bool isEnabled) {
    Sounds.SetEnabled(isEnabled);
}

void SettingsContainer::SetMusicVolume(float volume) {
    Music.SetVolume(volume);
}

void SettingsContainer::SetSoundVolume(float volume) {
    Sounds.SetVolume(volume);
}
