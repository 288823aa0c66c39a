/*
 * Boots the whole game through its own launch code and gives tests short ways to act on it: reload
 * the camp, fill the bag, press a button. Anything that must differ from the shipped content has
 * to be provided before the boot.
 */
#include "support/game/GameTest.h"

#include "app/scene/HeroProvider.h"
#include "backbone/commands/SharedLogicCommand.h"
#include "base/Parse.h"
#include "core/sharedlogic/definitions/Definitions.h"
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "rules/storage/StorageModule.h"
#include "startup/Launch.h"
#include "startup/SceneManagerService.h"

void GameTest::RegisterComponents(ComponentRegistry& registry) {
    ::Launch::RegisterComponents(registry);
}

void GameTest::BootCamp(std::string_view configJson) {
    // The tutorial's dialogs would stop time.
    for (const std::string_view step : {"TutorialIntroduction", "TutorialFirstDawn"})
        Preferences::SetInt(step, 1);
    // Comes after the preferences, so that the tutorial already finds its steps done.
    Launch(SceneType::CampLocation, configJson);
    RunFrames(3);
}

void GameTest::Restart() {
    // Replaces the engine while the data folder stays, so the saved game is found again. No
    // configuration is passed this time, even if the first boot had one.
    StartEngine();
    BootCamp();
}

void GameTest::ReloadCamp() {
    Resolve<SceneManagerService>()->LoadScene(SceneType::CampLocation, true);
    RunFrames(3);
}

void GameTest::Amend(std::string_view path, std::string_view from, std::string_view to) const {
    // Throws if there is no such resource.
    const std::string text = Resources::LoadText(path).value();
    // Catches a piece of text that the shipped content no longer has. It leaves only this method:
    // the test is marked as failed but runs on, with nothing amended.
    ASSERT_THAT(text, testing::HasSubstr(std::string(from)));
    Provide(path, ReplaceAll(text, from, to));
}

Game::Unit& GameTest::Hero() {
    return *FindHero();
}

int GameTest::Give(const std::string& itemId, int count) {
    int slot = 0;
    // With slots 0 and 1 taken, this stops at 2. The bag must have a free slot.
    while (!Resolve<StorageModule>()->IsEmpty("Inventory", slot))
        ++slot;
    // The items come with the full durability of their definition.
    const int durability = Resolve<Definitions>()->ItemDefDict.At(itemId).Durability;
    SharedLogicCommand::StorageModule::AddItem(itemId, count, durability, "Inventory", slot);
    return slot;
}

int GameTest::CountInBag(const std::string& itemId) {
    return Resolve<StorageModule>()->GetSumStack("Inventory", itemId);
}

void GameTest::Tap(InputButton button) {
    // Both events are posted before a frame runs, so press and release arrive together.
    Input::Post(ButtonEvent{button, true});
    Input::Post(ButtonEvent{button, false});
    RunFrames(2);
}

void GameTest::Launch(SceneType firstScene, std::string_view configJson) {
    ::Launch::Begin(configJson.empty() ? "" : dataFolder.Write("config.json", configJson), firstScene);
}
