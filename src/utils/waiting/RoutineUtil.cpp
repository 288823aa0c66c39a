/*
 * Builds waits as coroutines and starts them on a host component. Callbacks are taken by value, so
 * they live in the coroutine for as long as it waits.
 */
#include "utils/waiting/RoutineUtil.h"

#include "engine/scene/Time.h"

Routine RoutineUtil::WaitForRealSeconds(float time) {
    // The end is fixed once and checked once a frame, so the wait ends on the first frame at or
    // past it.
    const double end = Time::RealTimeSinceStartup() + time;
    while (Time::RealTimeSinceStartup() < end)
        co_await NextFrame();
}

Routine RoutineUtil::WaitForEndFrameRoutine(std::function<void()> callBack) {
    co_await EndOfFrame();
    if (callBack)
        callBack();
}

Routine RoutineUtil::WaitForDelay(float delay, std::function<void()> callBack) {
    co_await Seconds(delay);
    if (callBack)
        callBack();
}

RoutineHandle RoutineUtil::WaitForEndFrame(Component& host, std::function<void()> callBack) {
    return host.StartRoutine(WaitForEndFrameRoutine(std::move(callBack)));
}

RoutineHandle RoutineUtil::DelayMethod(Component& host, float delay, std::function<void()> callBack) {
    return host.StartRoutine(WaitForDelay(delay, std::move(callBack)));
}
