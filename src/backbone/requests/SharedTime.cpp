/*
 * Keeps a clock based on the queue's answers. SyncTime stores the timestamp of a completed answer,
 * OnFrame adds the real time that passes, and Now combines them or falls back to the device's
 * clock. Now or a pause can mark the clock as desynced, and the next valid answer lifts that.
 */
#include "backbone/requests/SharedTime.h"

#include "backbone/Config.h"
#include "backbone/requests/NetworkState.h"
#include "backbone/requests/RequestQueue.h"
#include "base/Log.h"
#include "base/UtcClock.h"
#include "core/di/ContainerHolder.h"
#include "engine/scene/Time.h"

DateTime SharedTime::Now() {
    // Tested before the threshold, so offline time runs on without a limit.
    if (_networkState && _networkState->OfflineMode())
        return CountedTime();
    if (!_config || _config->UseLocalState)
        return DeviceClock::UtcNow();
    // At 29 minutes since the last answer the clock still counts; at 31 it returns the bare
    // _lastSync, and only the first such call raises OnTimeDesync.
    if (_timeSinceLastSync <= TimeSinceLastSyncThreshold || _isSuspended)
        return CountedTime();

    if (!_isDesynced)
        Desync();
    return _lastSync;
}

void SharedTime::RequestSync() {
    // The exchange stands last, so the flag is set only when a request really follows.
    if (!_requestQueue || _isSuspended || std::exchange(_syncInProgress, true))
        return;

    const auto onSyncComplete = [self = Ref<SharedTime>(this)](const Response&, const DataCollection&) {
        if (self)
            self->_syncInProgress = false;
    };
    _requestQueue->SendRequest("SyncTime", {.SyncTime = ::SyncTime()}, onSyncComplete);
}

void SharedTime::DebugPrint() const {
    const auto print = [](std::string_view clock, TimeSpan time) {
        Log::Info("{}: {:02}:{:02}:{:02}:", clock, time.Hours(), time.Minutes(), time.Seconds());
    };
    Log::Info("Time since last sync {}", TicksSinceLastSync());
    print("LocalTime", DeviceClock::UtcNow().TimeOfDay());
    print("ServerTime", _lastSync.TimeOfDay() + _timeSinceLastSync);
}

void SharedTime::OnStart() {
    BuildUp(this);
    // OnFrame has nothing to count from until SyncTime enables it.
    SetEnabled(false);
    if (!_requestQueue)
        return;
    _requestQueue->OnComplete.Subscribe(this, &SharedTime::SyncTime);
    RequestSync();
}

void SharedTime::OnFrame() {
    const double now = Time::RealTimeSinceStartup();
    _timeSinceLastSync += TimeSpan(static_cast<int64_t>((now - _timeLastUpdate) * TimeSpan::TicksPerSecond));
    _timeLastUpdate = now;
}

void SharedTime::OnApplicationPause(bool paused) {
    if (paused)
        Desync();
    else
        RequestSync();
}

void SharedTime::SyncTime(const Response& response, const DataCollection&) {
    // Scheduled before the range check, so a bad timestamp does not end the polling.
    CallLater(SyncDelay, [this] { RequestSync(); });
    if (!DateTime::IsInRange(response.Timestamp))
        return;

    _lastSync = DateTime(response.Timestamp);
    _timeSinceLastSync = {};
    _timeLastUpdate = Time::RealTimeSinceStartup();
    SetEnabled(true);
    Inited = true;
    if (std::exchange(_isDesynced, false))
        OnTimeSync.Raise();
}

void SharedTime::Desync() {
    _isDesynced = true;
    OnTimeDesync.Raise();
}

DateTime SharedTime::CountedTime() const {
    if (_lastSync == DateTime())
        return DeviceClock::UtcNow();
    // The cap keeps the sum from passing DateTime::MaxValue.
    return _lastSync + std::min(_timeSinceLastSync, DateTime::MaxValue() - _lastSync);
}
