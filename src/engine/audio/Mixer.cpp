/*
 * Turns recipes into clips and keeps the voices that play them. Load fills the groups and
 * playlists, Play and StartPlaylist add voices, and Update, once a frame, drops those that are
 * over, moves the rest on and passes their gain and pan to the device. The list of voices is what
 * keeps them alive, as _music and the handles given out are weak. The device has to be set before
 * Load, since tunes are only rendered if there is one by then.
 */
#include "engine/audio/Mixer.h"

#include "base/Log.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundManager.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float CrossfadeSeconds = 1;
// A voice that is cut off in mid-wave clicks.
constexpr float CutSeconds = 0.03f;
// The device runs a little behind the game.
constexpr float DeviceLag = 0.1f;

Global<Mixer> mixer;

} // namespace

Mixer& Mixer::Instance() {
    return *mixer;
}

void Mixer::Load(const SoundManager& manager) {
    _nearDistance = manager.NearDistance;
    _farDistance = manager.FarDistance;
    for (const SoundGroup& group : manager.Groups)
        _groups.try_emplace(group.Name, Group{group});
    for (const Playlist& playlist : manager.Playlists) {
        // The thread gets its own copy of the tune, so it does not depend on the manager. The
        // future waits for the thread when it is destroyed.
        const auto [entry, isNew] = _playlists.try_emplace(playlist.Name, Music{playlist.Volume});
        if (isNew && _device)
            entry->second.Rendering =
                std::async(std::launch::async, [tune = playlist.Tune] { return Synthesiser::Render(tune); });
    }
}

std::weak_ptr<Voice> Mixer::Play(Voice voice) {
    const auto entry = _groups.find(voice.Name);
    if (entry == _groups.end()) {
        ReportMissing("sound group", voice.Name);
        return {};
    }
    Group& group = entry->second;
    voice.Volume *= group.Recipe.Volume;
    // A looping sound is started even out of earshot, since it may come within reach later. Only
    // sounds that do not loop get a time to end.
    if (group.Recipe.Loop <= 0) {
        // What is out of earshot must not take the place of what is near.
        if (Nearness(voice) == 0)
            return {};
        voice.SecondsLeft = Synthesiser::Seconds(group.Recipe) + DeviceLag;
    }

    // Room is made before the new voice joins the list, so that it is not counted against itself.
    MakeRoom(group.Recipe);
    if (_device)
        voice.Channel = _device->Play(NextVariation(group), voice.Loops(), Gain(voice), Pan(voice));
    return _voices.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void Mixer::StopSounds() {
    std::erase_if(_voices, [](const auto& voice) { return !voice->IsMusic; });
}

void Mixer::StartPlaylist(std::string_view name) {
    if (name == CurrentPlaylist())
        return;
    // The name is looked up before the old music is stopped, so an unknown one leaves that music
    // playing.
    const auto entry = _playlists.find(name);
    if (entry == _playlists.end())
        return ReportMissing("playlist", name);

    StopPlaylist();
    // The voice starts without a channel and gets one from Update once its tune is rendered.
    _music = _voices.emplace_back(std::make_shared<Voice>(
        Voice{.Name = entry->first, .IsMusic = true, .Volume = entry->second.Volume}));
}

void Mixer::StopPlaylist() {
    // _music is emptied at once, so no playlist counts as current while the old voice fades out in
    // the list.
    if (const auto music = std::exchange(_music, {}).lock())
        music->Fade.FadeTo(0, CrossfadeSeconds);
}

std::string_view Mixer::CurrentPlaylist() const {
    const auto music = _music.lock();
    return music ? music->Name : std::string_view();
}

void Mixer::Update(float seconds) {
    MusicFade.Advance(seconds);
    // A voice goes a frame after it is over, by when the device has eased it to silence.
    std::erase_if(_voices, std::mem_fn(&Voice::IsOver));
    for (const std::shared_ptr<Voice>& voice : _voices)
        Advance(*voice, seconds);
    StartMusicIfRendered();
}

void Mixer::ReportMissing(std::string_view kind, std::string_view name) {
    if (!name.empty() && _missing.emplace(name).second)
        Log::Warning("There is no {} named \"{}\"", kind, name);
}

void Mixer::MakeRoom(const SoundGroup& group) {
    int count = 0;
    // Counting from the newest lets the oldest go: with a limit of 3, the third newest and all
    // before it fade, which leaves two and the new one.
    for (auto newest = _voices.rbegin(); newest != _voices.rend(); ++newest) {
        Voice& voice = **newest;
        if (!voice.IsMusic && voice.Name == group.Name && ++count >= group.MaxVoices)
            voice.Fade.FadeTo(0, CutSeconds);
    }
}

// Never the same one twice running.
const SoundDevice::Clip& Mixer::NextVariation(Group& group) {
    // With 4 variations, a step of 2 from number 3 leads to (3 + 2) % 4 = 1. A step below the
    // count cannot lead back to the same one.
    if (const int count = group.Recipe.Variations; count > 1)
        group.LastVariation = (group.LastVariation + _random.Range(1, count)) % count;
    std::unique_ptr<SoundDevice::Clip>& clip = group.Clips[group.LastVariation];
    if (!clip)
        clip = _device->Load(Synthesiser::Render(group.Recipe, group.LastVariation));
    return *clip;
}

void Mixer::StartMusicIfRendered() {
    const auto voice = _music.lock();
    if (!voice || voice->Channel)
        return;
    Music& music = _playlists.at(voice->Name);
    // The wait of zero seconds only asks, so a frame is not held up by a tune still being
    // rendered. Taking the result makes the future invalid, and the clip is kept for the next
    // time.
    if (music.Rendering.valid() &&
        music.Rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        music.Clip = _device->Load(music.Rendering.get());
    if (music.Clip)
        voice->Channel = _device->Play(*music.Clip, true, Gain(*voice), 0);
}

void Mixer::Advance(Voice& voice, float seconds) const {
    // When the followed object is gone or inactive, a looping voice ends, while any other plays
    // out at its last place.
    if (voice.Followed && *voice.Followed && (*voice.Followed)->IsActiveInHierarchy())
        voice.Position = (*voice.Followed)->Position();
    else if (voice.Followed && voice.Loops())
        voice.Fade.FadeTo(0, 0);

    voice.SecondsLeft -= seconds;
    voice.Fade.Advance(seconds);
    if (voice.Channel)
        voice.Channel->Mix(Gain(voice), Pan(voice));
}

float Mixer::Nearness(const Voice& voice) const {
    const AudioListener* listener = AudioListener::Current();
    if (!listener || !voice.Position)
        return 1;
    // The square makes the sound fall off faster at first: between distances of 10 and 50, a sound
    // at 30 has a share of 0.5 and a nearness of 0.25.
    const float share = 1 - InverseLerp(_nearDistance, _farDistance,
                                        glm::distance(listener->Object().Position(), *voice.Position));
    return share * share;
}

float Mixer::Gain(const Voice& voice) const {
    const float master = voice.IsMusic ? MusicVolume * MusicFade.Value() : SoundVolume;
    return Clamp01(master * voice.Volume * voice.Fade.Value() * Nearness(voice));
}

float Mixer::Pan(const Voice& voice) {
    const AudioListener* listener = AudioListener::Current();
    if (!listener || !voice.Position)
        return 0;
    const SceneObject& ears = listener->Object();
    // The result is -1 at the left, 0 straight ahead or behind and 1 at the right. Rounding can
    // carry the product slightly past 1, hence the clamp.
    return glm::clamp(glm::dot(ears.Right(), Normalized(*voice.Position - ears.Position())), -1.f, 1.f);
}
