/*
 * Adds the navigation obstacle to the component registry under its name, with engine creation
 * priority.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/navigation/NavigationObstacle.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Add<NavigationObstacle>("NavigationObstacle", CreationPriority::Engine);
}
