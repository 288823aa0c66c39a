#pragma once

#include "world/ai/tree/Task.h"

#include <functional>

namespace BehaviourTree {

// Ticks its only child while the condition holds. Ticking it with another number of children throws.
class ConditionTask : public Task {
public:
    std::function<bool()> Condition;
    TaskStatus OnConditionFailStatus = TaskStatus::Failure;

protected:
    TaskStatus Run() override;
};

// Swaps the success and the failure of its only child. It fails with another number of children.
class InverterTask : public Task {
protected:
    TaskStatus Run() override;
};

} // namespace BehaviourTree
