/*
 * Takes the game's changes to the player's state as numbered commands, runs each on the shared
 * logic at once and carries the outcome to the store and the server. Execute gives a command its
 * time and number, ProcessCommand buffers and runs it, and the deferred events follow. The
 * late-frame flush empties the buffer in one of three ways chosen from the config. Init has to
 * come first, since it fills the dependencies; the start routine and an early Execute both see to
 * it. _commandInProgress, BlockedUntilGameRestart and _syncAllowed can each hold back a flush.
 */
#include "backbone/commands/CommandProcessor.h"

#include "backbone/Config.h"
#include "backbone/log/ServerLog.h"
#include "backbone/requests/RequestQueue.h"
#include "backbone/requests/RequestQueueEventProcessor.h"
#include "backbone/requests/SharedTime.h"
#include "backbone/storage/Storage.h"
#include "base/Exceptions.h"
#include "base/Log.h"
#include "base/Rounding.h"
#include "base/UtcClock.h"
#include "core/di/ContainerHolder.h"
#include "core/protocol/CommandContainer.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "rules/SharedLogicCore.h"

#include <fmt/ranges.h>

namespace {

constexpr std::string_view LogTag = "SaveSystem";
constexpr std::string_view CriticalPrefix = "CRITICAL EXCEPTION IN SHARED LOGIC: ";

Global<Ref<CommandProcessor>> instance;

std::vector<int32_t> SerialNumbersOf(const std::vector<Command>& commands) {
    std::vector<int32_t> serialNumbers;
    for (const Command& command : commands)
        serialNumbers.push_back(command.SerialNumber);
    return serialNumbers;
}

void LogSerialNumbers(std::string_view what, const std::vector<int32_t>& serialNumbers) {
    ServerLog::LogInfo(LogTag, fmt::format("{}: {}", what, fmt::join(serialNumbers, ", ")));
}

std::vector<SaveSystem::Command> ReadLog(IStorage& storage) {
    return storage.GetCommands(storage.FirstCommandSerial(), storage.LastCommandSerial());
}

// The control hash and the version fields are left behind; ReadBatchFromStore puts them on the
// batch instead.
Command CommandOf(const SaveSystem::Command& stored) {
    return {.Timestamp = stored.Timestamp,
            .SerialNumber = stored.SerialNumber,
            .SerializedCommandData = stored.SerializedCommandData};
}

// Answers are unsigned, and a stored profile that cannot be loaded would stop every later start.
std::optional<Bytes> IfLoadable(const std::optional<Bytes>& profile) {
    if (!profile)
        return std::nullopt;
    try {
        // Building the core is the whole test. The object is dropped, and the bytes go back as
        // they came.
        const SharedLogicCore trial(Serializer::Deserialize<S::UserProfile>(*profile),
                                    Resolve<Definitions>());
        return profile;
    } catch (const std::exception& error) {
        Log::Error("CommandProcessor: the server's profile cannot be loaded and is ignored: {}",
                   error.what());
        return std::nullopt;
    }
}

} // namespace

CommandProcessor& CommandProcessor::Instance() {
    if (!*instance)
        *instance = Resolve<CommandProcessor>();
    return **instance;
}

// Looks up the store itself, so the log can be replayed into the given shared logic without a
// processor. The commands go over in one call, in the order the store gave them.
void CommandProcessor::ApplyCommandsFromLogToState(ISharedLogic& sharedLogic) {
    std::vector<Command> commands;
    for (const SaveSystem::Command& stored : ReadLog(*Resolve<IStorage>()))
        commands.push_back(CommandOf(stored));
    sharedLogic.ApplyCommands(commands);
}

int32_t CommandProcessor::FirstCommandSerialNumber() {
    return Resolve<IStorage>()->FirstCommandSerial();
}

int32_t CommandProcessor::LastCommandSerialNumber() {
    return Resolve<IStorage>()->LastCommandSerial();
}

