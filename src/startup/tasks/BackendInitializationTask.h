#pragma once

#include "app/tasks/Task.h"

// Registers the configuration, the road that commands take, and the save store at its end.
class BackendInitializationTask : public AutoCompletedTask {
    void AutoCompletedRun() override;
};
