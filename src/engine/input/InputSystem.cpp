/*
 * Posts what the window reports before calling Input::NextFrame, and builds the event reader only
 * once SDL's video runs.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"
#include "engine/input/InputAction.h"

void InputSystem::PollInput() {
    if (!_windowEvents && WindowEvents::HasWindow())
        _windowEvents.emplace();
    if (_windowEvents)
        _windowEvents->Poll();
    Input::NextFrame();
}

void InputSystem::DispatchInput() {
    InputAction::UpdateAll();
}
