/*
 * Translates the control paths used by content into enum values. Single letters and digits are
 * computed from their character, other buttons are looked up in a table, and the two sticks are
 * compared directly. Matching is exact, case included, and a path without a match throws with its
 * text in the message. No path here leads to a mouse button.
 */
#include "engine/input/Controls.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view Keyboard = "<Keyboard>/";

constexpr std::pair<std::string_view, InputButton> NamedButtons[] = {
    {"<Keyboard>/escape", Key::Escape},
    {"<Keyboard>/enter", Key::Enter},
    {"<Keyboard>/space", Key::Space},
    {"<Keyboard>/tab", Key::Tab},
    {"<Keyboard>/up", Key::Up},
    {"<Keyboard>/down", Key::Down},
    {"<Keyboard>/left", Key::Left},
    {"<Keyboard>/right", Key::Right},
    {"<Gamepad>/buttonSouth", GamepadButton::South},
    {"<Gamepad>/buttonEast", GamepadButton::East},
    {"<Gamepad>/buttonWest", GamepadButton::West},
    {"<Gamepad>/buttonNorth", GamepadButton::North},
    {"<Gamepad>/dpad/up", GamepadButton::DpadUp},
    {"<Gamepad>/dpad/down", GamepadButton::DpadDown},
    {"<Gamepad>/dpad/left", GamepadButton::DpadLeft},
    {"<Gamepad>/dpad/right", GamepadButton::DpadRight},
    {"<Gamepad>/start", GamepadButton::Start},
    {"<Gamepad>/select", GamepadButton::Select},
};

} // namespace

InputButton ParseButtonPath(std::string_view path) {
    // Exactly one character may follow the prefix, so "<Keyboard>/space" passes on to the table.
    if (path.starts_with(Keyboard) && path.size() == Keyboard.size() + 1) {
        const char key = path.back();
        // Relies on A to Z, and below on Digit0 to Digit9, being consecutive in Key: "d" is three
        // after A. A capital letter matches neither range and ends in the exception.
        if (key >= 'a' && key <= 'z')
            return Key(int(Key::A) + key - 'a');
        if (key >= '0' && key <= '9')
            return Key(int(Key::Digit0) + key - '0');
    }
    for (const auto& [name, button] : NamedButtons) {
        if (name == path)
            return button;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a button", path));
}

GamepadStick ParseStickPath(std::string_view path) {
    if (path == "<Gamepad>/leftStick")
        return GamepadStick::Left;
    if (path == "<Gamepad>/rightStick")
        return GamepadStick::Right;
    throw std::invalid_argument(fmt::format("\"{}\" is not a stick", path));
}
