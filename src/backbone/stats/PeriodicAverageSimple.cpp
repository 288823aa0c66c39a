/*
 * Collects timed samples and summarises the recent ones by sorting them, which is harmless because
 * expiry tests each sample's own time.
 */
#include "backbone/stats/PeriodicAverageSimple.h"

#include <algorithm>

void PeriodicAverageSimple::Add(int64_t value) {
    const std::lock_guard lock(_mutex);
    if (std::ssize(_items) < _maxItems)
        _items.push_back({value, _clock()});
}

PeriodicAverageSnapshot PeriodicAverageSimple::GetSnapshot() {
    const DateTime now = _clock();
    const std::lock_guard lock(_mutex);
    // A sample exactly one period old still counts.
    std::erase_if(_items, [&](const Wrap& item) { return now - item.Time > _period; });
    if (_items.empty())
        return {};

    std::ranges::sort(_items, {}, &Wrap::Value);
    const auto at = [this](double share) {
        // Ten samples give index 5 for 0.5 and 9 for 0.95; shares below one stay in range.
        return _items[static_cast<size_t>(static_cast<double>(_items.size()) * share)].Value;
    };
    return {.Min = _items.front().Value,
            .Max = _items.back().Value,
            .Med = at(0.5),
            .Perc75 = at(0.75),
            .Perc90 = at(0.9),
            .Perc95 = at(0.95),
            .Count = std::ssize(_items)};
}
