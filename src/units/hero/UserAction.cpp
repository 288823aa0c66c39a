/*
 * Has the containers injected in the base constructor, before any derived constructor body runs.
 */
#include "units/hero/UserAction.h"

#include "app/resources/AssetsContainer.h"
#include "app/resources/DesignContainer.h"
#include "core/di/ContainerHolder.h"

UserUnitController::UserAction::UserAction(UserUnitController& controller) : _controller(controller) {
    BuildUp(this);
}
