#pragma once

#include "base/EnumNames.h"
#include "base/Fields.h"

#include <string>
#include <vector>

// The records of which sounds and tunes are made; docs/audio.md tells how to write them.

enum class Waveform { Sine, Triangle, Saw, Square, Pluck, Bell, Noise, Crackle };

constexpr auto EnumNames(Waveform) {
    using enum Waveform;
    return NameTable<Waveform>({{Sine, "Sine"},
                                {Triangle, "Triangle"},
                                {Saw, "Saw"},
                                {Square, "Square"},
                                {Pluck, "Pluck"},
                                {Bell, "Bell"},
                                {Noise, "Noise"},
                                {Crackle, "Crackle"}});
}

// One oscillator through filters and an envelope. Times are seconds. A list of frequencies is a
// glide through its values, spread evenly over the layer's length; an empty one leaves its filter out.
struct SoundLayer {
    Waveform Wave = Waveform::Sine;
    // Hertz; in an instrument, multiples of the note. For Crackle, ticks a second.
    std::vector<float> Pitch{1};
    // The layer's peak, against the other layers'.
    float Gain = 1;

    float Start = 0;
    // In an instrument, 0 lasts as long as the note and then releases.
    float Length = 0;
    float Attack = 0.002f;
    float Release = 0.02f;
    // How many decibels it dies away over its length.
    float Decay = 0;

    std::vector<float> LowPass;
    std::vector<float> HighPass;
    std::vector<float> BandPass;
    float Resonance = 0.7f;
    // Overdrive before the filters; 0 is clean.
    float Drive = 0;

    // One slow wave bends the pitch and dips the volume, each by a fraction.
    float WobbleRate = 5;
    float Vibrato = 0;
    float Tremolo = 0;

    static constexpr auto Fields(auto field) {
        using S = SoundLayer;
        return std::tuple{field("Wave", &S::Wave),         field("Pitch", &S::Pitch),
                          field("Gain", &S::Gain),         field("Start", &S::Start),
                          field("Length", &S::Length),     field("Attack", &S::Attack),
                          field("Release", &S::Release),   field("Decay", &S::Decay),
                          field("LowPass", &S::LowPass),   field("HighPass", &S::HighPass),
                          field("BandPass", &S::BandPass), field("Resonance", &S::Resonance),
                          field("Drive", &S::Drive),       field("WobbleRate", &S::WobbleRate),
                          field("Vibrato", &S::Vibrato),   field("Tremolo", &S::Tremolo)};
    }
};

// A named sound. Its variations differ in their noise and, evenly over the spread, in pitch.
struct SoundGroup {
    std::string Name;
    float Volume = 1;
    int Variations = 1;
    float PitchSpread = 0.08f;
    // Beyond this many at once, the oldest gives way.
    int MaxVoices = 4;
    // Seconds after which it starts over; 0 plays it once.
    float Loop = 0;
    float Reverb = 0;
    std::vector<SoundLayer> Layers;

    static constexpr auto Fields(auto field) {
        using S = SoundGroup;
        return std::tuple{field("Name", &S::Name),
                          field("Volume", &S::Volume),
                          field("Variations", &S::Variations),
                          field("PitchSpread", &S::PitchSpread),
                          field("MaxVoices", &S::MaxVoices),
                          field("Loop", &S::Loop),
                          field("Reverb", &S::Reverb),
                          field("Layers", &S::Layers)};
    }
};

// One player of a tune. A track shorter than the longest repeats.
struct TuneTrack {
    std::string Name;
    float Gain = 1;
    // From -1, left, to 1.
    float Pan = 0;
    std::vector<SoundLayer> Instrument;
    // Lines of notes, as ReadNotes takes them.
    std::vector<std::string> Notes;

    static constexpr auto Fields(auto field) {
        using S = TuneTrack;
        return std::tuple{field("Name", &S::Name), field("Gain", &S::Gain), field("Pan", &S::Pan),
                          field("Instrument", &S::Instrument), field("Notes", &S::Notes)};
    }
};

struct Tune {
    float BeatsPerMinute = 120;
    float BeatsPerBar = 4;
    float Reverb = 0;
    std::vector<TuneTrack> Tracks;

    static constexpr auto Fields(auto field) {
        using S = Tune;
        return std::tuple{field("BeatsPerMinute", &S::BeatsPerMinute), field("BeatsPerBar", &S::BeatsPerBar),
                          field("Reverb", &S::Reverb), field("Tracks", &S::Tracks)};
    }
};

// Music by name: its tune plays round and round without a gap.
struct Playlist {
    std::string Name;
    float Volume = 1;
    ::Tune Tune;

    static constexpr auto Fields(auto field) {
        using S = Playlist;
        return std::tuple{field("Name", &S::Name), field("Volume", &S::Volume), field("Tune", &S::Tune)};
    }
};