void CommandProcessor::WipeCommandsLogAndRequestsInQueue() {
    ServerLog::LogInfo(LogTag, "CommandProcessor: WipeCommandsLogAndRequestsInQueue()");
    if (_syncRequest)
        _requestQueue->CancelRequest(std::exchange(_syncRequest, nullptr));
    _storage->RemoveCommandsRange(_storage->FirstCommandSerial(), _storage->LastCommandSerial());
}

void CommandProcessor::OnCriticalError(const std::string& message) {
    // Some of these come back with every command or every flush.
    if (std::exchange(_lastCriticalError, message) != message)
        Log::Error("CommandProcessor: {}", message);
    RequestQueueEventProcessor::OnSharedLogicExceptionEvent.Raise(message);
    ServerLog::LogException(LogTag, "CommandProcessor: " + message);
}

DateTime CommandProcessor::CommandTimestamp() const {
    return _sharedTime ? _sharedTime->Now() : DeviceClock::UtcNow();
}

double CommandProcessor::TimeSinceLastSync() const {
    return Time::RealTimeSinceStartup() - _lastServerSyncTimestamp;
}

// False without a config, so Flush does nothing before Init. The comparison is strict: with a
// timeout of 30 and the last flush at 100, 130 is too early and 130.1 is not.
bool CommandProcessor::IsTimeToSync() const {
    return _config && TimeSinceLastSync() > _config->CommandsSyncTimeout;
}

bool CommandProcessor::HaveDataInRAM() const {
    return _config && std::ssize(*_ramBuffer.commandsList) >= _config->CommandsBatchSize;
}

bool CommandProcessor::NoRequestInProgress() const {
    return !_syncRequest || _syncRequest->Finished;
}

bool CommandProcessor::DebugModeDisabled() const {
    return _config && !_config->UseLocalState;
}

std::filesystem::path CommandProcessor::LogPath() {
    return Device::DataFolder() / "commands.txt";
}

// The value is stored first because the flush reads it. That flush still has to pass IsTimeToSync,
// and after false it stops in FlushAsConfigured.
void CommandProcessor::SetSyncAllowed(bool allowed) {
    _syncAllowed = allowed;
    Flush();
}

Bytes CommandProcessor::Pack(int32_t commandId, Bytes arguments) {
    return Serializer::Serialize(
        S::CommandContainer{.CommandId = commandId, .CommandData = std::move(arguments)});
}

void CommandProcessor::OnStart() {
    StartRoutine(WaitForSharedLogic());
}

void CommandProcessor::OnLateFrame() {
    Flush();
}

// Saves what was still waiting for its flush. Not online, where the upload could no longer follow the save.
void CommandProcessor::OnApplicationQuit() {
    // The buffer is tested first: it holds a command only after Init, which also makes sure that
    // _config is set.
    if (!BufferedCommands().empty() && (_config->UseLocalState || _config->EnableOfflineSharedLogic))
        FlushNow();
}

Routine CommandProcessor::WaitForSharedLogic() {
    Storage::TryRegisterDefaultSqLiteStorage();
    while (!ContainerHolder::Container().IsRegistred<ISharedLogic>())
        co_await NextFrame();
    // Execute may have run Init during the wait, and a second run would subscribe OnFailedRequest
    // again.
    if (!_isReady)
        Init();
}

void CommandProcessor::Init() {
    BuildUp(this);
    if (!_sharedLogic)
        throw std::logic_error("CommandProcessor: there is no shared logic yet");
    _isReady = true;

    // Queries between commands have to agree with the commands on what time it is.
    RulesClock::SetSource([self = Ref<CommandProcessor>(this)] {
        return self ? self->CommandTimestamp() : DeviceClock::UtcNow();
    });

    if (!_sharedTime)
        Log::Info("CommandProcessor: shared time is null - user can cheat with time");
    // Execute and the flush methods read _config without a test, so it must not stay null.
    if (!_config) {
        Log::Info("CommandProcessor: _config is null, using default");
        _config = std::make_shared<Config>();
    }
    if (_requestQueue)
        _requestQueue->OnFailed.Subscribe(this, &CommandProcessor::OnFailedRequest);
    else
        Log::Info("CommandProcessor: _requestQueue is null, user progress won't be sent to server");
}

