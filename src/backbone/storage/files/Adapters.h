#pragma once

#include <string>

// What the file store needs of its surroundings, and the engine's way of providing it.
namespace SaveSystem::FileSystemStorage {

class ILog {
public:
    virtual ~ILog() = default;

    virtual void LogWarning(const std::string& message) = 0;
    virtual void LogError(const std::string& message) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void ServerLogError(const std::string& tag, const std::string& message) = 0;
    virtual void ServerLogInfo(const std::string& tag, const std::string& message) = 0;
};

class IPreferencesStore {
public:
    virtual ~IPreferencesStore() = default;

    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
};

// The game's log and the remote log.
class EngineLog final : public ILog {
public:
    void LogWarning(const std::string& message) override;
    void LogError(const std::string& message) override;
    void Log(const std::string& message) override;
    void ServerLogError(const std::string& tag, const std::string& message) override;
    void ServerLogInfo(const std::string& tag, const std::string& message) override;
};

// The device's preferences.
class PreferencesStore final : public IPreferencesStore {
public:
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    // Goes to the disk at once: the profile's checksum has to keep step with its file.
    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key, int defaultValue) override;
};

} // namespace SaveSystem::FileSystemStorage
