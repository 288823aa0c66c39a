#pragma once

#include "engine/scene/Component.h"
#include "world/ai/tree/BehaviourTree.h"

// A component that builds, owns and ticks one behaviour tree. It never ticks by itself.
class BehaviourTreeExecutor : public Component {
public:
    // Builds the tree and then its blackboard. No node runs yet.
    void Init();
    // Adopts a tree that was built elsewhere, in place of any earlier one.
    void SetBehaviour(std::unique_ptr<BehaviourTree::BehaviourTree> tree);

    // Null before Init.
    BehaviourTree::BehaviourTree* Tree() const { return _tree.get(); }

    // One tick. What a node throws reaches the caller.
    virtual void UpdateBT();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    virtual bool InitializeOnCreation() const { return false; }
    virtual void Initialize() = 0;
    virtual std::unique_ptr<BehaviourTree::BehaviourTree> BuildBehaviourTree() = 0;
    virtual Blackboard BuildBlackboard() = 0;

private:
    void DisposeTasks();

    std::unique_ptr<BehaviourTree::BehaviourTree> _tree;
};
