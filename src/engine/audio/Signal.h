#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SoundLayer;

// One channel of sound in the making, at Samples::Rate.
using Signal = std::vector<float>;

size_t FramesIn(double seconds);
float Peak(const Signal& signal);

struct LayerPerformance {
    float Seconds = 0;
    float PitchFactor = 1;
    float CutoffFactor = 1;
    uint32_t Seed = 0;
};

// One layer from silence to silence, peaking at its gain.
Signal RenderLayer(const SoundLayer& layer, const LayerPerformance& performance);

// How long AddReverb rings on.
constexpr float ReverbSeconds = 1.2f;
// Lengthens the signal by ReverbSeconds. Rooms of different numbers sound apart, which makes stereo wide.
void AddReverb(Signal& signal, float amount, int room = 0);
