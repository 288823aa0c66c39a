#pragma once

#include "world/ai/tree/Blackboard.h"
#include "world/ai/tree/Task.h"

class BehaviourTreeExecutor;

namespace BehaviourTree {

// The root of one tree. It ticks its first child only, and fails when it has none.
class BehaviourTree : public Task {
public:
    BehaviourTree() { _tree = this; }

    // Every node below the root, in the order they were added.
    const std::vector<Task*>& Tasks() const { return _tasks; }
    void RegisterTask(Task& task) { _tasks.push_back(&task); }

    // Seconds of game time between the last two ticks.
    float DeltaTime() const { return _deltaTime; }

    ::Blackboard Blackboard;
    BehaviourTreeExecutor* Executor = nullptr;

protected:
    TaskStatus Run() override;

private:
    std::vector<Task*> _tasks;
    float _deltaTime = 0;
    double _lastRunTime = 0;
};

} // namespace BehaviourTree
