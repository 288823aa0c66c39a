/*
 * Renders sound groups and tunes to 16-bit samples. Both paths mix layers into float signals, add
 * reverb, fold what overhangs a loop back over its start, and normalise last. A tune first turns
 * its notes into scores, then renders each track and pans it into two channels. Seeds come from
 * variation and layer numbers, so that the same recipe gives the same noise.
 */
#include "engine/audio/Synthesiser.h"

#include "engine/audio/Notes.h"
#include "engine/audio/Recipe.h"
#include "engine/audio/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>

namespace {

constexpr float FullScale = 0.9f * 32767;

// Grows `into` as needed, with silence in any gap, and never shortens it.
void Mix(Signal& into, const Signal& part, size_t start, float gain = 1) {
    into.resize(std::max(into.size(), start + part.size()));
    for (size_t frame = 0; frame < part.size(); ++frame)
        into[start + frame] += part[frame] * gain;
}

// Lays all that lies beyond the loop's end over its start.
void FoldIntoLoop(Signal& signal, size_t length) {
    // With a length of 100, frame 250 lands on 50. The test of length guards the remainder against
    // zero.
    for (size_t frame = length; frame < signal.size() && length > 0; ++frame)
        signal[frame % length] += signal[frame];
    signal.resize(length);
}

// One peak serves all channels, which keeps the balance between left and right. There must be at
// least one channel, and all must be equally long.
Samples Normalise(std::span<const Signal> channels) {
    float peak = 1e-6f;
    for (const Signal& channel : channels)
        peak = std::max(peak, Peak(channel));

    Samples samples{.Channels = int(channels.size())};
    samples.Values.reserve(channels.size() * channels[0].size());
    for (size_t frame = 0; frame < channels[0].size(); ++frame)
        for (const Signal& channel : channels)
            samples.Values.push_back(int16_t(channel[frame] * (FullScale / peak)));
    return samples;
}

Signal RenderNote(std::span<const SoundLayer> instrument, float frequency, float seconds) {
    Signal note;
    uint32_t seed = 0;
    for (const SoundLayer& layer : instrument) {
        // The release is added on top, so that the note holds for its full time before it fades.
        const float length = layer.Length > 0 ? layer.Length : seconds + layer.Release;
        Mix(note, RenderLayer(layer, {.Seconds = length, .PitchFactor = frequency, .Seed = ++seed}),
            FramesIn(layer.Start));
    }
    return note;
}

Signal RenderTrack(const TuneTrack& track, const Score& score, float tuneBeats, double secondsPerBeat) {
    Signal signal;
    // A tune has thousands of notes, but few different ones.
    std::map<std::pair<float, float>, Signal> rendered;
    // A score of 4 beats in a tune of 16 starts at 0, 4, 8 and 12. One without beats would never
    // move on, hence the second test.
    for (float start = 0; start < tuneBeats && score.Beats > 0; start += score.Beats) {
        for (const Note& note : score.Notes) {
            // Stopping at the first late note relies on the notes being in order of Beat.
            if (start + note.Beat >= tuneBeats)
                break;
            // Loudness is not in the key, because it is applied only when the note is mixed in.
            const auto [entry, isNew] = rendered.try_emplace({note.Frequency, note.Beats});
            if (isNew)
                entry->second =
                    RenderNote(track.Instrument, note.Frequency, float(note.Beats * secondsPerBeat));
            Mix(signal, entry->second, FramesIn((start + note.Beat) * secondsPerBeat), note.Loudness);
        }
    }
    return signal;
}

} // namespace

Samples Synthesiser::Render(const SoundGroup& group, int variation) {
    // Runs from -1 to 1: five variations give -1, -0.5, 0, 0.5 and 1, and a spread of 0.08 makes
    // those factors 0.92 to 1.08.
    const float place = group.Variations > 1 ? 2 * float(variation) / float(group.Variations - 1) - 1 : 0;
    const float factor = 1 + place * group.PitchSpread;

    Signal signal;
    // Leaves each variation 100 seeds of its own for its layers.
    auto seed = uint32_t(variation) * 100;
    // The factor moves the cut-offs along with the pitch. A layer without a Length adds no sound
    // here, as there is no note to lend it one.
    for (const SoundLayer& layer : group.Layers)
        Mix(signal, RenderLayer(layer, {layer.Length, factor, factor, ++seed}), FramesIn(layer.Start));
    // Reverb comes before folding, so that its tail is carried round the loop too.
    if (group.Reverb > 0)
        AddReverb(signal, group.Reverb);
    if (group.Loop > 0)
        FoldIntoLoop(signal, FramesIn(group.Loop));
    return Normalise({&signal, 1});
}

Samples Synthesiser::Render(const Tune& tune) {
    std::vector<Score> scores;
    float beats = 0;
    // All scores are read before any track is rendered, since shorter tracks repeat up to the
    // longest.
    for (const TuneTrack& track : tune.Tracks)
        beats = std::max(beats, scores.emplace_back(ReadNotes(track.Notes, tune.BeatsPerBar)).Beats);
    const double secondsPerBeat = 60.0 / tune.BeatsPerMinute;

    std::array<Signal, 2> channels;
    for (size_t i = 0; i < scores.size(); ++i) {
        const TuneTrack& track = tune.Tracks[i];
        const Signal signal = RenderTrack(track, scores[i], beats, secondsPerBeat);
        const float pan = std::clamp(track.Pan, -1.f, 1.f);
        // The squares of the two gains always add up to the same sum, so a track keeps its power
        // wherever it sits: 1 and 1 in the middle, 0 and 1.41 at the far right.
        Mix(channels[0], signal, 0, track.Gain * std::sqrt(1 - pan));
        Mix(channels[1], signal, 0, track.Gain * std::sqrt(1 + pan));
    }

    int room = 0;
    for (Signal& channel : channels) {
        AddReverb(channel, tune.Reverb, room++);
        // Also cuts both channels to the same length, as Normalise needs.
        FoldIntoLoop(channel, FramesIn(beats * secondsPerBeat));
    }
    return Normalise(channels);
}

// Must keep step with Render: the latest end of a layer, plus the tail that AddReverb adds. Loop
// is not considered.
float Synthesiser::Seconds(const SoundGroup& group) {
    float seconds = 0;
    for (const SoundLayer& layer : group.Layers)
        seconds = std::max(seconds, layer.Start + layer.Length);
    return group.Reverb > 0 ? seconds + ReverbSeconds : seconds;
}
