/*
 * Drives the gamepad stick that the path names, parsing the path on each call.
 */
#include "engine/input/OnScreenControl.h"

#include "engine/input/Input.h"

void OnScreenControl::SendValueToControl(glm::vec2 value) const {
    Input::SetOnScreenStick(ParseStickPath(_controlPath), value);
}
