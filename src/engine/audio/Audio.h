#pragma once

#include "base/Event.h"

#include <glm/glm.hpp>

#include <memory>
#include <string_view>

class SceneObject;
struct Voice;

// A sound that was started. It plays on without its handle, and a handle that is empty, or whose
// sound is over, does nothing.
class Sound {
public:
    Sound() = default;
    explicit Sound(std::weak_ptr<Voice> voice) : _voice(std::move(voice)) {}

    bool IsPlaying() const;
    void Stop();
    // Fades to silence over real seconds, then stops.
    void FadeOut(float seconds = 0.15f);

private:
    std::weak_ptr<Voice> _voice;
};

// Sound groups and playlists, by the names that the SoundManager gives them. An empty name plays
// nothing; an unknown one is logged once. With no sound device all of it works the same, in silence.
namespace Audio {

// Raised with the name of every group asked for, heard or not.
inline GlobalEvent<std::string_view> onPlay;

// Each plays one of the group's variations: everywhere alike, at a place, or wherever an object
// goes. A looping sound ends with the object that it follows.
Sound Play(std::string_view group, float volume = 1);
Sound PlayAt(std::string_view group, glm::vec3 position, float volume = 1);
Sound PlayFollowing(std::string_view group, const SceneObject& object, float volume = 1);
void StopAllSounds();

// Fades out the playlist that is playing, unless it is this one.
void StartPlaylist(std::string_view name);
void StopPlaylist();
// Empty when none is playing.
std::string_view CurrentPlaylist();
// Moves the music's own volume, which outlasts a change of playlist, over real seconds.
void FadePlaylist(float volume, float seconds);

// The two master volumes, from 0 to 1.
float SoundVolume();
void SetSoundVolume(float volume);
float MusicVolume();
void SetMusicVolume(float volume);

} // namespace Audio
