/*
 * Registers the hero's components with the scene under their string names; the controller alone is
 * given the Manager creation priority.
 */
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "units/UnitsComponents.h"
#include "units/hero/FocusDisplayer.h"
#include "units/hero/FocusWidget.h"
#include "units/hero/UserUnitController.h"

void RegisterHeroComponents(ComponentRegistry& registry) {
    registry.Add<FocusDisplayer>("FocusDisplayer");
    registry.Add<FocusWidget>("FocusWidget");
    registry.Add<UserUnitController>("UserUnitController", CreationPriority::Manager);
}
