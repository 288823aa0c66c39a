/*
 * Registers the utility components with the component registry, in one call that covers general
 * helpers first and then scene and visual ones. Each type is paired with a string name that is
 * independent of the class, so renaming a class leaves its registered name alone.
 */
#include "utils/UtilsComponents.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "utils/DisposableHandler.h"
#include "utils/EngineEventsProvider.h"
#include "utils/UpdateProvider.h"
#include "utils/scene/ActiveDependent.h"
#include "utils/scene/SceneOrganizer.h"
#include "utils/scene/SimpleComponents.h"
#include "utils/scene/TagRegistry.h"
#include "utils/visual/ColorAnimationProxies.h"
#include "utils/visual/ParticlesCache.h"
#include "utils/visual/SaveItemIconToPNG.h"
#include "utils/visual/TransformComponents.h"
#include "utils/visual/VelmorMeshCombiner.h"
#include "utils/waiting/DnsResolverTest.h"

void RegisterUtilsComponents(ComponentRegistry& registry) {
    registry.Add<DeactivateSceneObjectOnStart>("DeactivateSceneObjectOnStart");
    registry.Add<DisposableHandler>("DisposableHandler");
    registry.Add<DnsResolverTest>("DnsResolverTest");
    registry.Add<EngineEventsProvider>("EngineEventsProvider");
    registry.Add<Tag>("Tag");
    registry.Add<UpdateProvider>("UpdateProvider");
    registry.Add<VersionVisualizer>("VersionVisualizer");

    registry.Add<ActiveDependent>("ActiveDependent");
    registry.Add<CameraSizedPlane>("CameraSizedPlane");
    registry.Add<ColorAnimationProxy>("ColorAnimationProxy");
    registry.Add<LinkTransform>("LinkTransform");
    // The one entry here with an explicit creation priority; the others take the default of Add.
    registry.Add<ParticlesCache>("ParticlesCache", CreationPriority::Manager);
    registry.Add<ParticlesCacheProxy>("ParticlesCacheProxy");
    registry.Add<SaveItemIconToPNG>("SaveItemIconToPNG");
    // Registered without its namespace, so the bare name must not be given to another component.
    registry.Add<Game::SceneOrganizer>("SceneOrganizer");
    registry.Add<SimpleRotateTransform>("SimpleRotateTransform");
    registry.Add<TransformFixator>("TransformFixator");
    registry.Add<TransformReplicator>("TransformReplicator");
    registry.Add<UIColorAnimationProxy>("UIColorAnimationProxy");
    registry.Add<VelmorMeshCombiner>("VelmorMeshCombiner");
}
