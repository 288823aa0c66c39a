/*
 * Turns a layer's recipe into one channel of samples, and adds reverb to a finished channel.
 * RenderLayer oscillates, filters and shapes a signal in place, and scales it last, since the
 * steps before change its peak. AddReverb feeds the dry signal to six echo lines side by side,
 * then smears their sum through three diffusers in turn. Oscillators, filters and delay lines are
 * made afresh for each use, so a result depends on the arguments alone.
 */
#include "engine/audio/Signal.h"

#include "engine/audio/Recipe.h"
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Rate = Samples::Rate;
constexpr float HighestFrequency = 0.45f * Rate;
// Pitches and cut-offs are worked out anew after this many frames.
constexpr size_t ControlBlock = 16;

// Glides by equal musical steps, not by equal hertz.
float Glide(const std::vector<float>& values, float progress) {
    if (values.size() < 2)
        return values.empty() ? 0 : values[0];
    // For {100, 400} at progress 0.5 the place is 0.5, and 100 * 4^0.5 gives 200. The values of a
    // glide must be above zero, as their ratio is raised to a fraction.
    const float place = progress * float(values.size() - 1);
    // Capped so that index + 1 is still in the list when progress reaches 1.
    const size_t index = std::min(size_t(place), values.size() - 2);
    return values[index] * std::pow(values[index + 1] / values[index], place - float(index));
}

// Rises from 0 to 1 with a level slope at both ends, so that it starts and stops without a click.
// A length of 0 counts as a ramp already climbed.
float SmoothRamp(float time, float length) {
    const float t = length > 0 ? std::clamp(time / length, 0.f, 1.f) : 1;
    return t * t * (3 - 2 * t);
}

class Oscillator {
public:
    // The multiplier throws neighbouring seeds far apart, since callers number their layers 1, 2,
    // 3.
    Oscillator(Waveform wave, uint32_t seed) : _wave(wave), _random(seed * 2654435761u + 1) {}

    // The step is in cycles a frame. Its lower bound keeps Saw from dividing by zero; its upper
    // one, 0.45, keeps the two rounded edges there from overlapping.
    void SetFrequency(float hertz) { _step = std::clamp(hertz, 0.1f, HighestFrequency) / Rate; }

    float Next() {
        // The count is never wrapped, because Partials multiplies it: 3.002 times a wrapped phase
        // would jump at every cycle.
        _cycles += _step;
        const float phase = float(_cycles - std::floor(_cycles));
        switch (_wave) {
        case Waveform::Sine:
            return std::sin(2 * Pi * phase);
        case Waveform::Triangle:
            return 1 - 4 * std::abs(phase - 0.5f);
        case Waveform::Saw:
            return Saw(phase);
        case Waveform::Square:
            // Two saws half a cycle apart cancel their slopes, leaving -1 for the first half and 1
            // for the second, with the edges already rounded.
            return Saw(phase) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f);
        case Waveform::Pluck:
            return Partials(StringPartials);
        case Waveform::Bell:
            return Partials(BellPartials);
        case Waveform::Noise:
            return Noise();
        case Waveform::Crackle:
            return Crackle();
        }
        return 0;
    }

