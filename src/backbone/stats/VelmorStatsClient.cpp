/*
 * Builds one prefix at construction and puts it before the name of each metric passed to the
 * Graphite client. Instances on one machine differ only by the checksum of their working
 * directory, so two of the same service started in one directory share their metric paths.
 */
#include "backbone/stats/VelmorStatsClient.h"

#include "base/Log.h"
#include "core/sharedlogic/codecs/Crc32.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::string MachineName() {
    utsname names{};
    uname(&names);
    return names.nodename;
}

} // namespace

std::string VelmorStatsClient::StatisticsHost() {
    const char* host = std::getenv("BOUGHKEEP_STATS_HOST");
    return host ? host : "127.0.0.1";
}

std::unique_ptr<VelmorStatsClient> VelmorStatsClient::Create(std::string_view serviceName) {
    return std::make_unique<VelmorStatsClient>(serviceName);
}

VelmorStatsClient::VelmorStatsClient(std::string_view serviceName, std::string host, int port)
    : _graphiteClient(std::move(host), port) {
    // The directory is read just once, so a later change of it leaves the prefix as it was.
    const std::string machine = MachineName();
    const std::string directory = std::filesystem::current_path();
    _prefix = fmt::format("{}.{}.h{}", serviceName, machine, Crc32::Compute(AsBytes(directory)));
    Log::Info("Machine name: {}, dir: {}, stats prefix: {}.", machine, directory, _prefix);
}

void VelmorStatsClient::SendStat(std::string_view statName, const StatValue& value) {
    _graphiteClient.SendStat(fmt::format("{}.{}", _prefix, statName), value);
}
