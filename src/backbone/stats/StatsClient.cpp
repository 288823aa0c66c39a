/*
 * Stamps a metric that comes without a time with the current Unix seconds and passes it to the
 * timed overload, which each client implements.
 */
#include "backbone/stats/StatsClient.h"

#include "base/UtcClock.h"
#include "core/sharedlogic/utilities/TimeUtils.h"

#include <fmt/core.h>

void StatsClient::SendStat(std::string_view counter, const StatValue& value) {
    SendStat(counter, value, TimeUtils::ConvertToUnixTimestamp(DeviceClock::SystemUtcNow()));
}

void ConsoleStatsClient::SendStat(std::string_view counter, const StatValue& value, int64_t ts) {
    fmt::print("'{}': '{}' ({})\n", counter, value.Text, ts);
}
