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
    // A member that stands for a record of the tree's blackboard. It is looked up at its first use only.
    template <typename T>
    class Record {
    public:
        explicit Record(const Task* task) : _task(task) {}

        T& operator*() const { return _record ? *_record : *(_record = &_task->Tree().Blackboard.Get<T>()); }
        T* operator->() const { return &**this; }

    private:
        const Task* _task;
        mutable T* _record = nullptr;
    };

    virtual void Update() {}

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
    ISkillTarget* Target() const { return _targetData->Target.Get(); }
    void StoreTarget(ISkillTarget* target) const { _targetData->Target = target; }
    BlackboardMovementData& Movement() const { return *_movementData; }

private:
    Record<TargetData> _targetData{this};
    Record<BlackboardMovementData> _movementData{this};
    // Found at the first use: the unit outlives its mind, whose tasks end with it. The way there, through the
    // tree, its executor and the executor's handle, lies far from the task in memory.
    mutable Qel::Unit* _unit = nullptr;
};
