/*
 * Replaces or stops the routine in a slot. The check for an inactive host comes first, so a
 * refused start leaves the slot's present routine alone.
 */
#include "utils/scene/RoutineExtensions.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"

void RoutineExtensions::StartRoutineSafe(Component& host, Routine routine, RoutineHandle& slot) {
    if (!host.Object().IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object {}", host.Object().Path());
        return;
    }
    StopRoutineSafe(slot);
    slot = host.StartRoutine(std::move(routine));
}

void RoutineExtensions::StopRoutineSafe(RoutineHandle& slot) {
    std::exchange(slot, {}).Stop();
}
