/*
 * Numbers log lines, holds them in memory and posts them to the log server in batches. Log finds
 * or registers the component on first use, and LogMessage appends to _messages. From OnStart on,
 * PostForever hands the waiting lines to PostBatch, which writes them to the file, sends them and
 * drops them once the server has accepted them. On pause, loss of focus and quit the unsent lines
 * go to that same file, and RestorePreviousRun puts them in front of the new ones on the next run.
 */
#include "backbone/log/ServerLog.h"

#include "backbone/Config.h"
#include "backbone/log/ServerLogEngineErrorsHandler.h"
#include "base/Files.h"
#include "core/di/ContainerHolder.h"
#include "core/di/scene/ContainerExtensions.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "utils/IPlayerIdProvider.h"
#include "utils/ITimeProvider.h"

namespace {

constexpr std::string_view MessageNumberKey = "ServerLogMessageNumber";
constexpr std::string_view UnnamedGame = "Undefined";
constexpr uintmax_t MaxFileSize = 1 << 20;

struct Statics {
    Ref<ServerLog> Instance;
    std::string GameName{UnnamedGame};
};

Global<Statics> statics;

// Registers T only when the container cannot resolve it, so that one already registered is used
// and not doubled.
template <typename T>
Ref<T> ResolveOrRegister() {
    if (Ref<T> existing = Resolve<T>())
        return existing;
    return ContainerExtensions::RegisterSceneSingleton<T>(ContainerHolder::Container(), Lifespan::Persistent)
        .template Resolve<T>();
}

// A status from 200 to 299 counts: 204 / 100 is 2, while a redirect's 302 / 100 is 3 and leads to
// a resend.
bool WasDelivered(const HttpTransfer& post) {
    return post.State == HttpState::Finished && post.Status / 100 == 2;
}

} // namespace

void ServerLog::Log(LogLevel level, std::string_view tag, std::string_view message) {
    if (!statics->Instance) {
        statics->Instance = ResolveOrRegister<ServerLog>();
        // Looked at only when ServerLog itself is being set up, so the errors handler is not
        // resolved again for each line.
        if (const auto config = Resolve<Config>(); config && config->LogCollectEngineErrors)
            ResolveOrRegister<ServerLogEngineErrorsHandler>();
    }
    statics->Instance->LogMessage(level, tag, message);
}

const std::string& ServerLog::GameName() {
    return statics->GameName;
}

void ServerLog::SetGameName(std::string name) {
    statics->GameName = std::move(name);
}

int ServerLog::MessageNumber() {
    return Preferences::GetInt(MessageNumberKey);
}

void ServerLog::SetMessageNumber(int number) {
    Preferences::SetInt(MessageNumberKey, number);
}

Platform ServerLog::Platform() {
    switch (Device::Runtime()) {
    case RuntimePlatform::Android:
        return Platform::Android;
    case RuntimePlatform::IPhone:
        return Platform::iOS;
    case RuntimePlatform::Linux:
        return Device::IsEditor() ? Platform::Editor : Platform::Standalone;
    }
    return Platform::Other;
}

std::filesystem::path ServerLog::ServerLogPath() {
    return Device::DataFolder() / "serverLog.bin";
}

void ServerLog::LogMessage(LogLevel level, std::string_view tag, std::string_view message) {
    if (!CanRecord() || !_config->LogServerEnabled)
        return;
    if (GameName() == UnnamedGame)
        ::Log::Info("Please set ServerLogClient.GameName to appropriate value");

    // First, because asking the store for it may log a line of its own.
    const Guid playerId = _playerIdProvider->PlayerId();
    // The number is stored before the line is built, because the text reads it back: a stored 41
    // becomes 42, and the line starts with "42 ".
    SetMessageNumber(MessageNumber() + 1);
    _messages.Messages.push_back({.Time = _timeProvider->Now(),
                                  .Message = fmt::format("{} {}", MessageNumber(), message),
                                  .Tag = std::string(tag),
                                  .Type = level,
                                  .PlayerId = playerId,
                                  .PlayerIdString = playerId.ToString(),
                                  .Game = GameName(),
                                  .BuildVersion = Device::GameVersion(),
                                  .Platform = Platform()});
    ::Log::Info("ServerLog: {} {}", tag, message);
}

