#pragma once

#include "engine/scene/Component.h"

// For a handle that serves as a slot: it holds at most one running routine.
namespace RoutineExtensions {

// Stops the slot's routine and starts this one in its place. On an inactive object it only warns.
void StartRoutineSafe(Component& host, Routine routine, RoutineHandle& slot);
void StopRoutineSafe(RoutineHandle& slot);

} // namespace RoutineExtensions
