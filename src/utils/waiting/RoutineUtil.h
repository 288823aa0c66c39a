#pragma once

#include "engine/scene/Component.h"

// Ready-made waits. A callback may be empty.
namespace RoutineUtil {

// Unlike RealSeconds, this does not wait at all for 0 or less.
Routine WaitForRealSeconds(float time);
Routine WaitForEndFrameRoutine(std::function<void()> callBack);
// In scaled time.
Routine WaitForDelay(float delay, std::function<void()> callBack);

// These start the routines above on `host`.
RoutineHandle WaitForEndFrame(Component& host, std::function<void()> callBack);
RoutineHandle DelayMethod(Component& host, float delay, std::function<void()> callBack);

} // namespace RoutineUtil
