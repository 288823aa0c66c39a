/*
 * Turns mouse gestures into posted input events, each followed by a frame in which the engine
 * handles them. The longer gestures are built from Press, MoveTo and Release.
 */
#include "support/engine/TestMouse.h"

#include "engine/canvas/UiRect.h"
#include "engine/input/Input.h"

ScreenPlace::ScreenPlace(const SceneObject& object)
    : Point(Ref<UiRect>(object.GetComponent<UiRect>())->ScreenArea().Center()) {}

ScreenPlace::ScreenPlace(const Component& component) : ScreenPlace(component.Object()) {}

void TestMouse::MoveTo(ScreenPlace place) const {
    Input::Post(MouseMoveEvent{place.Point});
    _runFrame();
}

void TestMouse::Press(ScreenPlace place) const {
    // The move goes first, so that the press lands at the new place within the same frame.
    Input::Post(MouseMoveEvent{place.Point});
    Input::Post(ButtonEvent{MouseButton::Left, true});
    _runFrame();
}

void TestMouse::Release() const {
    Input::Post(ButtonEvent{MouseButton::Left, false});
    _runFrame();
}

void TestMouse::Click(ScreenPlace place) const {
    Press(place);
    Release();
}

void TestMouse::PickUp(ScreenPlace from, ScreenPlace to) const {
    Press(from);
    // One frame for each step: a drag from x = 0 to x = 100 passes 25, 50 and 75 and ends on 100,
    // with the button still down.
    for (const float share : {0.25f, 0.5f, 0.75f, 1.f})
        MoveTo(glm::mix(from.Point, to.Point, share));
}

void TestMouse::Drag(ScreenPlace from, ScreenPlace to) const {
    PickUp(from, to);
    Release();
}

void TestMouse::TurnWheel(ScreenPlace place, float notches) const {
    Input::Post(MouseMoveEvent{place.Point});
    Input::Post(WheelEvent{{0, notches}});
    _runFrame();
}
