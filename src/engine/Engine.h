#pragma once

#include "engine/EngineSystem.h"
#include "engine/platform/PlatformOptions.h"
#include "engine/render/Window.h"
#include "engine/render/draw/RenderQuality.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ComponentRegistry;
class IClock;
class SoundDevice;

// All that the engine takes from the outside world. The defaults run it with no window and no sound.
struct EngineOptions {
    // The first that has a resource counts. Empty means the folder beside the program.
    std::vector<std::filesystem::path> ContentFolders;

    // Real time when null.
    std::shared_ptr<IClock> Clock;
    uint64_t Seed = 0;

    PlatformOptions Platform;
    // Nothing is drawn without one.
    std::optional<WindowOptions> Window;
    // Left to the driver when empty.
    std::optional<RenderQuality> Quality;
    // Silence when null.
    std::shared_ptr<SoundDevice> Speakers;

    // Adds the game's component classes to the engine's own.
    std::function<void(ComponentRegistry&)> RegisterComponents;
};

// The frame loop. There is one engine at a time; when it goes it destroys every scene object and
// resets all process-wide state, so that another can start.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // A quit asked for in the frame is announced at its end.
    void RunFrame();
    // Runs frames until a quit that nothing holds, and returns the exit code.
    int Run();

private:
    void AddSystems();
    void ShutDown();
    void LoadRequestedScene();
    void RunSystems(void (EngineSystem::*moment)());

    EngineOptions _options;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
};
