/*
 * Spells out, as ordered lists of task types, what is set up at start-up and what is set up and
 * taken down around the camp. The lists are run as queues, so moving a line changes what a task
 * finds when its turn comes. An initializer puts the base list first and adds the list of its own
 * scene behind it.
 */
#include "startup/InitializationParameters.h"

#include "app/resources/ResourceLoaderService.h"
#include "app/services/QualityService.h"
#include "app/services/ServiceTasks.h"
#include "app/services/SignalBus.h"
#include "screens/floating/FloatingTextsService.h"
#include "screens/markers/MarkerService.h"
#include "screens/rating/RateUsService.h"
#include "startup/GameLoopService.h"
#include "startup/SceneManagerService.h"
#include "startup/tasks/BackendInitializationTask.h"
#include "startup/tasks/BaseTasks.h"
#include "startup/tasks/DataInitializationTask.h"
#include "startup/tasks/GUIInitilizationTask.h"
#include "startup/tasks/SceneTasks.h"
#include "startup/tasks/TaskInitTraits.h"
#include "startup/tasks/TaskInitUserProfile.h"
#include "world/ai/AIService.h"
#include "world/breakables/BreakableObjectsService.h"
#include "world/buildings/BuildingsService.h"
#include "world/location/EnvironmentService.h"
#include "world/night/TDLifeCycleService.h"
#include "world/night/TowerDefenseService.h"
#include "world/spawning/UnitsCreationService.h"

namespace {

// The wait comes after the base tasks, so it adds to their time: if they take three seconds, the
// start scene stands for about five.
constexpr float StartSceneSeconds = 2;

// ListOf<A, B>() gives a list with a new A followed by a new B. Each type needs a default
// constructor, so a task that takes an argument, such as the timed wait, has to be made by hand.
template <typename... Tasks>
TaskList ListOf() {
    return {std::make_shared<Tasks>()...};
}

} // namespace

// clang-format off
TaskList InitializationParameters::BaseTasks() {
    // Where a service task has two types, the first is the interface that others ask for and the
    // second the class behind it. SceneManagerService must be in this list, because the start
    // scene resolves it as soon as the queue is complete.
    return ListOf<
        ContainerInitializationTask,
        BaseServiceInitializationTask<SignalBus>,
        BaseServiceInitializationTask<IResourceLoaderService, ResourceLoaderService>,
        AudioInitializationTask,
        DataInitializationTask,
        BackendInitializationTask,
        TaskInitUserProfile,
        EventProviderRegisterTask,
        RegisterAndLoadServiceTask<SceneManagerService>,
        TaskInitTraits,
        DebugToolsSpawnTask,
        RegisterAndLoadServiceTask<QualityService>,
        RegisterAndLoadServiceTask<MarkerService>,
        GUIInitilizationTask
    >();
}

TaskList InitializationParameters::InitializationLoadTasks() {
    return {std::make_shared<WaitSomeTimeTask>(StartSceneSeconds)};
}

// Empty because the matching load list holds just a wait, which leaves nothing to take down.
TaskList InitializationParameters::InitializationUnloadTasks() {
    return {};
}

// The tasks before the wait run while the old scene still stands, so their services hear the hero spawn.
TaskList InitializationParameters::GameLoadTasks() {
    // The night service comes after the location, and the tutorial steps poll for it frame by
    // frame until its task has run.
    return ListOf<
        RegisterAndLoadServiceTask<AIService>,
        RegisterAndLoadServiceTask<UnitsCreationService>,
        WaitForSceneStartTask,
        RegisterAndLoadServiceTask<GameLoopService>,
        RegisterAndLoadServiceTask<BreakableObjectsService>,
        RegisterAndLoadServiceTask<BuildingsService>,
        RegisterAndLoadServiceTask<EnvironmentService>,
        LoadLocationTask,
        RegisterAndLoadServiceTask<TowerDefenseService>,
        RegisterAndLoadServiceTask<TDLifeCycleService>,
        RegisterAndLoadServiceTask<FloatingTextsService>,
        RegisterAndLoadServiceTask<RateUsService>
    >();
}

TaskList InitializationParameters::GameUnloadTasks() {
    // Each service that GameLoadTasks registers has its counterpart here, so a service added there
    // needs a line here too. The order is not a plain reversal: the night services go first, while
    // the units and AI services are still there.
    return ListOf<
        UnregisterAndUnloadServiceTask<TDLifeCycleService>,
        UnregisterAndUnloadServiceTask<TowerDefenseService>,
        UnregisterAndUnloadServiceTask<UnitsCreationService>,
        UnregisterAndUnloadServiceTask<AIService>,
        UnregisterAndUnloadServiceTask<EnvironmentService>,
        UnregisterAndUnloadServiceTask<BuildingsService>,
        UnregisterAndUnloadServiceTask<BreakableObjectsService>,
        UnregisterAndUnloadServiceTask<GameLoopService>,
        UnregisterAndUnloadServiceTask<FloatingTextsService>,
        UnregisterAndUnloadServiceTask<RateUsService>,
        AudioResetTask
    >();
}
// clang-format on
