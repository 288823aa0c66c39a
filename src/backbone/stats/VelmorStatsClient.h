#pragma once

#include "backbone/stats/GraphiteClient.h"

// A service's metrics on the statistics server, under a path that tells its instances apart:
// "<service>.<machine>.h<CRC-32 of the working directory>.<metric>".
class VelmorStatsClient {
public:
    static constexpr int GraphitePort = 2003;

    // That named by the environment variable BOUGHKEEP_STATS_HOST, else this machine.
    static std::string StatisticsHost();

    static std::unique_ptr<VelmorStatsClient> Create(std::string_view serviceName);
    explicit VelmorStatsClient(std::string_view serviceName, std::string host = StatisticsHost(),
                               int port = GraphitePort);

    void SendStat(std::string_view statName, const StatValue& value);

private:
    std::string _prefix;
    GraphiteClient _graphiteClient;
};
