#include "utils/UtilsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "utils/DisposableHandler.h"
#include "utils/EngineEventsProvider.h"
#include "utils/UpdateProvider.h"
#include "utils/scene/SimpleComponents.h"
#include "utils/scene/TagRegistry.h"
#include "utils/waiting/DnsResolverTest.h"

void RegisterUtilsComponents(ComponentRegistry& registry) {
    registry.Add<DeactivateSceneObjectOnStart>("DeactivateSceneObjectOnStart");
    registry.Add<DisposableHandler>("DisposableHandler");
    registry.Add<DnsResolverTest>("DnsResolverTest");
    registry.Add<EngineEventsProvider>("EngineEventsProvider");
    registry.Add<Tag>("Tag");
    registry.Add<UpdateProvider>("UpdateProvider");
    registry.Add<VersionVisualizer>("VersionVisualizer");
}
