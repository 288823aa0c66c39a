/*
 * Adds Analytics to the caller's registry itself, then hands the same registry to each
 * sub-folder's function in turn.
 */
#include "world/WorldComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "world/Analytics.h"

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Add<Analytics>("Analytics");
    RegisterAIComponents(registry);
    RegisterNightComponents(registry);
    RegisterLocationComponents(registry);
    RegisterBuildingsComponents(registry);
    RegisterBreakablesComponents(registry);
}
