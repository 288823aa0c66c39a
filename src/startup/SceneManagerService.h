#pragma once

#include "app/services/Service.h"
#include "base/Tracked.h"
#include "startup/SceneType.h"

#include <cstdint>
#include <map>
#include <memory>

class SceneLoadingParameters;

// Switches between the start scene and the camp, and restarts the camp: the old scene's unload
// list, then the engine's load, then the new scene's load list.
class SceneManagerService : public Tracked, public ILoadableService {
public:
    SceneManagerService();
    ~SceneManagerService() override;

    void Load() override {}

    // A scene that is none of ours counts as Initialization.
    SceneType ActiveScene() const;
    bool IsGameScene() const { return ActiveScene() == SceneType::CampLocation; }

    // Asking for the active scene does nothing unless `enableReboot` is set. A request is refused
    // while the last one still waits for its frame.
    void LoadScene(SceneType scene, bool enableReboot);

private:
    void Enter(SceneType scene);
    bool IsSwitching() const;

    std::map<SceneType, std::unique_ptr<SceneLoadingParameters>> _sceneLoadingParametersMap;
    // The frame in which the scene that was asked for arrives; -1 once its list has run.
    int64_t _arrivalFrame = -1;
};
