/*
 * Runs one probe at a time and raises an event when its outcome differs from the last. OnFrame
 * decides by mode when to call Ping, which replaces a running probe, and PingRoutine waits frame
 * by frame and passes the result to SetIsConnected.
 */
#include "backbone/probes/InternetChecker.h"

#include "engine/platform/Http.h"
#include "engine/scene/Time.h"

void InternetChecker::SetIsConnected(bool isConnected) {
    // Raised before the field changes, so a listener that calls IsConnected still gets the old
    // value.
    if (isConnected != _isConnected)
        onConnectionStatusChanged.Raise(isConnected);
    _isConnected = isConnected;
}

RoutineHandle InternetChecker::Ping(bool hasTimeout, int timeout) {
    _pingRoutine.Stop();
    DisposeRequest();
    return _pingRoutine = StartRoutine(PingRoutine(hasTimeout, timeout));
}

void InternetChecker::OnStart() {
    UpdateTimer = _updateInterval;
    Ping(_hasTimeout, _timeout);
}

void InternetChecker::OnFrame() {
    if (_pingRoutine.IsRunning() || _updateMode == UpdateModes::Manual)
        return;
    if (_updateMode == UpdateModes::Periodic) {
        if (UpdateTimer > 0) {
            UpdateTimer -= Time::DeltaTime();
            return;
        }
        // Adding keeps the overshoot: with an interval of 5, a timer at -0.02 becomes 4.98. The
        // timer stands still while a probe runs.
        UpdateTimer += _updateInterval;
    }
    Ping(_hasTimeout, _timeout);
}

Routine InternetChecker::PingRoutine(bool hasTimeout, int timeout) {
    _request = Http::Send({.Url = _address, .Timeout = hasTimeout ? static_cast<float>(timeout) : 0});
    do
        co_await NextFrame();
    while (_request && !_request->IsDone());

    // A request that was disposed of meanwhile leaves the status as it was.
    if (_request)
        SetIsConnected(std::exchange(_request, nullptr)->Succeeded());
}
