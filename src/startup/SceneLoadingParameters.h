#pragma once

#include "app/tasks/TaskQueue.h"

// What it takes to enter and to leave one scene.
class SceneLoadingParameters {
public:
    virtual ~SceneLoadingParameters() = default;

    // New tasks at every call.
    virtual TaskList LoadingTasks() const = 0;
    virtual TaskList UnloadingTasks() const = 0;

    virtual void BeforeLoad() {}
    virtual void AfterLoad() {}
    virtual void BeforeUnload() {}
    virtual void AfterUnload() {}
};
