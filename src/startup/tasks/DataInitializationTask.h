#pragma once

#include "app/tasks/Task.h"

// Registers the definitions and each of their tables, the settings, the texts and the design assets.
class DataInitializationTask : public AutoCompletedTask {
    void AutoCompletedRun() override;
};
