#pragma once

#include "engine/EngineSystem.h"
#include "engine/platform/PlatformOptions.h"

// Moves HTTP transfers on before each frame, and saves changed preferences after it.
class PlatformSystem final : public EngineSystem {
public:
    // Those of the running engine. A test may change them as it goes.
    static PlatformOptions& Options();

    explicit PlatformSystem(PlatformOptions options);

    void PollInput() override;
    void EndFrame() override;
};
