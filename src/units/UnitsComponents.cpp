/*
 * Hands one registry to the registering function of each group in turn, so a new group needs its
 * call here.
 */
#include "units/UnitsComponents.h"

void RegisterUnitsComponents(ComponentRegistry& registry) {
    RegisterUnitCoreComponents(registry);
    RegisterDamageComponents(registry);
    RegisterUnitModelComponents(registry);
    RegisterUnitEffectsComponents(registry);
    RegisterHeroComponents(registry);
    RegisterUserInputComponents(registry);
    RegisterItemsComponents(registry);
}
