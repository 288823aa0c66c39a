/*
 * Swaps in a tree together with its blackboard and its link back to this component, then ticks it
 * on request through UpdateBT.
 */
#include "world/ai/tree/BehaviourTreeExecutor.h"

void BehaviourTreeExecutor::Init() {
    Initialize();
    SetBehaviour(BuildBehaviourTree());
}

void BehaviourTreeExecutor::SetBehaviour(std::unique_ptr<BehaviourTree::BehaviourTree> tree) {
    // The old nodes are disposed first, because the assignment below destroys them.
    DisposeTasks();
    _tree = std::move(tree);
    _tree->Blackboard = BuildBlackboard();
    _tree->Executor = this;
    _tree->Init();
}

void BehaviourTreeExecutor::UpdateBT() {
    if (_tree)
        _tree->UpdateTask();
}

void BehaviourTreeExecutor::OnCreate() {
    if (InitializeOnCreation())
        Init();
}

void BehaviourTreeExecutor::OnDestroy() {
    DisposeTasks();
}

void BehaviourTreeExecutor::DisposeTasks() {
    if (!_tree)
        return;
    for (BehaviourTree::Task* task : _tree->Tasks())
        task->Dispose();
}
