/*
 * Passes the game's calls on to the one shared mixer. The three ways of playing differ only in the
 * place they put into the voice, and all go through Start, which raises onPlay before the mixer
 * decides whether anything plays. The handle returned holds the voice weakly, so it never keeps a
 * sound alive.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/SceneObject.h"

namespace {

Sound Start(std::string_view group, Voice voice) {
    if (group.empty())
        return {};
    Audio::onPlay.Raise(group);
    voice.Name = group;
    return Sound(Mixer::Instance().Play(std::move(voice)));
}

} // namespace

bool Sound::IsPlaying() const {
    const auto voice = _voice.lock();
    return voice && !voice->IsOver();
}

void Sound::Stop() {
    // This only sets the fade; the voice stays in the mixer's list until an update finds it over.
    FadeOut(0);
}

void Sound::FadeOut(float seconds) {
    if (const auto voice = _voice.lock())
        voice->Fade.FadeTo(0, seconds);
}

Sound Audio::Play(std::string_view group, float volume) {
    return Start(group, {.Volume = volume});
}

Sound Audio::PlayAt(std::string_view group, glm::vec3 position, float volume) {
    return Start(group, {.Volume = volume, .Position = position});
}

Sound Audio::PlayFollowing(std::string_view group, const SceneObject& object, float volume) {
    // The position is given at once because the mixer judges the distance on Play, before it first
    // follows the object.
    return Start(group, {.Volume = volume, .Position = object.Position(), .Followed = &object});
}

void Audio::StopAllSounds() {
    Mixer::Instance().StopSounds();
}
void Audio::StartPlaylist(std::string_view name) {
    Mixer::Instance().StartPlaylist(name);
}
void Audio::StopPlaylist() {
    Mixer::Instance().StopPlaylist();
}
std::string_view Audio::CurrentPlaylist() {
    return Mixer::Instance().CurrentPlaylist();
}
void Audio::FadePlaylist(float volume, float seconds) {
    Mixer::Instance().MusicFade.FadeTo(volume, seconds);
}
float Audio::SoundVolume() {
    return Mixer::Instance().SoundVolume;
}
void Audio::SetSoundVolume(float volume) {
    Mixer::Instance().SoundVolume = volume;
}
float Audio::MusicVolume() {
    return Mixer::Instance().MusicVolume;
}
void Audio::SetMusicVolume(float volume) {
    Mixer::Instance().MusicVolume = volume;
}
