#pragma once

#include "base/UtcClock.h"

#include <mutex>
#include <vector>

// All zero when there are no samples. The median of an even number is the upper of the two in the middle.
struct PeriodicAverageSnapshot {
    int64_t Min = 0;
    int64_t Max = 0;
    int64_t Med = 0;
    int64_t Perc75 = 0;
    int64_t Perc90 = 0;
    int64_t Perc95 = 0;
    int64_t Count = 0;

    bool operator==(const PeriodicAverageSnapshot&) const = default;
};

// The samples of the last period, for any number of threads. Only a snapshot clears out old samples, so a
// window that is full drops new ones until then.
class PeriodicAverageSimple {
public:
    PeriodicAverageSimple(TimeSpan period, int maxItems, ClockSource clock = DeviceClock::SystemUtcNow)
        : _period(period), _maxItems(maxItems), _clock(std::move(clock)) {}

    void Add(int64_t value);
    PeriodicAverageSnapshot GetSnapshot();

private:
    struct Wrap {
        int64_t Value = 0;
        DateTime Time;
    };

    const TimeSpan _period;
    const int _maxItems;
    const ClockSource _clock;
    std::mutex _mutex;
    std::vector<Wrap> _items;
};
