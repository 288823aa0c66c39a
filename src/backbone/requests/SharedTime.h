#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "utils/ITimeProvider.h"

class Config;
class NetworkState;
class RequestQueue;
struct DataCollection;
struct Response;

// The backend's time: that of its latest answer plus the real time since, so that setting the device's clock
// gains a player nothing. In local mode, and before the first answer, it is the device's time.
class SharedTime : public Component, public ITimeProvider {
public:
    // After this long without an answer the clock stands at the last one.
    static constexpr TimeSpan TimeSinceLastSyncThreshold{30 * TimeSpan::TicksPerMinute};
    // Game seconds from an answer to the next request for the time.
    static constexpr double SyncDelay = 60;

    Event<> OnTimeDesync;
    Event<> OnTimeSync;
    // Whether there has ever been an answer.
    bool Inited = false;

    bool IsSynced() const override { return !_isDesynced; }
    DateTime Now() override;

    DateTime LastSyncDateTime() const { return _lastSync; }
    int64_t TicksSinceLastSync() const { return _timeSinceLastSync.Ticks(); }

    void RequestSync();
    // A suspended clock asks for nothing, and runs on however old its last answer is.
    void SetSuspend(bool isSuspended) { _isSuspended = isSuspended; }
    void DebugPrint() const;

    static constexpr auto Dependencies(auto field) {
        using S = SharedTime;
        return std::tuple{field("_networkState", &S::_networkState),
                          field("_requestQueue", &S::_requestQueue), field("_config", &S::_config)};
    }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

    void SyncTime(const Response& response, const DataCollection& collection);
    void Desync();
    DateTime CountedTime() const;

    Ref<NetworkState> _networkState;
    std::shared_ptr<RequestQueue> _requestQueue;
    std::shared_ptr<const Config> _config;

    DateTime _lastSync;
    TimeSpan _timeSinceLastSync;
    double _timeLastUpdate = 0;
    bool _isDesynced = true;
    bool _isSuspended = false;
    bool _syncInProgress = false;
};
