#pragma once

#include "app/tasks/Task.h"
#include "engine/scene/Routine.h"

// The steps of the scenes' lists that are not services.

// Completes some scaled seconds after it starts.
class WaitSomeTimeTask : public Task {
public:
    explicit WaitSomeTimeTask(float waitTime) : _waitTime(waitTime) {}

    void Run() override;

private:
    Routine Wait();

    float _waitTime;
};

// Completes in the next frame, when the objects of the scene that was asked for exist.
class WaitForSceneStartTask : public WaitSomeTimeTask {
public:
    WaitForSceneStartTask() : WaitSomeTimeTask(0) {}
};

// Records the scene's trees, rocks and buildings in the profile, and gives them their stored states.
class LoadLocationTask : public AutoCompletedTask {
    void AutoCompletedRun() override;
};

// Stops every sound and the music.
class AudioResetTask : public AutoCompletedTask {
    void AutoCompletedRun() override;
};

// Logs each change of the application's focus. It is in no list.
class SaveLevelOnFocusTask : public AutoCompletedTask {
    void AutoCompletedRun() override;
};

// In no list either: every change of the level is saved as it happens, which leaves it nothing to do.
class SaveLevelStateTask : public AutoCompletedTask {
    void AutoCompletedRun() override;
};
