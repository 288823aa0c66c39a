#pragma once

#include <glm/glm.hpp>

#include <array>

union SDL_Event;

// Passes what the window and the gamepads report on to Input::Post. Gamepads may come and go at any time.
class WindowEvents {
public:
    static bool HasWindow();

    WindowEvents();
    ~WindowEvents();
    WindowEvents(const WindowEvents&) = delete;
    WindowEvents& operator=(const WindowEvents&) = delete;

    void Poll();

private:
    void Translate(const SDL_Event& event);
    void TranslateGamepad(const SDL_Event& event);

    // Gamepads report one axis at a time.
    std::array<glm::vec2, 2> _sticks{};
};
