#pragma once

#include <memory>

struct Samples;

// Where sound goes. The engine is handed one, or none for silence.
class SoundDevice {
public:
    // Samples as the device keeps them. They must not outlive it.
    class Clip {
    public:
        virtual ~Clip() = default;
    };

    // A clip that is sounding, until it ends or this is destroyed. It must not outlive its clip.
    class Channel {
    public:
        virtual ~Channel() = default;
        // `pan` runs from -1, left, to 1, and leaves stereo clips alone.
        virtual void Mix(float gain, float pan) = 0;
    };

    // The system's speakers; null when it has none.
    static std::shared_ptr<SoundDevice> OpenDefault();

    virtual ~SoundDevice() = default;

    virtual std::unique_ptr<Clip> Load(const Samples& samples) = 0;
    virtual std::unique_ptr<Channel> Play(const Clip& clip, bool loops, float gain, float pan) = 0;
};
