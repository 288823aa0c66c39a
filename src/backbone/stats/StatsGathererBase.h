#pragma once

#include "backbone/stats/StatsClient.h"
#include "base/Log.h"
#include "base/Ticks.h"
#include "utils/IDisposable.h"

#include <condition_variable>
#include <memory>
#include <thread>

template <typename T>
class IStatsProvider {
public:
    virtual ~IStatsProvider() = default;

    virtual T GetStats() = 0;
};

// Once a period, on a thread of its own, takes a record from a provider and has the derived class send it.
// That class must call Dispose in its destructor, or a tick could reach it half destroyed.
template <typename StatT>
class StatsGathererBase : public IDisposable {
public:
    StatsGathererBase(TimeSpan gatherPeriod, std::shared_ptr<StatsClient> statsClient,
                      std::shared_ptr<IStatsProvider<StatT>> statsProvider)
        : _statsClient(std::move(statsClient)), _statsProvider(std::move(statsProvider)) {
        const std::chrono::milliseconds period(gatherPeriod.Ticks() / TimeSpan::TicksPerMillisecond);
        if (period.count() <= 0)
            throw std::invalid_argument("Statistics cannot be gathered more often than once a millisecond");
        _timer = std::jthread([this, period](const std::stop_token& stop) { TickEvery(period, stop); });
    }
    virtual ~StatsGathererBase() = default;

    void Gather() { PrepareAndSend(*_statsClient, _statsProvider->GetStats()); }

    // Waits for a running tick, unless it is called from there. No tick follows.
    void Dispose() override {
        _timer.request_stop();
        if (_timer.joinable() && _timer.get_id() != std::this_thread::get_id())
            _timer.join();
    }

protected:
    virtual void PrepareAndSend(StatsClient& statsClient, const StatT& stat) = 0;

private:
    void TickEvery(std::chrono::milliseconds period, const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any alarm;
        auto due = std::chrono::steady_clock::now() + period;
        while (!alarm.wait_until(lock, stop, due, [&] { return stop.stop_requested(); })) {
            due = std::max(due + period, std::chrono::steady_clock::now());
            try {
                Gather();
            } catch (const std::exception&) {
                Log::CurrentException("Gathering statistics");
            }
        }
    }

    std::shared_ptr<StatsClient> _statsClient;
    std::shared_ptr<IStatsProvider<StatT>> _statsProvider;
    std::jthread _timer;
};