Bytes ServerLog::SaveLogs() {
    // If this is called before OnStart, the old file has to be read first, or replacing it would
    // lose the lines of the previous run.
    RestorePreviousRun();
    Bytes bytes = ToBytes(ToJson(_messages));
    try {
        ReplaceFile(ServerLogPath(), bytes);
    } catch (const std::system_error&) {
        // The lines are still in memory, and there is no log left to tell.
    }
    return bytes;
}

void ServerLog::OnCreate() {
    BuildUp(this);
    if (!_config) {
        ::Log::Info("Config is null! ServerLogClient will not work");
        return;
    }
    if (!_config->LogServerEnabled)
        return;
    if (!_timeProvider) {
        ::Log::Info("ITimeProvider is null! ServerLogClient will not work. You can register it in container: "
                    "container.RegisterCustom<ITimeProvider>(() => container.Resolve<SharedTime>());");
    }
    if (!_playerIdProvider) {
        ::Log::Info(
            "IPlayerIdProvider is null!  ServerLogClient will not work. You can register it in container: "
            "container.RegisterCustom<IPlayerIdProvider>(() => container.Resolve<RequestQueue>());");
    }
}

void ServerLog::OnStart() {
    if (!CanRecord())
        return;
    RestorePreviousRun();
    if (_config->LogServerEnabled)
        StartRoutine(PostForever());
    else
        SetEnabled(false);
}

void ServerLog::OnApplicationPause(bool paused) {
    if (paused)
        KeepUnsentLines();
}

void ServerLog::OnApplicationFocus(bool focused) {
    if (!focused)
        KeepUnsentLines();
}

void ServerLog::OnApplicationQuit() {
    KeepUnsentLines();
}

void ServerLog::KeepUnsentLines() {
    // An empty list must not replace a file whose lines have not been read yet.
    if (!_messages.Messages.empty())
        SaveLogs();
}

void ServerLog::RestorePreviousRun() {
    // The flag is set before the file is read, so a failed read is not tried again and old lines
    // are not inserted twice.
    if (std::exchange(_isRestored, true))
        return;
    try {
        if (!std::filesystem::exists(ServerLogPath()))
            return;
        if (std::filesystem::file_size(ServerLogPath()) > MaxFileSize) {
            ::Log::Info("Server log is too big. Destroying server log");
            std::filesystem::remove(ServerLogPath());
            return;
        }
        const JsonDocument file(ReadTextFile(ServerLogPath()).value(), ServerLogPath());
        const auto earlier = FromJson<LogMessagesGroup>(file.Root()).Messages;
        // Older lines go in front, so that a batch keeps the order of recording.
        _messages.Messages.insert(_messages.Messages.begin(), earlier.begin(), earlier.end());
    } catch (const std::exception&) {
        // Old lines that cannot be read are not worth a new one.
    }
}

Routine ServerLog::PostForever() {
    for (;;) {
        // Waiting for the whole batch keeps posts from overlapping. PostBatch erases by count from
        // the front, so two at once could drop lines that were not sent.
        if (Time::RealTimeSinceStartup() > MaxSyncDelay && !_messages.Messages.empty())
            co_await PostBatch();
        co_await RealSeconds(1);
    }
}

// Lines that are added meanwhile, and those of a batch that never arrives, go out with the next.
Routine ServerLog::PostBatch() {
    // Lines recorded during the waits are appended behind these and stay when the first ones are
    // erased. The count holds only if the previous run is already restored, as OnStart sees to,
    // since SaveLogs could otherwise insert lines after it is taken.
    const auto count = std::ssize(_messages.Messages);
    const HttpRequest request{_config->LogServer + "WriteLog.ashx", SaveLogs(), "application/json"};

    for (int resends = 0;; ++resends) {
        const std::shared_ptr<HttpTransfer> post = Http::Send(request);
        do
            co_await RealSeconds(1);
        while (!post->IsDone());

        if (WasDelivered(*post))
            break;
        // The pauses between attempts grow by a second each, 1 + 2 + ... + 15 = 120 seconds in
        // all, so a batch is sent at most 16 times. After that its lines are still in memory, and
        // PostForever starts over with them.
        if (resends == MaxResendAttemps) {
            ::Log::Error("Unable to send log to server {}", _config->LogServer);
            co_return;
        }
        co_await RealSeconds(resends + 1);
    }

    _messages.Messages.erase(_messages.Messages.begin(), _messages.Messages.begin() + count);
    std::error_code ignored;
    std::filesystem::remove(ServerLogPath(), ignored);
}
