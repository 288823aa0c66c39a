#pragma once

#include "backbone/log/LogMessage.h"
#include "engine/scene/Component.h"

#include <filesystem>

class Config;
class IPlayerIdProvider;
class ITimeProvider;

// The remote log: tagged lines that are posted to a log server in batches and kept in a file until they have
// arrived. It records nothing unless Config enables it and the container has an ITimeProvider.
class ServerLog : public Component {
public:
    // The first call brings the component into being.
    static void Log(LogLevel level, std::string_view tag, std::string_view message);
    static void LogInfo(std::string_view tag, std::string_view message) { Log(LogLevel::Log, tag, message); }
    static void LogDebug(std::string_view tag, std::string_view message) {
        Log(LogLevel::Debug, tag, message);
    }
    static void LogError(std::string_view tag, std::string_view message) {
        Log(LogLevel::Error, tag, message);
    }
    static void LogException(std::string_view tag, std::string_view message) {
        Log(LogLevel::Exception, tag, message);
    }

    // "Undefined" until it is set.
    static const std::string& GameName();
    static void SetGameName(std::string name);
    // That of the last line recorded on this device.
    static int MessageNumber();
    static void SetMessageNumber(int number);
    static ::Platform Platform();
    static std::filesystem::path ServerLogPath();

    virtual void LogMessage(LogLevel level, std::string_view tag, std::string_view message);
    // Writes the unsent lines to their file, and returns what it wrote.
    Bytes SaveLogs();

    static constexpr auto Dependencies(auto field) {
        using S = ServerLog;
        return std::tuple{field("_timeProvider", &S::_timeProvider), field("_config", &S::_config),
                          field("_playerIdProvider", &S::_playerIdProvider)};
    }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Real seconds from start-up before anything is posted.
    static constexpr double MaxSyncDelay = 2;
    static constexpr int MaxResendAttemps = 15;

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    bool CanRecord() const { return _timeProvider && _config && _playerIdProvider; }
    void KeepUnsentLines();
    void RestorePreviousRun();
    Routine PostForever();
    Routine PostBatch();

    Ref<ITimeProvider> _timeProvider;
    std::shared_ptr<const Config> _config;
    Ref<IPlayerIdProvider> _playerIdProvider;
    LogMessagesGroup _messages;
    bool _isRestored = false;
};
