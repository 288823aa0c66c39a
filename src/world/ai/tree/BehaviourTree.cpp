/*
 * Times the tick before passing it to the first child, so that nodes read the current step from
 * DeltaTime.
 */
#include "world/ai/tree/BehaviourTree.h"

#include "engine/scene/Time.h"

namespace BehaviourTree {

TaskStatus BehaviourTree::Run() {
    _deltaTime = static_cast<float>(Time::Now() - _lastRunTime);
    _lastRunTime = Time::Now();
    return Children().empty() ? TaskStatus::Failure : Children().front()->UpdateTask();
}

} // namespace BehaviourTree
