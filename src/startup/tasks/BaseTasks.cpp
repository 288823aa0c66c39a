/*
 * Carries out the first steps of start-up: the container's own registration, the sound object, the
 * event provider and the debug overlays. Whatever is placed in the scene is made persistent, so
 * that it outlives scene changes.
 */
#include "startup/tasks/BaseTasks.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/resources/ResourcePath.h"
#include "core/di/ContainerHolder.h"
#include "engine/platform/Device.h"
#include "utils/EngineEventsProvider.h"

namespace {

void PlaceForGood(std::string_view path) {
    // A resource that yields no object is passed over, and start-up goes on without it.
    if (auto* object = Resolve<IResourceLoaderService>()->LoadResourceOnScene<SceneObject>(path))
        Scene::MakePersistent(*object);
}

} // namespace

void ContainerInitializationTask::AutoCompletedRun() {
    Container& container = ContainerHolder::Container();
    container.RegisterInstance<Container>(&container);
}

void AudioInitializationTask::AutoCompletedRun() {
    PlaceForGood(ResourcePath::Audio::AudioTemplatePath);
}

void EventProviderRegisterTask::AutoCompletedRun() {
    SceneObject& object = Scene::CreateObject("EventProvider");
    ContainerHolder::Container().RegisterInstance<EngineEventsProvider>(
        &object.AddComponent<EngineEventsProvider>());
    // The container goes on handing out the component's address, so its object must not go away
    // with the scene.
    Scene::MakePersistent(object);
}

void DebugToolsSpawnTask::AutoCompletedRun() {
    if (!Device::IsDebugBuild())
        return;
    PlaceForGood(ResourcePath::Debug::LogConsolePath);
    PlaceForGood(ResourcePath::Debug::FPSCounterPath);
}
