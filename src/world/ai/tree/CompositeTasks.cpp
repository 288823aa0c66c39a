/*
 * Composites combine the answers of their children, which they take straight from UpdateTask.
 */
#include "world/ai/tree/CompositeTasks.h"

namespace BehaviourTree {

TaskStatus SequenceTask::RunWhile(TaskStatus expected) {
    // The index outlives the call: if child 2 answers Running, the next tick resumes there without
    // ticking children 0 and 1 again.
    for (; _currentTaskIndex < Children().size(); ++_currentTaskIndex) {
        const TaskStatus status = Children()[_currentTaskIndex]->UpdateTask();
        if (status != expected)
            return status == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Failure;
    }
    return TaskStatus::Success;
}

TaskStatus SelectorTask::Run() {
    for (const auto& child : Children()) {
        if (const TaskStatus status = child->UpdateTask(); status != TaskStatus::Failure)
            return status;
    }
    // An empty selector fails, whereas an empty sequence succeeds.
    return TaskStatus::Failure;
}

TaskStatus ParallelTask::Run() {
    for (const auto& child : Children())
        child->UpdateTask();
    return TaskStatus::Running;
}

} // namespace BehaviourTree
