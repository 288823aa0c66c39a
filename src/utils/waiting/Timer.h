#pragma once

#include "base/Ref.h"
#include "utils/IDisposable.h"

#include <functional>

class UpdateProvider;

// A countdown for plain objects. It stands still until Run, and stops by itself at zero.
class Timer final : public Tracked, public IDisposable {
public:
    using TimeOutHandler = std::function<void()>;
    // The seconds left, and their share of the whole. Both may be below 0 on the last frame.
    using UpdateHandler = std::function<void(float remaining, float share)>;
    // The seconds left, rounded up, whenever that changes.
    using SecondHandler = std::function<void(int second)>;

    TimeOutHandler OnTimeOut;
    UpdateHandler OnUpdate;
    SecondHandler OnSecondTick;

    Timer(UpdateProvider& updateProvider, float timeToRun, TimeOutHandler onTimeOut = {},
          UpdateHandler onUpdate = {});
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetCallbacks(TimeOutHandler onTimeOut, UpdateHandler onUpdate, SecondHandler onSecondTick);
    void SetUnscaledTime(bool isUnscaled) { _isUnscaledTime = isUnscaled; }

    // Goes on from the time that is left.
    void Run() { _isRunning = true; }
    void Stop() { _isRunning = false; }
    void ResetTime();
    // Refused while the timer runs.
    void SetNewTime(float time);

    // Stops it for good.
    void Dispose() override;

private:
    void Step();

    Ref<UpdateProvider> _updateProvider;
    float _timeToRun;
    float _currentTime = 0;
    int _currentSecond = 0;
    bool _isRunning = false;
    bool _isUnscaledTime = false;
};
