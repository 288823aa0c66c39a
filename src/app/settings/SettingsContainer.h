#pragma once

// The player's settings for this device. They live in the preferences, apart from the saved game,
// and every change takes effect at once.
class SettingsContainer {
public:
    // Applies what is stored.
    SettingsContainer();

    int GetTargetFps() const;
    bool IsMusicEnabled() const;
    float MusicVolume() const;
    bool IsSoundsEnabled() const;
    float SoundVolume() const;

    // Limited to the range from 30 to 60.
    void SetTargetFps(int fps);
    void SetMusicEnabled(bool isEnabled);
    void SetSoundsEnabled(bool isEnabled);

    // These ignore a change of 0.01 or less, and apply the volume even while the channel is off:
    // the caller switches the channel to match.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
};
