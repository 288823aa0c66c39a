#include "engine/platform/PlatformComponents.h"

#include "engine/platform/ReachabilityVerifier.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Add<ReachabilityVerifier>("ReachabilityVerifier");
}
