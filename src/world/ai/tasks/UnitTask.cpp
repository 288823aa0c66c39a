/*
 * Connects tasks to the frame event and to their unit. A subscribed task hears every frame, but
 * its Update is called only while its status is Running.
 */
#include "world/ai/tasks/UnitTask.h"

#include "base/Log.h"
#include "core/di/ContainerHolder.h"
#include "units/unit/Unit.h"
#include "utils/EngineEventsProvider.h"
#include "world/ai/UnitAIController.h"

void UpdatedTask::SetIsUpdated(bool isUpdated) {
    // Keeps a repeated call from subscribing twice, and lets Dispose run on a task that never
    // subscribed.
    if (isUpdated == IsUpdated())
        return;
    if (isUpdated) {
        _eventsProvider = Resolve<EngineEventsProvider>();
        _eventsProvider->OnUpdate.Subscribe(this, &UpdatedTask::UpdateRunningTask);
    } else {
        std::exchange(_eventsProvider, nullptr)->OnUpdate.Unsubscribe(this, &UpdatedTask::UpdateRunningTask);
    }
}

void UpdatedTask::UpdateRunningTask() {
    if (Status() != TaskStatus::Running)
        return;
    // All units share the one event, so one that fails must not keep the others from steering.
    try {
        Update();
    } catch (...) {
        Log::CurrentException(Tree().Executor->Describe());
    }
}

Qel::Unit& UnitTask::Unit() const {
    if (!_unit)
        _unit = &static_cast<UnitAIController*>(Tree().Executor)->Unit();
    return *_unit;
}

UnitMovementController* UnitTask::MovementController() const {
    return Unit().MovementController();
}