CommandResult CommandProcessor::Execute(Bytes container, const std::function<void()>& onProcessingFinished) {
    if (BlockedUntilGameRestart)
        return std::nullopt;
    if (!_isReady)
        Init();
    if (_requestQueue && _requestQueue->IsFrozen()) {
        OnCriticalError(fmt::format("{}request queue is frozen", CriticalPrefix));
        return std::nullopt;
    }
    if (std::exchange(_commandInProgress, true))
        throw std::logic_error("You can't call Shared Logic command during execution of another command");

    CommandResult result;
    try {
        // The next number is one past the state's own, so 41 gives 42. The sum is made in 64 bits,
        // so 2147483647 reaches CheckedInt32 as 2147483648 and not as a wrapped negative.
        result =
            ProcessCommand({.Timestamp = CommandTimestamp().Ticks(),
                            .SerialNumber = CheckedInt32(int64_t{_sharedLogic->CommandSerialNumber()} + 1),
                            .SerializedCommandData = std::move(container)});
    } catch (const std::exception& error) {
        OnCriticalError(fmt::format("{}{}\n{}\n", CriticalPrefix, InnerExceptionText(error), error.what()));
        // The new exception carries the player's id, with the original nested inside it. This way
        // out skips the reset below, so _commandInProgress stays set.
        std::throw_with_nested(std::runtime_error(_sharedLogic->PlayerId().ToString()));
    }
    // Reset before the deferred events, so that their handlers and the callback may send commands
    // and the Flush below is not turned away.
    _commandInProgress = false;

    _sharedLogic->OnExecuteScheduled().Raise();
    _sharedLogic->ExecuteOrderedScheduledActions();
    if (onProcessingFinished)
        onProcessingFinished();
    if (_config->DontPackMultipleCommands)
        Flush();
    return result;
}

CommandResult CommandProcessor::ProcessCommand(const Command& command) {
    // Buffered before it runs, so a command that throws is in the buffer too; the flag that
    // Execute leaves set keeps it from being flushed.
    BufferedCommands().push_back(command);
    _ramBuffer.SharedLogicCrc = _config->SharedConfig.SharedLogicCrc;
    _ramBuffer.DefinitionsVersion = _config->SharedConfig.DefinitionsVersion;

    CommandResult result = _sharedLogic->Execute(command);
    // _commandInProgress is still set here, so a handler that sends a command gets an exception.
    OnCommandProcessed.Raise();
    return result;
}

// Skips the time and batch size tests, but the holds in FlushAsConfigured still apply.
void CommandProcessor::FlushNow() {
    FlushAsConfigured(!BufferedCommands().empty());
}

void CommandProcessor::Flush() {
    if (IsTimeToSync())
        FlushAsConfigured(HaveDataInRAM());
}

void CommandProcessor::FlushAsConfigured(bool isBufferDue) {
    if (BlockedUntilGameRestart || !_isReady || !_syncAllowed || _commandInProgress)
        return;

    try {
        // A save still owed, or commands left in the store, are reason enough to go on without a
        // full buffer. Returning here leaves the timestamp alone, so Flush asks again in the next
        // frame.
        if (!_isSaveOwed && !isBufferDue && !_storage->IsHaveAnyCommands())
            return;
        _lastServerSyncTimestamp = Time::RealTimeSinceStartup();

        if (_config->UseLocalState)
            FlushLocal();
        else if (_config->EnableOfflineSharedLogic)
            FlushOffline();
        else
            FlushOnline();
    } catch (const StorageException& error) {
        // The store has logged it. Nothing is lost as long as a later flush gets through.
        _storage->Rollback();
        // Only a failed save is told, not a store error that comes after the save went through.
        // exchange lets just the first failure of a run raise the event.
        if (_isSaveOwed && !std::exchange(_isSaveFailing, true))
            OnSaveFailed.Raise(error);
    }
}

void CommandProcessor::FlushLocal() {
    // Owed until FinishSave: if the store throws, the flag stays set and the buffer stays full, so
    // the next flush saves again.
    _isSaveOwed = true;
    _storage->SetUserProfile(_sharedLogic->SerializedState());
    BufferedCommands().clear();
    FinishSave(_sharedLogic->CommandSerialNumber());
}

