#pragma once

#include "app/services/Service.h"
#include "base/Tracked.h"
#include "rules/world/WorldState.h"

#include <memory>

class BreakableObjectsService;
class BuildingsService;
class SceneManagerService;
class WorldModule;

// Tells the world module what stands in the scene, and brings the stored states back into it.
class EnvironmentService final : public Tracked, public ILoadableService, public IUnloadableService {
public:
    void Load() override;
    void Unload() override;

    // Every entity has had its first setup when this returns.
    void InitializeLocation();
    LocationState GetSceneLocationState() const;

    static constexpr auto Dependencies(auto field) {
        using S = EnvironmentService;
        return std::tuple{field("WorldModule", &S::_worldModule), field("SceneManager", &S::_sceneManager),
                          field("BreakableObjectsService", &S::_breakableObjectsService),
                          field("BuildingsService", &S::_buildingsService)};
    }

private:
    void OnLocationInitialized(const std::string& locationId);

    std::shared_ptr<WorldModule> _worldModule;
    std::shared_ptr<SceneManagerService> _sceneManager;
    std::shared_ptr<BreakableObjectsService> _breakableObjectsService;
    std::shared_ptr<BuildingsService> _buildingsService;
};
