/*
 * Turns what the bot wants into posted input events. Keys are posted at once, while pointer work
 * runs as routines that spread press, movement and release over several frames and so have to be
 * awaited. Buttons are found by what the pointer would hit at their middle, so one that is covered
 * counts as out of reach.
 */
#include "playtest/bot/Hands.h"

#include "engine/canvas/UiRect.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/pointer/Pointer.h"
#include "engine/input/Input.h"

namespace {

// The sine of 22.5 degrees, half the angle between two of the eight directions.
constexpr float SteeringThreshold = 0.383f;
constexpr int DragSteps = 12;
constexpr double PauseAfterRelease = 0.2;

// Posts only a change, so Steer can be called in each frame without repeating events.
void Hold(InputButton button, bool isDown) {
    if (Input::IsHeld(button) != isDown)
        Input::Post(ButtonEvent{button, isDown});
}

Routine Press(glm::vec2 place) {
    Input::Post(MouseMoveEvent{place});
    Input::Post(ButtonEvent{MouseButton::Left, true});
    // The press gets a frame of its own before any drag or release follows.
    co_await NextFrame();
}

Routine Release() {
    Input::Post(ButtonEvent{MouseButton::Left, false});
    co_await RealSeconds(PauseAfterRelease);
}

// Waits a frame all the same, so that a caller who retries in a loop gives the game time to
// change.
Routine DoNothing() {
    co_await NextFrame();
}

} // namespace

void Hands::Tap(Key key) {
    Input::Post(ButtonEvent{key, true});
    Input::Post(ButtonEvent{key, false});
}

void Hands::Steer(glm::vec3 direction) {
    // Along x, (1, 0, 0.2) becomes about (0.98, 0.20), and only D is held; (1, 0, 1) becomes 0.71
    // each way and holds W and D.
    const glm::vec2 way = Normalized(glm::vec2(direction.x, direction.z));
    Hold(Key::W, way.y > SteeringThreshold);
    Hold(Key::S, way.y < -SteeringThreshold);
    Hold(Key::D, way.x > SteeringThreshold);
    Hold(Key::A, way.x < -SteeringThreshold);
}

// What was posted in this frame does not show as held yet, so everything is released regardless.
void Hands::LetGo() {
    for (const InputButton button : {InputButton(Key::W), {Key::A}, {Key::S}, {Key::D}, {MouseButton::Left}})
        Input::Post(ButtonEvent{button, false});
}

glm::vec2 Hands::PlaceOf(const SceneObject& object) {
    return object.GetComponent<UiRect>()->ScreenArea().Center();
}

bool Hands::CanReach(const SceneObject& object) {
    const SceneObject* hit = Pointer::ObjectAt(PlaceOf(object));
    // A hit on a child, such as a label on the button, counts as well.
    return hit && hit->IsSelfOrChildOf(object);
}

Button* Hands::FindButton(const SceneObject& within) {
    for (Button* button : within.GetComponentsInChildren<Button>()) {
        if (button->IsUsable() && CanReach(button->Object()))
            return button;
    }
    return nullptr;
}

Routine Hands::Click(glm::vec2 place) {
    co_await Press(place);
    co_await Release();
}

// The button is looked up at the call, not when the routine runs, and only its place is passed on.
// So call it right before awaiting it.
Routine Hands::ClickButton(const SceneObject& within, std::string_view name) {
    const SceneObject* named = name.empty() ? &within : within.FindDescendant(name);
    const Button* button = named ? FindButton(*named) : nullptr;
    return button ? Click(PlaceOf(button->Object())) : DoNothing();
}

Routine Hands::Drag(glm::vec2 from, glm::vec2 to) {
    co_await Press(from);
    for (int step = 1; step <= DragSteps; ++step) {
        // Starts at step 1, since the press was already at the start, and ends exactly on the
        // target: over 240 pixels, each frame moves 20.
        Input::Post(MouseMoveEvent{glm::mix(from, to, static_cast<float>(step) / DragSteps)});
        co_await NextFrame();
    }
    co_await Release();
}

Routine Hands::TurnWheel(glm::vec2 place, float notches) {
    // The pointer goes there first, so that the wheel turns over the right thing.
    Input::Post(MouseMoveEvent{place});
    Input::Post(WheelEvent{{0, notches}});
    co_await RealSeconds(PauseAfterRelease);
}
