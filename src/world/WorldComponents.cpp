#include "world/WorldComponents.h"

void RegisterWorldComponents(ComponentRegistry& registry) {
    RegisterLocationComponents(registry);
    RegisterBuildingsComponents(registry);
    RegisterBreakablesComponents(registry);
}
