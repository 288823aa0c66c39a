/*
 * Registers four unit component types, each under a string name. The name is given apart from the
 * type, so renaming a class does not change what it is registered as.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "units/UnitsComponents.h"
#include "units/unit/GameUnit.h"
#include "units/unit/SimpleCharacterController.h"
#include "units/unit/UnitGUIKit.h"
#include "units/unit/UnitMovementController.h"

void RegisterUnitCoreComponents(ComponentRegistry& registry) {
    registry.Add<Game::Unit>("Unit");
    registry.Add<SimpleCharacterController>("SimpleCharacterController");
    registry.Add<UnitGUIKit>("UnitGUIKit");
    registry.Add<UnitMovementController>("UnitMovementController");
}
