/*
 * Asks the container for the hero's controller and returns its focus target, or null when there is
 * no controller.
 */
#include "screens/markers/kinds/HeroFocus.h"

#include "core/di/ContainerHolder.h"
#include "units/hero/FocusModule.h"

IFocusable* FindHeroFocus() {
    if (!ContainerHolder::Container().IsRegistred<UserUnitController>())
        return nullptr;
    const Ref<UserUnitController> controller = Resolve<UserUnitController>();
    return controller ? controller->Focus().Target() : nullptr;
}
