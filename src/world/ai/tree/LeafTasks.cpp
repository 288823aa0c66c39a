/*
 * Leaf nodes that log or wait; waiting means answering Running and being asked again on a later
 * tick.
 */
#include "world/ai/tree/LeafTasks.h"

#include "base/Log.h"
#include "engine/scene/Time.h"

namespace BehaviourTree {

TaskStatus LogTask::Run() {
    Log::Info(Message);
    return TaskStatus::Success;
}

void WaitTask::Begin() {
    _currentDelay = Delay;
    _lastTimeStamp = Time::Now();
}

TaskStatus WaitTask::Run() {
    // On entry Begin has set the time stamp within this same tick, so a delay of 0 succeeds at
    // once.
    _currentDelay -= Time::Now() - _lastTimeStamp;
    _lastTimeStamp = Time::Now();
    return _currentDelay > 0 ? TaskStatus::Running : TaskStatus::Success;
}

TaskStatus WaitUntilTask::Run() {
    if (!Condition)
        return TaskStatus::Failure;
    return Condition() ? TaskStatus::Success : TaskStatus::Running;
}

} // namespace BehaviourTree
