/*
 * Drives one node through a tick: Init once, Begin on a fresh entry, Run, then the report to
 * Parent. AddChild hands the tree down, so a parent must be in the tree before its children are
 * added.
 */
#include "world/ai/tree/Task.h"

#include "world/ai/tree/BehaviourTree.h"

#include <stdexcept>

namespace BehaviourTree {

TaskStatus Task::UpdateTask() {
    if (!_initialized) {
        Init();
        _initialized = true;
    }
    if (_status != TaskStatus::Running)
        Begin();

    _status = Run();
    if (Parent)
        ReportToParent();
    return _status;
}

void Task::Reset() {
    // Any status but Running makes the next tick call Begin. The children are left as they are.
    _status = TaskStatus::Failure;
    _initialized = false;
}

Task& Task::AddChild(std::unique_ptr<Task> child) {
    // Fetched first, since it throws for a parent outside a tree, before anything is stored.
    BehaviourTree& tree = Tree();
    Task& added = *_children.emplace_back(std::move(child));
    added._tree = &tree;
    tree.RegisterTask(added);
    OnChildAdded(added);
    return added;
}

BehaviourTree& Task::Tree() const {
    if (!_tree)
        throw std::logic_error("The task has not been added to a behaviour tree");
    return *_tree;
}

void Task::ReportToParent() {
    if (_status == TaskStatus::Running)
        Parent->OnChildRunning(*this);
    else if (_status == TaskStatus::Success)
        Parent->OnChildSuccess(*this);
    else if (_status == TaskStatus::Failure)
        Parent->OnChildFailure(*this);
}

} // namespace BehaviourTree
