#pragma once

#include "engine/Engine.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "support/base/LogCapture.h"
#include "support/base/TemporaryFolder.h"
#include "support/engine/TestMouse.h"

#include <gmock/gmock.h>

#include <optional>

// A test on the real frame loop: headless, on a fixed clock of 60 frames a second, with the shipped
// content under whatever the test provides itself. Any error in the log fails the test unless it
// is taken from `log`.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { StartEngine(); }
    void TearDown() override { StopEngine(); }

    virtual void Configure(EngineOptions& /*options*/) {}
    virtual void RegisterComponents(ComponentRegistry& /*registry*/) {}

    void StartEngine();
    void StopEngine();

    // Adds a resource, or hides a shipped one that has not been loaded yet.
    void Provide(std::string_view path, std::string_view json) const;
    // Instantiates a template given as JSON text.
    SceneObject& Spawn(std::string_view json, SceneObject* parent = nullptr);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // False if the condition still does not hold after that many seconds of the clock.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    LogCapture log;
    // Lasts across a restart of the engine.
    TemporaryFolder dataFolder;
    std::shared_ptr<FixedClock> clock;
    TestMouse mouse{[this] { RunFrames(); }};

private:
    TemporaryFolder _content;
    int _spawned = 0;
    std::optional<Engine> _engine;
};
