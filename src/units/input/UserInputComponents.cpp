/*
 * Adds three touch input components to the registry, each under a string equal to its class name
 * and without a creation priority.
 */
#include "engine/canvas/UiRect.h"
#include "engine/scene/ComponentRegistry.h"
#include "units/UnitsComponents.h"
#include "units/input/JoystickPointerAnimations.h"
#include "units/input/MoveJoystickPositioner.h"
#include "units/input/TouchInputManager.h"

void RegisterUserInputComponents(ComponentRegistry& registry) {
    registry.Add<JoystickPointerAnimations>("JoystickPointerAnimations");
    registry.Add<MoveJoystickPositioner>("MoveJoystickPositioner");
    registry.Add<TouchInputManager>("TouchInputManager");
}
