#pragma once

#include "engine/EngineSystem.h"

#include <chrono>

// Holds the game to its target frame rate by sleeping. Waking late shortens the next sleep, so the
// average is exact; a slow frame is not made up for.
class FrameCap final : public EngineSystem {
public:
    void EndFrame() override;

private:
    std::chrono::steady_clock::time_point _due;
};
