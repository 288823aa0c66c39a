#pragma once

#include "app/tasks/TaskQueue.h"

// The game is composed, not discovered: every service exists because one of these lists registers
// it, and each task relies on all before it. Every call makes new tasks.
namespace InitializationParameters {

// Once a process. Its services are never unloaded.
TaskList BaseTasks();

TaskList InitializationLoadTasks();
TaskList InitializationUnloadTasks();

TaskList GameLoadTasks();
TaskList GameUnloadTasks();

} // namespace InitializationParameters
