/*
 * Nodes that decide whether to tick a single child, or change what it answers.
 */
#include "world/ai/tree/DecoratorTasks.h"

#include <stdexcept>

namespace BehaviourTree {

TaskStatus ConditionTask::Run() {
    if (!Condition)
        return TaskStatus::Failure;
    if (Children().size() != 1)
        throw std::logic_error("ConditionTask: Condition Task with multiple children not supported");
    // The condition is asked again while the child is running; once it turns false, the child is
    // no longer ticked and keeps its Running status.
    return Condition() ? Children().front()->UpdateTask() : OnConditionFailStatus;
}

TaskStatus InverterTask::Run() {
    if (Children().size() != 1)
        return TaskStatus::Failure;

    switch (Children().front()->UpdateTask()) {
    case TaskStatus::Success:
        return TaskStatus::Failure;
    case TaskStatus::Failure:
        return TaskStatus::Success;
    default:
        return TaskStatus::Running;
    }
}

} // namespace BehaviourTree
