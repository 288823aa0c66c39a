/*
 * Supplies the icons for these actions from the design container, and passes a press on the
 * refining action to its refinery.
 */
#include "units/hero/Interactions.h"

#include "app/resources/DesignContainer.h"
#include "units/items/Refinery.h"

#include <stdexcept>

void UserUnitController::Refining::Execute() {
    // The target is null until Setup provides one, and a press then does nothing. Whether a batch
    // is really ordered is left to the refinery.
    if (_target)
        _target->TryOrderProduction();
}

SpriteRef UserUnitController::Refining::IconSprite() const {
    return _design->UserActions().Interact;
}

void UserUnitController::Confirmation::Execute() {
    throw std::logic_error("Confirmation is not implemented");
}

SpriteRef UserUnitController::Confirmation::IconSprite() const {
    return _design->UserActions().Confirm;
}

void UserUnitController::Increment::Execute() {
    throw std::logic_error("Increment is not implemented");
}

SpriteRef UserUnitController::Increment::IconSprite() const {
    return _design->UserActions().Increase;
}

void UserUnitController::Decrement::Execute() {
    throw std::logic_error("Decrement is not implemented");
}

SpriteRef UserUnitController::Decrement::IconSprite() const {
    return _design->UserActions().Decrease;
}
