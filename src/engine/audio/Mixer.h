#pragma once

#include "engine/audio/Recipe.h"
#include "engine/audio/Synthesiser.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Random.h"

#include <future>
#include <map>
#include <set>

class SoundManager;

// What is behind Audio: the recipes, the clips made of them and the voices in play. Nothing is
// synthesised without a device. With one, a sound is made when it is first heard, and the tunes on
// other threads as soon as they are loaded.
class Mixer {
public:
    static Mixer& Instance();

    float SoundVolume = 1;
    float MusicVolume = 1;
    Fader MusicFade;

    void UseDevice(std::shared_ptr<SoundDevice> device) { _device = std::move(device); }
    // A name that is already known keeps its recipe.
    void Load(const SoundManager& manager);

    // `voice` gives the group's name, a volume and any place. Empty if nothing plays.
    std::weak_ptr<Voice> Play(Voice voice);
    void StopSounds();

    void StartPlaylist(std::string_view name);
    void StopPlaylist();
    std::string_view CurrentPlaylist() const;

    void Update(float seconds);

private:
    struct Group {
        SoundGroup Recipe;
        std::map<int, std::unique_ptr<SoundDevice::Clip>> Clips;
        int LastVariation = 0;
    };

    struct Music {
        float Volume = 1;
        std::future<Samples> Rendering;
        std::unique_ptr<SoundDevice::Clip> Clip;
    };

    void ReportMissing(std::string_view kind, std::string_view name);
    void MakeRoom(const SoundGroup& group);
    const SoundDevice::Clip& NextVariation(Group& group);
    void StartMusicIfRendered();
    void Advance(Voice& voice, float seconds) const;

    float Nearness(const Voice& voice) const;
    float Gain(const Voice& voice) const;
    static float Pan(const Voice& voice);

    // In the order in which they need each other.
    std::shared_ptr<SoundDevice> _device;
    std::map<std::string, Group, std::less<>> _groups;
    std::map<std::string, Music, std::less<>> _playlists;
    std::vector<std::shared_ptr<Voice>> _voices;

    std::weak_ptr<Voice> _music;
    float _nearDistance = 0;
    float _farDistance = 0;
    std::set<std::string> _missing;
    RandomGenerator _random;
};
