#pragma once

#include "engine/EngineSystem.h"
#include "engine/input/WindowEvents.h"

#include <optional>

// Reads the devices at the start of a frame, and raises the input actions before its OnFrame.
class InputSystem final : public EngineSystem {
public:
    void PollInput() override;
    void DispatchInput() override;

private:
    std::optional<WindowEvents> _windowEvents;
};
