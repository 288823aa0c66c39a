/*
 * Enters the three location components in the registry, each under its class name as a string,
 * with no creation priority given.
 */
#include "engine/scene/ComponentRegistry.h"
#include "world/WorldComponents.h"
#include "world/location/GuidContainer.h"
#include "world/location/ObjectGroup.h"
#include "world/location/ObjectsRandomSpawner.h"

void RegisterLocationComponents(ComponentRegistry& registry) {
    registry.Add<GuidContainer>("GuidContainer");
    registry.Add<ObjectGroup>("ObjectGroup");
    registry.Add<ObjectsRandomSpawner>("ObjectsRandomSpawner");
}
