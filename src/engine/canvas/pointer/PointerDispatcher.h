#pragma once

#include "engine/canvas/pointer/PointerHandlers.h"

#include <map>

struct Touch;

// Turns each frame's touches and wheel notches into pointer events. Every finger is followed on its own.
class PointerDispatcher {
public:
    void Dispatch();

private:
    // Who is to hear of the rest of a press.
    struct Press {
        PointerEvent Event;
        Ref<SceneObject> Held;
        Ref<SceneObject> Clicked;
        Ref<SceneObject> Dragged;
        bool IsDragging = false;
    };

    static Press Begin(const Touch& touch);
    static void Move(Press& press, glm::vec2 position);
    static void End(const Press& press, bool mayClick);

    std::map<int, Press> _presses; // by finger
};
