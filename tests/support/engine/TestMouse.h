#pragma once

#include <glm/glm.hpp>

#include <functional>

class Component;
class SceneObject;

// A point of the screen, or the middle of an object's rectangle.
struct ScreenPlace {
    ScreenPlace(glm::vec2 point) : Point(point) {}
    ScreenPlace(float x, float y) : Point(x, y) {}
    ScreenPlace(const SceneObject& object);
    ScreenPlace(const Component& component);

    glm::vec2 Point;
};

// The player's mouse. It posts real input events and runs the frames that they take, so whatever covers a
// button gets the click instead.
class TestMouse {
public:
    explicit TestMouse(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

    void MoveTo(ScreenPlace place) const;
    void Press(ScreenPlace place) const;
    void Release() const;
    void Click(ScreenPlace place) const;
    // Presses and moves in a few steps, without letting go.
    void PickUp(ScreenPlace from, ScreenPlace to) const;
    void Drag(ScreenPlace from, ScreenPlace to) const;
    // Positive notches are away from the player.
    void TurnWheel(ScreenPlace place, float notches) const;

private:
    std::function<void()> _runFrame;
};
