/*
 * Passes the overlay's button presses on to the hero's controller, one method for each command.
 * The controller is injected on creation and used unchecked, so a press needs it to be there.
 */
#include "screens/controls/UserControllsOverlay.h"

#include "core/di/ContainerHolder.h"
#include "units/hero/UserUnitController.h"

void UserControllsOverlay::OnCreate() {
    BuildUp(this);
}

void UserControllsOverlay::OpenInventory() const {
    _controller->OnCallInventory();
}

void UserControllsOverlay::CallMain() const {
    _controller->OnCallMain();
}

void UserControllsOverlay::CallSecondaryA() const {
    _controller->OnCallSecondaryA();
}

void UserControllsOverlay::CallSecondaryB() const {
    _controller->OnCallSecondaryB();
}

void UserControllsOverlay::CallSecondaryC() const {
    _controller->OnCallSecondaryC();
}
