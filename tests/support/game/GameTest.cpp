#include "support/game/GameTest.h"

#include "engine/platform/Preferences.h"
#include "startup/Launch.h"
#include "startup/SceneManagerService.h"

void GameTest::RegisterComponents(ComponentRegistry& registry) {
    ::Launch::RegisterComponents(registry);
}

void GameTest::BootCamp(std::string_view configJson) {
    // The tutorial's dialogs would stop time.
    for (const std::string_view step : {"TutorialIntroduction", "TutorialFirstDawn"})
        Preferences::SetInt(step, 1);
    Launch(SceneType::CampLocation, configJson);
    RunFrames(3);
}

void GameTest::Restart() {
    StartEngine();
    BootCamp();
}

void GameTest::ReloadCamp() {
    Resolve<SceneManagerService>()->LoadScene(SceneType::CampLocation, true);
    RunFrames(3);
}

void GameTest::Launch(SceneType firstScene, std::string_view configJson) {
    ::Launch::Begin(configJson.empty() ? "" : dataFolder.Write("config.json", configJson), firstScene);
}
