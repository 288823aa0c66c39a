#pragma once

class ComponentRegistry;

// Adds the components and animator behaviours of this folder, by calling the functions below.
void RegisterUnitsComponents(ComponentRegistry& registry);

void RegisterUnitCoreComponents(ComponentRegistry& registry);
void RegisterDamageComponents(ComponentRegistry& registry);
void RegisterUnitModelComponents(ComponentRegistry& registry);
void RegisterUnitEffectsComponents(ComponentRegistry& registry);
void RegisterHeroComponents(ComponentRegistry& registry);
void RegisterUserInputComponents(ComponentRegistry& registry);
void RegisterItemsComponents(ComponentRegistry& registry);
