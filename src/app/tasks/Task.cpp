/*
 * Raises a task's outcome events while holding a shared reference, because a handler may drop the
 * last other one during the call.
 */
#include "app/tasks/Task.h"

#include "base/ClassName.h"

std::string Task::ToString() const {
    return ClassName(typeid(*this));
}

void Task::Complete() {
    const std::shared_ptr<Task> keepAlive = shared_from_this();
    OnComplete.Raise(*this);
}

void Task::Fail(const std::exception& error) {
    const std::shared_ptr<Task> keepAlive = shared_from_this();
    OnFailed.Raise(*this, error);
}

void AutoCompletedTask::Run() {
    AutoCompletedRun();
    Complete();
}
