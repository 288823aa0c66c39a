#pragma once

#include "base/Global.h"
#include "world/ai/tree/BehaviourTree.h"

// Makes trees of one shape, for BehaviourTreeExecutor::SetBehaviour.
class BehaviourTreeBuilder {
public:
    virtual ~BehaviourTreeBuilder() = default;

    virtual std::unique_ptr<BehaviourTree::BehaviourTree> Build() = 0;

    // The builder of that class which everyone shares.
    template <std::derived_from<BehaviourTreeBuilder> T>
    static T& Instance() {
        static Global<T> instance;
        return *instance;
    }
};