void CommandProcessor::FlushOffline() {
    if (!BufferedCommands().empty() && !WriteCommandsToStore())
        return;
    // Commands under way stay in the store until the server accepts them, so reading the log now
    // would pick them up a second time. The new ones are already on disk and can wait.
    if (!NoRequestInProgress())
        return;

    if (const std::optional<CommandBatch> batch = ReadBatchFromStore()) {
        LogSerialNumbers("Commands read from disk", SerialNumbersOf(*batch->commandsList));
        SendCommandsToServer(*batch, batch->controlHash);
    }
}

// The saved state never runs ahead of what has been queued for upload, or the server would miss commands.
void CommandProcessor::FlushOnline() {
    if (NoRequestInProgress()) {
        // The batch is serialised within this call, so the buffer can be cleared below.
        SendCommandsToServer(_ramBuffer, _sharedLogic->GetStateControlHash());
        if (!BufferedCommands().empty()) {
            _unsavedState = _sharedLogic->SerializedState();
            _unsavedSerialNumber = _sharedLogic->CommandSerialNumber();
        }
        BufferedCommands().clear();
    }
    // A state left over from a failed save gets its next try here, even while a request is under
    // way.
    if (!_unsavedState)
        return;

    _isSaveOwed = true;
    _storage->SetUserProfile(_unsavedState);
    _unsavedState.reset();
    FinishSave(_unsavedSerialNumber);
}

bool CommandProcessor::WriteCommandsToStore() {
    _isSaveOwed = true;
    try {
        _storage->BeginTransaction();
        for (const Command& command : BufferedCommands()) {
            // The hash describes the state as it is now, which is the state after the last
            // command. Of commands 7, 8 and 9, only 9 gets one.
            const bool isLast = &command == &BufferedCommands().back();
            _storage->AddCommand(
                {.SerialNumber = command.SerialNumber,
                 .SerializedCommandData = *command.SerializedCommandData,
                 .SharedLogicCrc = _config->SharedConfig.SharedLogicCrc,
                 .DefinitionsVersion = _config->SharedConfig.DefinitionsVersion,
                 .Hash = isLast ? std::optional(_sharedLogic->GetStateControlHash()) : std::nullopt,
                 .Timestamp = command.Timestamp});
        }
        _storage->SetUserProfile(_sharedLogic->SerializedState());
        _storage->Commit();
    } catch (const StorageException&) {
        // Passed up to FlushAsConfigured, which rolls back and counts the failed save. Other
        // errors are rolled back below, and false keeps FlushOffline from going on to the upload.
        throw;
    } catch (const std::exception& error) {
        _storage->Rollback();
        OnCriticalError(
            fmt::format("Something went really wrong during operating with storage: {} ", error.what()));
        return false;
    }

    const std::vector<int32_t> written = SerialNumbersOf(BufferedCommands());
    // Cleared before FinishSave, whose handlers may send commands that belong to the next flush.
    BufferedCommands().clear();
    FinishSave(_sharedLogic->CommandSerialNumber());
    LogSerialNumbers("Commands written to disk", written);
    return true;
}

// The server replays a batch on one version of the rules, so it ends where the version changes.
std::optional<CommandBatch> CommandProcessor::ReadBatchFromStore() {
    const std::vector<SaveSystem::Command> stored = ReadLog(*_storage);
    CommandBatch batch{.IsEditor = Device::IsEditor()};
    // An empty batch means there is nothing to send; no batch at all means that a hash is missing.
    if (stored.empty())
        return batch;

    batch.SharedLogicCrc = stored.front().SharedLogicCrc;
    batch.DefinitionsVersion = stored.front().DefinitionsVersion;
    for (const SaveSystem::Command& command : stored) {
        if (command.SharedLogicCrc != batch.SharedLogicCrc ||
            command.DefinitionsVersion != batch.DefinitionsVersion)
            break;
        batch.commandsList->push_back(CommandOf(command));
    }

    const size_t count = batch.commandsList->size();
    // The first command matches itself, so count is at least 1. If 5, 6 and 7 share a version and
    // 8 does not, count is 3 and the hash comes from 7; 8 is left for a later batch.
    if (const std::optional<int32_t> hash = stored[count - 1].Hash) {
        batch.controlHash = *hash;
        return batch;
    }
    // The number is a place in the log, not a serial number: 3 of 5 commands gives #3, the first
    // of the new version, and 3 of 3 gives #2, the last one.
    OnCriticalError(
        count < stored.size()
            ? fmt::format("Command version changed, but I can't find command hash in prev command: #{}",
                          count)
            : fmt::format("Can't find command hash in last command: #{}", count - 1));
    return std::nullopt;
}

