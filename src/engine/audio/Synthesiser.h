#pragma once

#include <cstdint>
#include <vector>

struct SoundGroup;
struct Tune;

// Sound ready for a device. Its peak is just short of full scale.
struct Samples {
    static constexpr int Rate = 44100;

    int Channels = 1;
    // Interleaved.
    std::vector<int16_t> Values;
};

// Recipes to samples: the same every time, and on any thread.
namespace Synthesiser {

// In mono. It starts and ends in silence, or, if it loops, ends where it starts.
Samples Render(const SoundGroup& group, int variation);
// In stereo. What rings on at the end is heard at the start, so that it loops without a seam.
Samples Render(const Tune& tune);

// How long a group sounds, found without rendering it.
float Seconds(const SoundGroup& group);

} // namespace Synthesiser
