#pragma once

#include "app/tasks/Task.h"

// Works out from the meta rows which parameter feeds which field of each skill and perk class.
class TaskInitTraits : public AutoCompletedTask {
    void AutoCompletedRun() override;
};