private:
    struct Partial {
        float Ratio;
        float Level;
        // The share of its level that it loses each second, as an exponent.
        float Damping;
    };
    using PartialSet = std::array<Partial, 6>;

    // The higher a partial, the sooner it dies: that is what makes a tone sound struck.
    static constexpr PartialSet StringPartials{{{1, 1, 1},
                                                {2, 0.55f, 3},
                                                {3.002f, 0.35f, 5},
                                                {4.005f, 0.2f, 8},
                                                {5.01f, 0.12f, 13},
                                                {7.02f, 0.08f, 22}}};
    // The first two partials beat against each other: at 500 Hz they lie 2 Hz apart and swell
    // twice a second. With no damping they fade only through the layer's envelope.
    static constexpr PartialSet BellPartials{
        {{1, 1, 0}, {1.004f, 0.3f, 0}, {2, 0.25f, 3}, {2.76f, 0.4f, 6}, {5.4f, 0.2f, 14}, {8.93f, 0.1f, 28}}};

    float Noise() { return float(_random()) / float(std::minstd_rand::max()) * 2 - 1; }

    // The edge is rounded over a frame on either side, or it would fold back as stray tones.
    float Saw(float phase) const {
        // Both terms are zero except within one step of the jump. There they bend the wave to meet
        // at 0: at phase 0 it is -1 + 1.
        const float after = std::max(0.f, 1 - phase / _step);
        const float before = std::max(0.f, 1 - (1 - phase) / _step);
        return 2 * phase - 1 + after * after - before * before;
    }

    float Partials(const PartialSet& partials) {
        float sum = 0;
        for (size_t i = 0; i < partials.size(); ++i) {
            // Partials too faint to hear or too high for the sample rate are left out.
            if (_remaining[i] < 1e-4f || partials[i].Ratio * _step * Rate > HighestFrequency)
                continue;
            const double cycles = _cycles * partials[i].Ratio;
            sum += partials[i].Level * _remaining[i] * std::sin(2 * Pi * float(cycles - std::floor(cycles)));
            // Over a second this multiplies up to about e^-Damping, so a damping of 3 leaves 5%.
            _remaining[i] *= 1 - partials[i].Damping / Rate;
        }
        return sum;
    }

    // Bursts of noise, a few milliseconds each, at random times.
    float Crackle() {
        // The chance of a new burst in a frame equals the step, so a pitch of 100 gives about 100
        // ticks a second. A burst halves in some 99 frames, or 2 ms.
        if (std::abs(Noise()) < _step)
            _burst = 0.3f + 0.7f * std::abs(Noise());
        _burst = _burst > 1e-4f ? _burst * 0.993f : 0;
        return _burst * Noise();
    }

    Waveform _wave;
    std::minstd_rand _random;
    double _cycles = 0;
    float _step = 0;
    float _burst = 0;
    std::array<float, 6> _remaining{1, 1, 1, 1, 1, 1};
};

// A state-variable filter, which stays stable however fast its cut-off moves.
class Filter {
public:
    struct Outputs {
        float Low;
        float Band;
        float High;
    };

    // The clamp keeps the tangent's angle short of a quarter turn, where it would shoot to
    // infinity. More resonance means less damping. Next yields nothing of use before the first
    // call of this.
    void Set(float hertz, float resonance) {
        _gain = std::tan(Pi * std::clamp(hertz, 10.f, HighestFrequency) / Rate);
        _damping = 1 / std::max(resonance, 0.1f);
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    // The high output is solved first, with the feedback of this same frame worked into _scale;
    // band and low then follow from it by integration.
    Outputs Next(float input) {
        // The offset keeps a silent filter clear of denormal numbers, which are very slow.
        const float high = (input + 1e-15f - (_damping + _gain) * _band - _low) * _scale;
        const float band = _gain * high + _band;
        const float low = _gain * band + _low;
        // What is kept is the integrators' state, not the last output: twice the output less the
        // old state.
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band, high};
    }

private:
    float _gain = 0;
    float _damping = 0;
    float _scale = 0;
    float _band = 0;
    float _low = 0;
};

// Vibrato and tremolo both read this wave, so they move in step.
float Wobble(const SoundLayer& layer, size_t frame) {
    return std::sin(2 * Pi * layer.WobbleRate * float(frame) / Rate);
}

float Progress(const Signal& signal, size_t frame) {
    return float(frame) / float(signal.size());
}

void Oscillate(Signal& signal, const SoundLayer& layer, const LayerPerformance& performance) {
    Oscillator oscillator(layer.Wave, performance.Seed);
    for (size_t frame = 0; frame < signal.size(); ++frame) {
        // Frame 0 passes this test, so the oscillator has a frequency before its first Next. For a
        // note of 440 Hz, a Pitch of 2 gives 880.
        if (frame % ControlBlock == 0)
            oscillator.SetFrequency(Glide(layer.Pitch, Progress(signal, frame)) * performance.PitchFactor *
                                    (1 + layer.Vibrato * Wobble(layer, frame)));
        const float value = oscillator.Next();
        signal[frame] = layer.Drive > 0 ? std::tanh(value * (1 + layer.Drive)) : value;
    }
}

// `output` picks which of the filter's three results replaces the signal.
void ApplyFilter(Signal& signal, float Filter::Outputs::*output, const std::vector<float>& cutoff,
                 float cutoffFactor, float resonance) {
    if (cutoff.empty())
        return;
    Filter filter;
    for (size_t frame = 0; frame < signal.size(); ++frame) {
        if (frame % ControlBlock == 0)
            filter.Set(Glide(cutoff, Progress(signal, frame)) * cutoffFactor, resonance);
        signal[frame] = filter.Next(signal[frame]).*output;
    }
}

