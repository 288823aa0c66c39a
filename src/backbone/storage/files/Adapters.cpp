/*
 * Passes the file store's logging and preference calls on to the engine's static services, so that
 * code written against the two interfaces needs no engine.
 */
#include "backbone/storage/files/Adapters.h"

#include "backbone/log/ServerLog.h"
#include "base/Log.h"
#include "engine/platform/Preferences.h"

namespace SaveSystem::FileSystemStorage {

// Inside this class plain Log names the member function, so the leading :: is needed to reach the
// global logger.
void EngineLog::LogWarning(const std::string& message) {
    ::Log::Warning(message);
}

void EngineLog::LogError(const std::string& message) {
    ::Log::Error(message);
}

void EngineLog::Log(const std::string& message) {
    ::Log::Info(message);
}

void EngineLog::ServerLogError(const std::string& tag, const std::string& message) {
    ServerLog::LogError(tag, message);
}

void EngineLog::ServerLogInfo(const std::string& tag, const std::string& message) {
    ServerLog::LogInfo(tag, message);
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

void PreferencesStore::SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    // Saving must come after the set, or the new number would miss this save. SetString makes no
    // such call.
    Preferences::Save();
}

int PreferencesStore::GetInt(const std::string& key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

} // namespace SaveSystem::FileSystemStorage
