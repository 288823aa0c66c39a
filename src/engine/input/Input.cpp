/*
 * Gathers device events in a queue and turns them into a state that stays fixed between two calls
 * of NextFrame. Post only appends; NextFrame clears what belonged to the last frame, then feeds
 * events to the matching Take until one returns false or the queue is empty. The Input functions
 * read the result from the one shared `devices`. On-screen sticks bypass the queue and keep their
 * value until it is set again.
 */
#include "engine/input/Input.h"

#include "base/Global.h"
#include "engine/Application.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr float StickDeadZone = 0.2f;

// Turns the queue of events into one state a frame. An event that would undo a change of the same
// frame is refused; it waits for the next, and so does everything behind it.
struct Devices {
    std::deque<InputEvent> Queue;

    std::set<InputButton> Held;
    // Buttons that flipped this frame, each at most once.
    std::set<InputButton> Changed;
    glm::vec2 MousePosition{};
    glm::vec2 WheelDelta{};
    std::vector<Touch> Touches;
    // From the device's number for a finger to ours.
    std::map<int64_t, int> FingerIds;
    // Indexed by GamepadStick, so the size must match its number of values.
    std::array<glm::vec2, 2> Sticks{};
    std::array<glm::vec2, 2> OnScreenSticks{};

    void NextFrame() {
        Changed.clear();
        WheelDelta = {};
        // The ids go before the touches, because the test looks up the touch of each id. Each
        // entry in FingerIds has a touch in the list, and the unchecked pointers here and in the
        // focus handler depend on that.
        std::erase_if(FingerIds, [&](const auto& finger) { return FindTouch(finger.second)->IsOver(); });
        std::erase_if(Touches, std::mem_fn(&Touch::IsOver));
        for (Touch& touch : Touches) {
            touch.Phase = TouchPhase::Stationary;
            touch.Delta = {};
        }

        while (!Queue.empty() && std::visit([&](auto event) { return Take(event); }, Queue.front()))
            Queue.pop_front();
    }

    bool Take(ButtonEvent event) {
        // A repeated press, or a release of something not held, changes nothing and is simply used
        // up.
        if (Held.contains(event.Button) == event.IsDown)
            return true;
        // For a press and release in one frame the release is refused here, so the button reads as
        // held now and goes up in the next frame.
        if (!Changed.insert(event.Button).second)
            return false;

        if (event.IsDown)
            Held.insert(event.Button);
        else
            Held.erase(event.Button);
        // The result can be ignored: the mouse touch refuses only after a press or release in this
        // frame, and a second one has already returned above.
        if (event.Button == InputButton(MouseButton::Left))
            ChangeTouch(Touch::MouseFingerId, event.IsDown ? FingerAction::Down : FingerAction::Up,
                        MousePosition);
        return true;
    }

    bool Take(MouseMoveEvent event) {
        // While the touch is in its first frame a move has to wait, which also keeps MousePosition
        // at the point of the press.
        if (!ChangeTouch(Touch::MouseFingerId, FingerAction::Move, event.Position))
            return false;
        MousePosition = event.Position;
        return true;
    }

    bool Take(FingerEvent event) {
        // When a finger lifts and lands again within one frame, the old id is still present, so
        // the landing is refused below. In the next frame that id is gone and a free one is given
        // out.
        if (event.Action == FingerAction::Down)
            FingerIds.try_emplace(event.Finger, FreeFingerId());
        const auto finger = FingerIds.find(event.Finger);
        // A finger whose landing was not seen is ignored, but its event counts as taken so that it
        // does not block the queue.
        return finger == FingerIds.end() || ChangeTouch(finger->second, event.Action, event.Position);
    }

    bool Take(WheelEvent event) {
        WheelDelta += event.Delta;
        return true;
    }

    bool Take(StickEvent event) {
        const float push = glm::length(event.Value);
        // A push of 0.1 becomes zero and 0.5 stays as it is, while (1, 1) is cut back to length 1.
        Sticks[size_t(event.Stick)] = push < StickDeadZone ? glm::vec2() : event.Value / std::max(push, 1.f);
        return true;
    }

    // Releases that happen in another window are never reported, so all is let go here.
    bool Take(FocusEvent event) {
        // The releases are queued, not applied at once, so a button pressed in this same frame
        // still gets its full frame. It also leaves Held and FingerIds unchanged while they are
        // being walked.
        if (!event.HasFocus) {
            for (const InputButton& button : Held)
                Queue.push_back(ButtonEvent{button, false});
            for (const auto& [finger, id] : FingerIds)
                Queue.push_back(FingerEvent{finger, FingerAction::Up, FindTouch(id)->Position});
            Sticks = {};
        }
        Application::SetFocused(event.HasFocus);
        return true;
    }

    bool Take(MinimiseEvent event) {
        Application::SetPaused(event.IsMinimised);
        return true;
    }

    bool Take(QuitEvent) {
        Application::Quit();
        return true;
    }

    // Returns false only when the event must wait for the next frame. An event for an unknown
    // touch is dropped unless it is a landing.
    bool ChangeTouch(int fingerId, FingerAction action, glm::vec2 position) {
        Touch* touch = FindTouch(fingerId);
        if (!touch) {
            if (action == FingerAction::Down)
                Touches.push_back({.FingerId = fingerId, .Position = position});
            return true;
        }
        if (touch->Phase == TouchPhase::Began || touch->IsOver())
            return false;

        if (action == FingerAction::Up)
            touch->Phase = TouchPhase::Ended;
        else if (action == FingerAction::Cancel)
            touch->Phase = TouchPhase::Cancelled;
        else if (position != touch->Position)
            touch->Phase = TouchPhase::Moved;
        // Several moves in a frame add up: from 10 to 14 and back to 13 gives 3. A release counts
        // its last stretch too.
        touch->Delta += position - touch->Position;
        touch->Position = position;
        return true;
    }

    Touch* FindTouch(int fingerId) {
        const auto touch = std::ranges::find(Touches, fingerId, &Touch::FingerId);
        return touch == Touches.end() ? nullptr : &*touch;
    }

    // The lowest number above the mouse's that no listed touch uses, so numbers return once a
    // touch has left the list.
    int FreeFingerId() {
        int id = Touch::MouseFingerId + 1;
        while (FindTouch(id))
            ++id;
        return id;
    }
};

Global<Devices> devices;

} // namespace

void Input::NextFrame() {
    devices->NextFrame();
}

bool Input::IsHeld(InputButton button) {
    return devices->Held.contains(button);
}
bool Input::WentDown(InputButton button) {
    // As a button flips at most once a frame, its present state tells which way it went.
    return devices->Changed.contains(button) && IsHeld(button);
}
bool Input::WentUp(InputButton button) {
    return devices->Changed.contains(button) && !IsHeld(button);
}
glm::vec2 Input::MousePosition() {
    return devices->MousePosition;
}
glm::vec2 Input::WheelDelta() {
    return devices->WheelDelta;
}
// The span looks straight into the list, so it must not be kept past the next NextFrame.
std::span<const Touch> Input::Touches() {
    return devices->Touches;
}

glm::vec2 Input::Stick(GamepadStick stick) {
    const glm::vec2 real = devices->Sticks[size_t(stick)];
    const glm::vec2 onScreen = devices->OnScreenSticks[size_t(stick)];
    return glm::length(onScreen) > glm::length(real) ? onScreen : real;
}

void Input::SetOnScreenStick(GamepadStick stick, glm::vec2 value) {
    devices->OnScreenSticks[size_t(stick)] = value;
}
void Input::Post(const InputEvent& event) {
    devices->Queue.push_back(event);
}