void ApplyEnvelope(Signal& signal, const SoundLayer& layer) {
    // Spread over all frames: a Decay of 20 ends near a tenth of the level. It is a double because
    // a factor so close to 1 would drift once rounded to a float.
    const double decayPerFrame = std::pow(10.0, -layer.Decay / 20.0 / double(signal.size()));
    double level = 1;
    for (size_t frame = 0; frame < signal.size(); ++frame) {
        const float attack = SmoothRamp(float(frame) / Rate, layer.Attack);
        // Counted back from the last frame, which therefore falls to exactly 0 for any release
        // above 0.
        const float release = SmoothRamp(float(signal.size() - 1 - frame) / Rate, layer.Release);
        // The volume only dips: a Tremolo of 0.4 moves it between 0.6 and 1.
        const float tremolo = layer.Tremolo > 0 ? 1 - layer.Tremolo * (1 - Wobble(layer, frame)) / 2 : 1;
        signal[frame] *= attack * release * tremolo * float(level);
        level *= decayPerFrame;
    }
}

// A wall that throws the sound back again and again, duller each time.
void AddEchoes(const Signal& dry, Signal& wet, size_t delay) {
    // Chosen so that every line, long or short, fades to a thousandth in ReverbSeconds. A delay of
    // 1201 frames gives about 0.85 a trip.
    const float feedback = std::pow(1e-3f, float(delay) / Rate / ReverbSeconds);
    Signal line(delay);
    float dull = 0;
    for (size_t frame = 0; frame < dry.size(); ++frame) {
        // Until it is overwritten below, the slot holds what was stored `delay` frames ago.
        float& slot = line[frame % delay];
        wet[frame] += slot;
        // A running average that lags behind fast changes, so each trip loses more treble.
        dull += (slot - dull) * 0.55f;
        slot = dry[frame] + dull * feedback + 1e-15f;
    }
}

// Smears the echoes into a wash without colouring them.
void Diffuse(Signal& signal, size_t delay) {
    constexpr float Feedback = 0.6f;
    Signal line(delay);
    for (size_t frame = 0; frame < signal.size(); ++frame) {
        float& slot = line[frame % delay];
        // The same factor feeds back here and is subtracted below, which lets all frequencies
        // through at equal strength. A lone 1 comes out as -0.6, then 0.64, then 0.384, `delay`
        // frames apart.
        const float stored = signal[frame] + slot * Feedback;
        signal[frame] = slot - stored * Feedback;
        slot = stored;
    }
}

} // namespace

// Rounds to the nearest frame and takes negative times as 0. Starts and lengths both go through
// here, so they agree.
size_t FramesIn(double seconds) {
    return size_t(std::lround(std::max(0.0, seconds) * Samples::Rate));
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float value : signal)
        peak = std::max(peak, std::abs(value));
    return peak;
}

Signal RenderLayer(const SoundLayer& layer, const LayerPerformance& performance) {
    Signal signal(FramesIn(performance.Seconds));
    // The envelope divides by the length, so an empty signal must leave here.
    if (signal.empty())
        return signal;

    Oscillate(signal, layer, performance);
    ApplyFilter(signal, &Filter::Outputs::Band, layer.BandPass, performance.CutoffFactor, layer.Resonance);
    ApplyFilter(signal, &Filter::Outputs::Low, layer.LowPass, performance.CutoffFactor, layer.Resonance);
    ApplyFilter(signal, &Filter::Outputs::High, layer.HighPass, performance.CutoffFactor, layer.Resonance);
    ApplyEnvelope(signal, layer);

    // The floor spares a silent layer a division by zero. A peak of 0.4 with a gain of 0.8 scales
    // by 2.
    const float scale = layer.Gain / std::max(Peak(signal), 1e-6f);
    for (float& value : signal)
        value *= scale;
    return signal;
}

void AddReverb(Signal& signal, float amount, int room) {
    // Lengthened first, so that the echo lines run on over the added silence and the tail has
    // somewhere to go. This happens even when the amount is 0.
    signal.resize(signal.size() + FramesIn(ReverbSeconds));
    Signal wet(signal.size());
    // Primes, so that no two walls keep time with each other.
    for (const int delay : {1201, 1367, 1523, 1693, 1871, 2053})
        AddEchoes(signal, wet, size_t(delay + 38 * room));
    for (const int delay : {163, 383, 587})
        Diffuse(wet, size_t(delay + 14 * room));

    for (size_t frame = 0; frame < signal.size(); ++frame)
        signal[frame] += wet[frame] * amount * 0.25f;
}
