/*
 * Starts the game from whichever scene comes first. On creation an initializer joins the base
 * tasks with its scene's own and runs them as a queue. Success marks it complete, and in the start
 * scene also loads the camp; a failed task is logged by name.
 */
#include "startup/Initializers.h"

#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/Application.h"
#include "startup/InitializationParameters.h"
#include "startup/SceneManagerService.h"
#include "startup/tasks/SceneTasks.h"

namespace {

// Kept outside the components, so it survives a change of scene: when the start scene has set it,
// an initializer in the camp finds it true.
Global<bool> initializationRequested;

} // namespace

void InitializerBase::OnCreate() {
    // Reads the old value and sets the new one in one step: the first caller gets false and goes
    // on.
    if (std::exchange(*initializationRequested, true))
        return;

    TaskList tasks = InitializationParameters::BaseTasks();
    std::ranges::move(SpecialTasks(), std::back_inserter(tasks));

    const Ref<InitializerBase> self = this;
    try {
        TasksExtensions::RunTasksListAsQueue(
            tasks, [self] { self->ServicesInitializationComplete(); },
            [self](Task& task, const std::exception& error) {
                self->ServicesInitializationFailed(task, error);
            });
    } catch (const std::exception& error) {
        // Half a start-up would leave the player looking at the start scene for ever.
        Application::QuitWithError(error.what());
    }
}

void InitializerBase::ServicesInitializationComplete() {
    Log::Info("Services initialization complete");
    _complete = true;
}

void InitializerBase::ServicesInitializationFailed(Task& task, const std::exception& error) {
    Log::Error("Initialization task failed: {} exception:{}", task.ToString(), error.what());
}

TaskList ApplicationInitializer::SpecialTasks() const {
    return InitializationParameters::InitializationLoadTasks();
}

void ApplicationInitializer::ServicesInitializationComplete() {
    // The base version goes first, so Complete() is already true when the scene change is
    // requested.
    InitializerBase::ServicesInitializationComplete();
    Resolve<SceneManagerService>()->LoadScene(SceneType::CampLocation, false);
}

TaskList GameInitializer::SpecialTasks() const {
    return InitializationParameters::GameLoadTasks();
}

TaskList Game::Playground::Initializer::SpecialTasks() const {
    return {std::make_shared<WaitForSceneStartTask>()};
}
