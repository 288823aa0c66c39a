/*
 * Plays samples through OpenAL. OpenDefault opens the device and a context and hands both to a
 * Speakers, which owns them from then on. Load copies samples into a buffer, and Play starts a
 * source that reads from it. They must go in the reverse order: sources, then their buffers, then
 * the speakers, since OpenAL won't delete a buffer that a source still uses.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/audio/Synthesiser.h"
#include "engine/platform/MutedStandardError.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

namespace {

class Buffer final : public SoundDevice::Clip {
public:
    explicit Buffer(const Samples& samples) {
        alGenBuffers(1, &_name);
        // OpenAL takes the size in bytes, not in samples, and copies the data, so the samples may
        // go afterwards.
        alBufferData(_name, samples.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.Values.data(), ALsizei(samples.Values.size() * sizeof(int16_t)), Samples::Rate);
    }
    ~Buffer() override { alDeleteBuffers(1, &_name); }

    ALuint Name() const { return _name; }

private:
    ALuint _name = 0;
};

class Source final : public SoundDevice::Channel {
public:
    Source(const Buffer& buffer, bool loops, float gain, float pan) {
        alGenSources(1, &_name);
        alSourcei(_name, AL_BUFFER, ALint(buffer.Name()));
        alSourcei(_name, AL_LOOPING, loops);
        // Set before playing, so that the first moment already has its right volume and place.
        Mix(gain, pan);
        alSourcePlay(_name);
    }
    ~Source() override { alDeleteSources(1, &_name); }

    // The library's listener never moves: a source lies on the half circle in front of it.
    void Mix(float gain, float pan) override {
        alSourcef(_name, AL_GAIN, gain);
        // Keeps the source at distance 1: a pan of 0.6 lies at (0.6, 0, -0.8). A pan outside -1 to
        // 1 would make the root not a number.
        alSource3f(_name, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    }

private:
    ALuint _name = 0;
};

class Speakers final : public SoundDevice {
public:
    Speakers(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
        // Distance changes no volume, so AL_GAIN alone sets how loud a source is.
        alDistanceModel(AL_NONE);
    }

    ~Speakers() override {
        // A context must not be current when destroyed, and a device closes only once its contexts
        // are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    std::unique_ptr<Clip> Load(const Samples& samples) override { return std::make_unique<Buffer>(samples); }

    std::unique_ptr<Channel> Play(const Clip& clip, bool loops, float gain, float pan) override {
        // The cast holds only for clips that came from Load of this class.
        return std::make_unique<Source>(static_cast<const Buffer&>(clip), loops, gain, pan);
    }

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

} // namespace

std::shared_ptr<SoundDevice> SoundDevice::OpenDefault() {
    const MutedStandardError muted;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;

    // The limiter keeps a crowded fight from clipping.
    constexpr ALCint Attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    if (ALCcontext* context = alcCreateContext(device, Attributes))
        return std::make_shared<Speakers>(device, context);
    // No Speakers has taken the device over, so it is closed here.
    alcCloseDevice(device);
    return nullptr;
}
