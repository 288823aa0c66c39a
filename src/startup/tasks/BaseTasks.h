#pragma once

#include "app/tasks/Task.h"

// The small steps of the base list.

// Makes the container resolvable, like any service.
class ContainerInitializationTask : public AutoCompletedTask {
    void AutoCompletedRun() override;
};

// Places the sound manager.
class AudioInitializationTask : public AutoCompletedTask {
    void AutoCompletedRun() override;
};

// Creates the persistent host of the services' routines.
class EventProviderRegisterTask : public AutoCompletedTask {
    void AutoCompletedRun() override;
};

// In a debug build, places the log console and the frame counter.
class DebugToolsSpawnTask : public AutoCompletedTask {
    void AutoCompletedRun() override;
};
