#pragma once

#include "engine/input/InputEvent.h"

#include <glm/glm.hpp>

#include <span>

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger on the screen, or the held left mouse button. It is Began for one whole frame, at the
// place where it landed, and is listed for the last time in the frame in which it ends.
struct Touch {
    static constexpr int MouseFingerId = 0;

    int FingerId = MouseFingerId;
    TouchPhase Phase = TouchPhase::Began;
    glm::vec2 Position{};
    // How far it has moved since the last frame.
    glm::vec2 Delta{};

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }
};

// The devices as they stood at the start of this frame. Positions are pixels from the bottom-left
// corner of the window, and all gamepads act as one. No press is too short to be seen: its release
// waits for the next frame.
namespace Input {

bool IsHeld(InputButton button);
bool WentDown(InputButton button);
bool WentUp(InputButton button);

glm::vec2 MousePosition();
glm::vec2 WheelDelta();

// In the order in which they began.
std::span<const Touch> Touches();

// The real stick or the on-screen one that stands in for it, whichever is pushed further.
glm::vec2 Stick(GamepadStick stick);
void SetOnScreenStick(GamepadStick stick, glm::vec2 value);

// Queues an event for the next frame. The window's own events come in the same way, so a test or
// the bot cannot be told from a player.
void Post(const InputEvent& event);

// For the frame loop: takes in what has been posted.
void NextFrame();

} // namespace Input
