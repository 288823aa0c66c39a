/*
 * Counts down in steps driven by the update provider. The constructor subscribes Step, which does
 * nothing until Run. Each step lowers the time, then reports a new whole second, the progress and
 * at last the end, in that order.
 */
#include "utils/waiting/Timer.h"

#include "base/Log.h"
#include "base/Rounding.h"
#include "engine/scene/Time.h"
#include "utils/UpdateProvider.h"

namespace {

// Takes a copy, because a handler may replace itself or destroy the timer.
void Call(auto handler, auto... arguments) {
    if (handler)
        handler(arguments...);
}

} // namespace

Timer::Timer(UpdateProvider& updateProvider, float timeToRun, TimeOutHandler onTimeOut,
             UpdateHandler onUpdate)
    : OnTimeOut(std::move(onTimeOut)), OnUpdate(std::move(onUpdate)), _updateProvider(&updateProvider),
      _timeToRun(timeToRun) {
    ResetTime();
    updateProvider.OnUpdate.Subscribe(this, &Timer::Step);
}

void Timer::SetCallbacks(TimeOutHandler onTimeOut, UpdateHandler onUpdate, SecondHandler onSecondTick) {
    OnTimeOut = std::move(onTimeOut);
    OnUpdate = std::move(onUpdate);
    OnSecondTick = std::move(onSecondTick);
}

void Timer::ResetTime() {
    _currentTime = _timeToRun;
    // Setting the second as well means the starting value is not announced: a timer of 2.5 begins
    // at 3, and its first tick in small steps is 2.
    _currentSecond = CeilToInt(_timeToRun);
}

void Timer::SetNewTime(float time) {
    if (_isRunning) {
        Log::Error("You cannot set new time while timer is running");
        return;
    }
    _timeToRun = time;
    ResetTime();
}

void Timer::Dispose() {
    if (_updateProvider)
        _updateProvider->OnUpdate.Unsubscribe(this, &Timer::Step);
}

void Timer::Step() {
    if (!_isRunning)
        return;
    // Goes null if a handler destroys the timer, so it is checked before members are touched
    // again.
    const Ref<Timer> self = this;
    _currentTime -= _isUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const int second = CeilToInt(_currentTime);
    // From 3 in steps of 0.4 the time goes 2.6, 2.2, 1.8, and only the last changes the rounded
    // second, from 3 to 2.
    if (std::exchange(_currentSecond, second) != second)
        Call(OnSecondTick, second);
    if (self)
        Call(OnUpdate, _currentTime, _currentTime / _timeToRun);
    if (self && _currentTime <= 0) {
        // Stopping comes before the handler, so that the handler may set a new time and run the
        // timer again.
        Stop();
        Call(OnTimeOut);
    }
}
