#pragma once

#include "engine/EngineSystem.h"

#include <memory>

class SoundDevice;

// Brings the mixer up to date once everything has moved.
class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::shared_ptr<SoundDevice> device);

    void EndFrame() override;
};
