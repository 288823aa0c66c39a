/*
 * Implements the steps that scene lists run besides services: waiting, restoring the location and
 * silencing the audio. The steps reach the services they need through the container when they run.
 */
#include "startup/tasks/SceneTasks.h"

#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "engine/audio/Audio.h"
#include "startup/SceneManagerService.h"
#include "utils/EngineEventsProvider.h"
#include "world/location/EnvironmentService.h"

void WaitSomeTimeTask::Run() {
    // Run returns at once, and the task ends only when the routine calls Complete. The routine
    // uses this task's members, so the task must live until then.
    Resolve<EngineEventsProvider>()->StartRoutine(Wait());
}

Routine WaitSomeTimeTask::Wait() {
    co_await Seconds(_waitTime);
    Complete();
}

void LoadLocationTask::AutoCompletedRun() {
    Resolve<EnvironmentService>()->InitializeLocation();
}

void AudioResetTask::AutoCompletedRun() {
    Audio::StopAllSounds();
    Audio::StopPlaylist();
}

void SaveLevelOnFocusTask::AutoCompletedRun() {
    // The provider owns the subscription, since the task is dropped along with its queue.
    EngineEventsProvider& provider = *Resolve<EngineEventsProvider>();
    provider.OnApplicationFocused.Subscribe(
        &provider, [](bool focused) { Log::Info("ON APPLICATION FOCUS = {}", focused ? "True" : "False"); });
}

void SaveLevelStateTask::AutoCompletedRun() {
    Resolve<SceneManagerService>();
}
