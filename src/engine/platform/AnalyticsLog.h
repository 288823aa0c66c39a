#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Stands in for a phone's analytics service: events become lines in the log and go nowhere else.
namespace AnalyticsLog {

struct Settings {
    // Never logged.
    std::string ApiKey;
    bool CrashReporting = false;
    bool DebugLogging = false;
};

using Parameters = std::vector<std::pair<std::string, std::string>>;

void Start(const Settings& settings);
// Logs "Analytics: Name {Key=Value, Key=Value}".
void LogEvent(std::string_view name, const Parameters& parameters = {});

} // namespace AnalyticsLog
