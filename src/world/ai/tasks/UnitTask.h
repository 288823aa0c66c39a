#pragma once

#include "base/Ref.h"
#include "world/ai/AIData.h"
#include "world/ai/tree/BehaviourTree.h"

class EngineEventsProvider;
class UnitMovementController;

// A task that can also work in every frame for as long as it is Running, ticked or not.
class UpdatedTask : public BehaviourTree::Task {
public:
    bool IsUpdated() const { return static_cast<bool>(_eventsProvider); }
    void SetIsUpdated(bool isUpdated);

    void Dispose() override { SetIsUpdated(false); }

protected:
    virtual void Update() {}

    // A record of the tree's blackboard.
    template <typename T>
    T& Record() const {
        return Tree().Blackboard.Get<T>();
    }

private:
    void UpdateRunningTask();

    // Set while it is subscribed.
    Ref<EngineEventsProvider> _eventsProvider;
};

// A task in the tree of a UnitAIController, which acts for that controller's unit.
class UnitTask : public UpdatedTask {
protected:
    Qel::Unit& Unit() const;
    // Null for a unit that never moves.
    UnitMovementController* MovementController() const;
    // Null without one.
    ISkillTarget* Target() const { return Record<TargetData>().Target.Get(); }
    BlackboardMovementData& Movement() const { return Record<BlackboardMovementData>(); }
};
