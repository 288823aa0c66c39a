#pragma once

#include "core/di/ContainerHolder.h"
#include "startup/SceneType.h"
#include "support/engine/EngineTest.h"

// A test on the whole game, with the shipped content and a data folder of its own. Nothing has
// started until the test boots it, so resources and definition pages can be provided first.
class GameTest : public EngineTest {
protected:
    void RegisterComponents(ComponentRegistry& registry) override;

    // Starts directly in the camp and runs until its services have loaded.
    void BootCamp(std::string_view configJson = {});
    // Quits, and boots the camp again on the same data folder.
    void Restart();
    // Reloads the camp, as after the hero's death.
    void ReloadCamp();

    void Launch(SceneType firstScene, std::string_view configJson = {});
};