void CommandProcessor::FinishSave(int32_t serialNumber) {
    _isSaveOwed = false;
    OnSyncFinished.Raise(serialNumber);
    if (std::exchange(_isSaveFailing, false))
        OnSaveRestored.Raise();
}

void CommandProcessor::SendCommandsToServer(const CommandBatch& batch, int32_t hash) {
    if (batch.commandsList->empty()) {
        ServerLog::LogInfo(LogTag,
                           "CommandProcessor: I don't have anything to send. Have you got some exceptions in "
                           "read/write commands log?");
        return;
    }
    if (!_requestQueue)
        return;

    Request header;
    header.ProcessCommandsBatchRequest = {.hashCode = hash,
                                          .CommandCount = static_cast<int32_t>(batch.commandsList->size()),
                                          .IsEditor = Device::IsEditor() || Device::IsDebugBuild(),
                                          .ClientFlag = true};
    // The numbers are copied because the buffer may be cleared before the answer comes. Only the
    // offline way has a log to trim.
    const auto onAccepted = [self = Ref<CommandProcessor>(this),
                             serialNumbers = SerialNumbersOf(*batch.commandsList)](const Response&,
                                                                                   const DataCollection&) {
        if (self && self->_config->EnableOfflineSharedLogic)
            self->RemoveUploadedCommands(serialNumbers);
    };
    _syncRequest = _requestQueue->SendRequest("ProcessCommandsBatchRequest", std::move(header), onAccepted,
                                              Serializer::Serialize(batch), _sharedLogic->SerializedState());
}

// Should this fail, the commands go up once more, and the server skips what it already has.
void CommandProcessor::RemoveUploadedCommands(const std::vector<int32_t>& serialNumbers) {
    LogSerialNumbers("Commands sent to server", serialNumbers);
    try {
        // The list cannot be empty, as SendCommandsToServer has turned that case away. For 5, 6
        // and 7 the range is 5 to 7, so a command 8 written meanwhile stays.
        _storage->RemoveCommandsRange(serialNumbers.front(), serialNumbers.back());
    } catch (const std::exception& error) {
        ServerLog::LogError(LogTag, fmt::format("Can't remove log bytes exception {} ", error.what()));
    }
}

// The game goes on showing the old state; the server's profile is loaded at the next start.
void CommandProcessor::OnFailedRequest(const Response* response, const std::exception&) {
    using enum ResponseCode;
    // No response counts as undefined and returns below, so response is not null after that test.
    const ResponseCode code = response ? response->ResponseCode : UNDEFINED_RESPONSE;
    if (code != HASH_CHECK_FAILED && code != LOST_COMMANDS && code != WRONG_SESSION)
        return;

    // Set before the store is touched, so that no later flush writes the old state over the
    // server's profile.
    BlockedUntilGameRestart = true;
    const std::optional<Bytes> profile = IfLoadable(response->ActualUserProfile);
    try {
        // Both or neither: an old log over the new profile would collide with every later command.
        _storage->BeginTransaction();
        _storage->SetUserProfile(profile);
        WipeCommandsLogAndRequestsInQueue();
        _storage->Commit();
    } catch (const StorageException&) {
        _storage->Rollback();
    }
}

std::filesystem::path CommandProcessorEventHandler::JsonSavePath() {
    return Device::DataFolder() / "saveRealtime.json";
}
