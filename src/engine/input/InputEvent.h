#pragma once

#include "engine/input/Controls.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <variant>

// What the devices and the window report. Positions are pixels from the bottom-left corner.

struct ButtonEvent {
    InputButton Button;
    bool IsDown = false;
};

struct MouseMoveEvent {
    glm::vec2 Position{};
};

struct WheelEvent {
    // Notches; y is positive away from the player.
    glm::vec2 Delta{};
};

enum class FingerAction { Down, Move, Up, Cancel };

struct FingerEvent {
    // Any number that tells this finger from the others on the screen.
    int64_t Finger = 0;
    FingerAction Action = FingerAction::Down;
    glm::vec2 Position{};
};

struct StickEvent {
    GamepadStick Stick = GamepadStick::Left;
    // From -1 to 1 on each axis, y up, dead zone included.
    glm::vec2 Value{};
};

struct FocusEvent {
    bool HasFocus = false;
};

struct MinimiseEvent {
    bool IsMinimised = false;
};

struct QuitEvent {};

using InputEvent = std::variant<ButtonEvent, MouseMoveEvent, WheelEvent, FingerEvent, StickEvent, FocusEvent,
                                MinimiseEvent, QuitEvent>;
