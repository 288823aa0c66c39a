#pragma once

#include <string_view>
#include <variant>

// Keys go by their place on the keyboard, so W, A, S and D form a cross in every layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Enter, Space, Tab, Up, Down, Left, Right,
};
// clang-format on

enum class MouseButton { Left, Middle, Right };

enum class GamepadButton { South, East, West, North, DpadUp, DpadDown, DpadLeft, DpadRight, Start, Select };

enum class GamepadStick { Left, Right };

// Anything that is either held or not.
using InputButton = std::variant<Key, MouseButton, GamepadButton>;

// The controls that content names by path: "<Keyboard>/w", "<Gamepad>/dpad/up", "<Gamepad>/leftStick".
// Both throw std::invalid_argument for a path that names no control of their kind.
InputButton ParseButtonPath(std::string_view path);
GamepadStick ParseStickPath(std::string_view path);
