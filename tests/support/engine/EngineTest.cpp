/*
 * Starts and stops an engine around each test, feeds it templates as JSON files and advances it
 * frame by frame on a fixed clock.
 */
#include "support/engine/EngineTest.h"

#include "engine/resources/Resources.h"

void EngineTest::StartEngine() {
    // Lets a test call this again for a restart. The old engine must be gone before a new one is
    // made.
    StopEngine();
    clock = std::make_shared<FixedClock>(1.0 / 60);

    EngineOptions options;
    // The test's own folder stands before the shipped one, so that its files win.
    options.ContentFolders = {_content.Path(), Resources::DefaultFolder()};
    options.Clock = clock;
    options.Seed = 1;
    options.Platform.DataFolder = dataFolder.Path();
    options.Platform.Language = SystemLanguage::English;
    options.Platform.Reachability = NetworkReachability::ViaLocalNetwork;
    options.RegisterComponents = [this](ComponentRegistry& registry) { RegisterComponents(registry); };
    Configure(options);
    _engine.emplace(std::move(options));
}

void EngineTest::StopEngine() {
    _engine.reset();
    log.Resubscribe();
}

void EngineTest::Provide(std::string_view path, std::string_view json) const {
    _content.Write(std::string(path) + ".json", json);
}

SceneObject& EngineTest::Spawn(std::string_view json, SceneObject* parent) {
    // A new name each time, so that an already loaded template is never returned instead.
    const std::string path = "Spawned" + std::to_string(++_spawned);
    Provide(path, json);
    return Instantiate(*Resources::LoadTemplate(path), parent);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        _engine->RunFrame();
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds up to whole frames: 0.51 s is 30.6 frames, so 31 run. The small deduction keeps an
    // error in the division from turning 60 into 61.
    RunFrames(static_cast<int>(std::ceil(seconds / clock->FrameSeconds() - 1e-4)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition(); waited += clock->FrameSeconds()) {
        if (waited >= seconds)
            return false;
        RunFrames();
    }
    return true;
}
