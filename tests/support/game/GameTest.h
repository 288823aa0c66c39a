#pragma once

#include "core/di/ContainerHolder.h"
#include "engine/input/InputEvent.h"
#include "startup/SceneType.h"
#include "support/engine/EngineTest.h"

namespace Game {
class Unit;
}

// A test on the whole game, with the shipped content and a data folder of its own. Nothing has
// started until the test boots it, so resources and definition pages can be provided first.
class GameTest : public EngineTest {
protected:
    void RegisterComponents(ComponentRegistry& registry) override;

    // Starts directly in the camp, with the tutorial behind the player, and runs until its services have
    // loaded.
    void BootCamp(std::string_view configJson = {});
    // Quits, and boots the camp again on the same data folder.
    void Restart();
    // Reloads the camp, as after the hero's death.
    void ReloadCamp();

    // Before the boot: replaces a piece of a shipped resource's text.
    void Amend(std::string_view path, std::string_view from, std::string_view to) const;

    static Game::Unit& Hero();
    // Puts items in the first free slot of the hero's bag, and returns that slot.
    static int Give(const std::string& itemId, int count = 1);
    static int CountInBag(const std::string& itemId);
    void Tap(InputButton button);

    void Launch(SceneType firstScene, std::string_view configJson = {});
};
