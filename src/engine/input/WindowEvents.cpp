/*
 * Turns SDL's events into the engine's own and posts them to Input. Poll drains SDL's queue,
 * Translate chooses by the type of event, and the helpers map codes and positions; whatever has no
 * counterpart here is dropped. The gamepad subsystem starts and stops with the WindowEvents
 * object, which also remembers the sticks' positions between events.
 */
#include "engine/input/WindowEvents.h"

#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <optional>

namespace {

// clang-format off
std::optional<InputButton> KeyOf(SDL_Scancode code) {
    // Needs the letters in Key to run from A to Z without gaps, as SDL's scancodes do:
    // SDL_SCANCODE_C lies 2 after A, and so gives the key 2 after Key::A. The digits 1 to 9 work
    // the same way.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return Key(int(Key::A) + code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Key(int(Key::Digit1) + code - SDL_SCANCODE_1);
    switch (code) {
    // SDL places 0 after 9, outside the range handled above.
    case SDL_SCANCODE_0:       return Key::Digit0;
    // Android's back button acts as Escape.
    case SDL_SCANCODE_AC_BACK:
    case SDL_SCANCODE_ESCAPE:  return Key::Escape;
    case SDL_SCANCODE_RETURN:  return Key::Enter;
    case SDL_SCANCODE_SPACE:   return Key::Space;
    case SDL_SCANCODE_TAB:     return Key::Tab;
    case SDL_SCANCODE_UP:      return Key::Up;
    case SDL_SCANCODE_DOWN:    return Key::Down;
    case SDL_SCANCODE_LEFT:    return Key::Left;
    case SDL_SCANCODE_RIGHT:   return Key::Right;
    default:                   return std::nullopt;
    }
}

std::optional<InputButton> MouseButtonOf(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT:   return MouseButton::Left;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_RIGHT:  return MouseButton::Right;
    default:                return std::nullopt;
    }
}

std::optional<InputButton> GamepadButtonOf(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:          return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:          return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:          return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:          return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:    return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:  return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:  return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_START:      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK:       return GamepadButton::Select;
    default:                               return std::nullopt;
    }
}
// clang-format on

void PostButton(std::optional<InputButton> button, int state) {
    // Codes without a counterpart arrive as nullopt and end here, so the callers need not check.
    if (button)
        Input::Post(ButtonEvent{*button, state == SDL_PRESSED});
}

// The window counts from its top-left corner, and in units that need not be pixels.
glm::vec2 ToScreen(glm::vec2 fraction) {
    // Takes a fraction of the window, measured from the top left. On a screen of 800 by 600
    // pixels, (0.25, 0.25) becomes (200, 450).
    return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(Screen::Size());
}

void PostMousePosition(uint32_t windowId, int x, int y) {
    // The screen's size stands in when the window of that id is gone, so the division below still
    // has a size to work with.
    glm::ivec2 size = Screen::Size();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
        SDL_GetWindowSize(window, &size.x, &size.y);
    // Dividing by the window's size cancels its units. In a window of 800 by 600 units drawn with
    // 1600 by 1200 pixels, (400, 150) is the fraction (0.5, 0.25) and ends as (800, 900).
    Input::Post(MouseMoveEvent{ToScreen(glm::vec2(x, y) / glm::vec2(size))});
}

// SDL already gives finger positions as fractions of the window, so no window size is needed. The
// comparison admits a touch screen, which is 0, and a device of unknown type, which is -1.
void PostFinger(const SDL_TouchFingerEvent& finger, FingerAction action) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) <= SDL_TOUCH_DEVICE_DIRECT)
        Input::Post(FingerEvent{finger.fingerId, action, ToScreen({finger.x, finger.y})});
}

void PostWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST)
        Input::Post(FocusEvent{change == SDL_WINDOWEVENT_FOCUS_GAINED});
    else if (change == SDL_WINDOWEVENT_MINIMIZED)
        Input::Post(MinimiseEvent{true});
    else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED)
        Input::Post(MinimiseEvent{false});
}

} // namespace

bool WindowEvents::HasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

WindowEvents::WindowEvents() {
    // A finger is a touch of its own; it must not press the mouse button as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A failure costs only the gamepads; the other events still arrive. SDL announces gamepads
    // that are already plugged in as added devices, so they need no search here.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Gamepads are not available: {}", SDL_GetError());
}

WindowEvents::~WindowEvents() {
    // Skips the call if the subsystem never started or SDL has been shut down as a whole before
    // this object ends.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowEvents::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Translate(event);
}

void WindowEvents::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return PostButton(KeyOf(event.key.keysym.scancode), event.key.state);
    case SDL_MOUSEMOTION:
        return PostMousePosition(event.motion.windowID, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position goes first, so that the press is met with the pointer where it happened,
        // even if no motion was reported before it.
        PostMousePosition(event.button.windowID, event.button.x, event.button.y);
        return PostButton(MouseButtonOf(event.button.button), event.button.state);
    case SDL_MOUSEWHEEL:
        // The precise values keep the fractions of a notch that smooth wheels report.
        return Input::Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
        return PostFinger(event.tfinger, FingerAction::Down);
    case SDL_FINGERMOTION:
        return PostFinger(event.tfinger, FingerAction::Move);
    case SDL_FINGERUP:
        return PostFinger(event.tfinger, FingerAction::Up);
    case SDL_WINDOWEVENT:
        return PostWindowChange(event.window.event);
    case SDL_QUIT:
        return Input::Post(QuitEvent{});
    default:
        return TranslateGamepad(event);
    }
}

void WindowEvents::TranslateGamepad(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Only an opened gamepad sends button and axis events. Here "which" is a device index, but
        // on removal it is an instance id, hence the lookup there.
        SDL_GameControllerOpen(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        PostButton(GamepadButtonOf(event.cbutton.button), event.cbutton.state);
    } else if (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.axis <= SDL_CONTROLLER_AXIS_RIGHTY) {
        // SDL numbers the axes left x, left y, right x, right y from 0 to 3, so axis 3 is the
        // vertical one of stick 1. The triggers come after these and are kept out by the
        // condition. The cast below needs GamepadStick to count left as 0 and right as 1.
        const size_t stick = event.caxis.axis / 2;
        const bool isVertical = event.caxis.axis % 2 == 1;
        const float push = float(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
        // SDL's y grows downwards, so a raw 32767 on a vertical axis becomes -1. The stick's other
        // axis keeps its last value. All gamepads write to the same two sticks.
        _sticks[stick][isVertical] = isVertical ? -push : push;
        Input::Post(StickEvent{GamepadStick(stick), _sticks[stick]});
    }
}
