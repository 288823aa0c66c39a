#pragma once

#include "base/Ref.h"

#include <glm/glm.hpp>

class SceneObject;

// Positions are screen pixels.
struct PointerEvent {
    int FingerId = 0;
    glm::vec2 Position{0};
    glm::vec2 PressPosition{0};
    Ref<SceneObject> Pressed; // the topmost object under the press
};

// An event starts at the topmost object under the pointer and rises through its parents to the first object
// with an enabled handler of its kind. All such handlers of that object get it.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    // Comes wherever the pointer is let go, or as soon as another object starts to be dragged by it.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    // A press and a release on the same object, with no drag between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

class IDragHandler {
public:
    // The pointer has moved Pointer::DragThreshold from where it was pressed.
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDragMove(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    // y is positive away from the player.
    virtual void OnWheel(glm::vec2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};
