#pragma once

#include "base/Tracked.h"

#include <memory>
#include <vector>

// What a node answers to a tick. Idle is only the status of a node that was never ticked.
enum class TaskStatus { Idle, Running, Success, Failure };

namespace BehaviourTree {

class BehaviourTree;

// A node of a behaviour tree. It owns its children, and is ticked only through UpdateTask.
class Task : public Tracked {
public:
    TaskStatus UpdateTask();

    // Makes the next tick initialise the node again.
    void Reset();

    // Trees are built from the root down, so that every node learns which tree it is in.
    Task& AddChild(std::unique_ptr<Task> child);

    template <class T>
    T& AddChild() {
        return static_cast<T&>(AddChild(std::make_unique<T>()));
    }

    template <class T>
    T* Cast() {
        return dynamic_cast<T*>(this);
    }

    // The answer to the last tick. A running node that is no longer reached stays Running.
    TaskStatus Status() const { return _status; }
    const std::vector<std::unique_ptr<Task>>& Children() const { return _children; }

    // Throws for a node that has not been added to a tree.
    BehaviourTree& Tree() const;

    // Runs before the first tick: the place to fetch blackboard records and to subscribe.
    virtual void Init() {}

    // Runs when the tree's executor is destroyed, whether or not the node was ever ticked.
    virtual void Dispose() {}

    // Is told the answer to each tick. AddChild leaves it unset: composites read their children's
    // answers directly, so only a node that wants the OnChild hooks sets it.
    Task* Parent = nullptr;

protected:
    // Runs before every tick that does not continue a running one.
    virtual void Begin() {}

    // Never answers Idle.
    virtual TaskStatus Run() = 0;

    virtual void OnChildRunning(Task&) {}
    virtual void OnChildSuccess(Task&) {}
    virtual void OnChildFailure(Task&) {}
    virtual void OnChildAdded(Task&) {}

private:
    friend class BehaviourTree;

    void ReportToParent();

    BehaviourTree* _tree = nullptr;
    TaskStatus _status = TaskStatus::Idle;
    std::vector<std::unique_ptr<Task>> _children;
    bool _initialized = false;
};

} // namespace BehaviourTree
