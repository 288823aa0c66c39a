#pragma once

#include "base/Format.h"

// The value of a metric: anything that can be written as text.
struct StatValue {
    template <typename T>
    StatValue(const T& value) : Text(Format("{0}", value)) {
        if constexpr (std::floating_point<T>)
            Real = value;
    }

    std::string Text;
    // Of a float or a double, for the clients that want all its digits.
    std::optional<double> Real;
};

// Where a server or a tool sends its metrics. Any thread may send.
class StatsClient {
public:
    virtual ~StatsClient() = default;

    // Stamped with the present time.
    void SendStat(std::string_view counter, const StatValue& value);
    // `ts` is in Unix seconds.
    virtual void SendStat(std::string_view counter, const StatValue& value, int64_t ts) = 0;
};

// Prints each metric on standard output.
class ConsoleStatsClient final : public StatsClient {
public:
    using StatsClient::SendStat;
    void SendStat(std::string_view counter, const StatValue& value, int64_t ts) override;
};
