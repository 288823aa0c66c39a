/*
 * Writes the start settings and each event to the log as info lines. Parameters are joined in
 * their given order, so a=1 and b=2 appear as {a=1, b=2}.
 */
#include "engine/platform/AnalyticsLog.h"

#include "base/Log.h"
#include "base/Parse.h"

void AnalyticsLog::Start(const Settings& settings) {
    Log::Info("Analytics: started (crash reporting: {}, debug logging: {})", settings.CrashReporting,
              settings.DebugLogging);
}

void AnalyticsLog::LogEvent(std::string_view name, const Parameters& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters)
        pairs.push_back(fmt::format("{}={}", key, value));
    Log::Info("Analytics: {} {{{}}}", name, Join(pairs, ", "));
}
