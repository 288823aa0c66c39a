#include "world/WorldComponents.h"

void RegisterWorldComponents(ComponentRegistry& registry) {
    RegisterAIComponents(registry);
    RegisterNightComponents(registry);
    RegisterLocationComponents(registry);
    RegisterBuildingsComponents(registry);
    RegisterBreakablesComponents(registry);
}
