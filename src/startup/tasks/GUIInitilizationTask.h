#pragma once

#include "app/tasks/Task.h"

// Creates the screen manager and shows the screens that are always there.
class GUIInitilizationTask : public AutoCompletedTask {
    void AutoCompletedRun() override;
};
