/*
 * Fills the container with the configuration and the services that carry commands to the save
 * store. The configuration comes first and has the launch file applied to it before any of the
 * services is registered. Most entries are only registered here; the few that are resolved as well
 * have to exist from start-up on.
 */
#include "startup/tasks/BackendInitializationTask.h"

#include "backbone/Config.h"
#include "backbone/commands/CommandProcessor.h"
#include "backbone/probes/InternetChecker.h"
#include "backbone/requests/RequestQueue.h"
#include "backbone/requests/RequestQueueEventProcessor.h"
#include "backbone/requests/SharedTime.h"
#include "backbone/storage/Storage.h"
#include "core/di/ContainerHolder.h"
#include "core/di/scene/ContainerExtensions.h"
#include "startup/Launch.h"
#include "utils/UpdateProvider.h"

void BackendInitializationTask::AutoCompletedRun() {
    using namespace ContainerExtensions;
    Container& container = ContainerHolder::Container();

    RegisterSettingsAsset<Config>(container);
    Launch::ApplyConfigFile(*container.Resolve<Config>());

    RegisterSceneSingleton<UpdateProvider>(container, Lifespan::Persistent);
    RegisterSceneSingleton<CommandProcessor>(container, Lifespan::Persistent);
    RegisterSceneSingleton<RequestQueueEventProcessor>(container, Lifespan::Persistent);

    container.RegisterSingleton<RequestQueue>();
    // Goes through Resolve, so that the interface yields the same single RequestQueue instead of a
    // second one.
    container.RegisterCustom<IPlayerIdProvider>([] { return Resolve<RequestQueue>(); });

    RegisterSceneSingleton<SharedTime>(container, Lifespan::Persistent);
    RegisterSceneSingleton<InternetChecker>(container, Lifespan::Persistent);
    // The result is dropped: the call is there to bring the checker into being now, not at its
    // first use.
    container.Resolve<InternetChecker>();

    StorageInitializer::TryInitStorage();

    // Nothing else asks for it, and without it neither a save that fails nor a verdict would reach the
    // player.
    container.Resolve<RequestQueueEventProcessor>();
}
