/*
 * Moves the game from one scene to another by running two task queues around the engine's load.
 * LoadScene starts the old scene's unload list, whose completion callback calls Enter. Enter asks
 * the engine for the new scene and then starts that scene's load list. The parameter objects in
 * the map supply the lists and the hooks around them, and _arrivalFrame decides whether a new
 * request is turned away.
 */
#include "startup/SceneManagerService.h"

#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "startup/InitializationParameters.h"
#include "startup/SceneLoadingParameters.h"

namespace {

class InitializationLoadingParameters : public SceneLoadingParameters {
    TaskList LoadingTasks() const override { return InitializationParameters::InitializationLoadTasks(); }
    TaskList UnloadingTasks() const override { return InitializationParameters::InitializationUnloadTasks(); }
};

class GameLoadingParameters : public SceneLoadingParameters {
    TaskList LoadingTasks() const override { return InitializationParameters::GameLoadTasks(); }
    TaskList UnloadingTasks() const override { return InitializationParameters::GameUnloadTasks(); }
};

TaskFailureHandler LogFailure(SceneType scene, std::string_view step) {
    return [=](Task& task, const std::exception& error) {
        Log::Error("{} {} fail", NameOf(scene), step);
        Log::Error("{} task failed with {}", task.ToString(), error.what());
    };
}

} // namespace

// LoadScene and Enter look scenes up with at(), which throws for a missing key, so a new SceneType
// needs an entry here.
SceneManagerService::SceneManagerService() {
    _sceneLoadingParametersMap[SceneType::Initialization] =
        std::make_unique<InitializationLoadingParameters>();
    _sceneLoadingParametersMap[SceneType::CampLocation] = std::make_unique<GameLoadingParameters>();
}

SceneManagerService::~SceneManagerService() = default;

SceneType SceneManagerService::ActiveScene() const {
    return EnumFromName<SceneType>(Scene::Name()).value_or(SceneType::Initialization);
}

void SceneManagerService::LoadScene(SceneType scene, bool enableReboot) {
    const SceneType oldScene = ActiveScene();
    if (scene == oldScene && !enableReboot)
        return;
    if (IsSwitching()) {
        Log::Warning("{} is not loaded, because another scene is on its way", NameOf(scene));
        return;
    }

    // The callback uses this reference after the method has returned. That holds because the map
    // owns the object and is filled only in the constructor.
    SceneLoadingParameters& parameters = *_sceneLoadingParametersMap.at(oldScene);
    const auto onUnloaded = [=, this, &parameters] {
        Log::Info("{} successfully unloaded", NameOf(oldScene));
        parameters.AfterUnload();
        Enter(scene);
    };
    parameters.BeforeUnload();
    TasksExtensions::RunTasksListAsQueue(parameters.UnloadingTasks(), onUnloaded,
                                         LogFailure(oldScene, "unload"));
}

void SceneManagerService::Enter(SceneType scene) {
    SceneLoadingParameters& parameters = *_sceneLoadingParametersMap.at(scene);
    const auto onLoaded = [=, this, &parameters] {
        _arrivalFrame = -1;
        Log::Info("{} successfully loaded", NameOf(scene));
        parameters.AfterLoad();
    };
    parameters.BeforeLoad();
    Scene::Load(std::string(NameOf(scene)));
    // Set before the list starts, since onLoaded puts it back to -1. A load in frame 100 gives
    // 101, so requests are refused through frame 101 unless the list finishes sooner.
    _arrivalFrame = Time::FrameCount() + 1;
    TasksExtensions::RunTasksListAsQueue(parameters.LoadingTasks(), onLoaded, LogFailure(scene, "load"));
}

bool SceneManagerService::IsSwitching() const {
    return Time::FrameCount() <= _arrivalFrame;
}
