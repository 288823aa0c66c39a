/*
 * Registers the damage components under their names, with TeamsList alone given the creation
 * priority of a manager.
 */
#include "engine/scene/ComponentRegistry.h"
#include "units/UnitsComponents.h"
#include "units/damage/DamageAreaController.h"
#include "units/damage/Team.h"
#include "units/damage/TeamsList.h"

void RegisterDamageComponents(ComponentRegistry& registry) {
    registry.Add<DamageAreaController>("DamageAreaController");
    registry.Add<Team>("Team");
    registry.Add<TeamsList>("TeamsList", CreationPriority::Manager);
}
