#pragma once

#include "base/Event.h"
#include "core/protocol/CommandBatch.h"
#include "core/sharedlogic/codecs/CommandCode.h"
#include "core/sharedlogic/runtime/ISharedLogic.h"
#include "engine/scene/Component.h"
#include "formats/Serializer.h"

#include <filesystem>
#include <functional>

class Config;
class IStorage;
class RequestQueue;
class SharedTime;
class StorageException;
struct RequestQueueItem;
struct Response;

// The one gate between the game and the player's persistent state. It numbers each command, runs it at once
// and delivers its deferred events; at the end of the frame it flushes the frame's commands as Config says:
//
//   local     saves the state;
//   offline   saves the commands and the state together, then uploads the stored log;
//   online    uploads the commands, then saves the state.
//
// A save that fails is tried again at every flush, and told once. After a command has thrown, the state is
// half changed: nothing more is run or saved, so the last good save stands. Game code sends through
// SharedLogicCommand.
class CommandProcessor : public Component {
public:
    // After the shared logic has run a command, before its deferred events.
    Event<> OnCommandProcessed;
    // After a flush has put the state on the disk, with the serial number of the last command in it.
    Event<int32_t> OnSyncFinished;
    // When saves begin to fail, and when one gets through again. A failure that lasts is raised once.
    Event<const StorageException&> OnSaveFailed;
    Event<> OnSaveRestored;
    // Set by a verdict that replaced the stored profile: commands do nothing from then on.
    bool BlockedUntilGameRestart = false;

    // The process's processor, which the first call brings into being.
    static CommandProcessor& Instance();

    // Packs an argument record and executes it.
    template <typename TResult = void, typename TCmd>
    static TResult Process(const TCmd& arguments) {
        return Instance().ExecuteCommand<TResult>(
            Pack(CommandCode::Of<TCmd>, Serializer::Serialize(arguments)));
    }

    // Takes a serialised CommandContainer. A refused command gives the default result; one that fails, or
    // that is sent from inside another, throws.
    template <typename T = void>
    T ExecuteCommand(Bytes container, const std::function<void()>& onProcessingFinished = {}) {
        return ResultAs<T>(Execute(std::move(container), onProcessingFinished));
    }

    // These three work on the process's store.
    static void ApplyCommandsFromLogToState(ISharedLogic& sharedLogic);
    static int32_t FirstCommandSerialNumber();
    static int32_t LastCommandSerialNumber();

    void WipeCommandsLogAndRequestsInQueue();
    void OnCriticalError(const std::string& message);

    // The server's time if there is a clock for it, else the device's.
    DateTime CommandTimestamp() const;
    double TimeSinceLastSync() const;
    bool IsTimeToSync() const;
    bool HaveDataInRAM() const;
    bool NoRequestInProgress() const;
    // Whether the backend is in use.
    bool DebugModeDisabled() const;
    static std::filesystem::path LogPath();

    bool SyncAllowed() const { return _syncAllowed; }
    // Allowing it flushes at once.
    void SetSyncAllowed(bool allowed);
    // Flushes without waiting for a full batch or for the time between two flushes.
    void FlushNow();

    static constexpr auto Dependencies(auto field) {
        using P = CommandProcessor;
        return std::tuple{field("_sharedTime", &P::_sharedTime), field("_config", &P::_config),
                          field("_sharedLogic", &P::_sharedLogic), field("_requestQueue", &P::_requestQueue),
                          field("_storage", &P::_storage)};
    }

private:
    static Bytes Pack(int32_t commandId, Bytes arguments);

    void OnStart() override;
    void OnLateFrame() override;
    void OnApplicationQuit() override;
    Routine WaitForSharedLogic();
    void Init();

    CommandResult Execute(Bytes container, const std::function<void()>& onProcessingFinished);
    CommandResult ProcessCommand(const Command& command);

    void Flush();
    void FlushAsConfigured(bool isBufferDue);
    void FlushLocal();
    void FlushOffline();
    void FlushOnline();
    bool WriteCommandsToStore();
    std::optional<CommandBatch> ReadBatchFromStore();
    void FinishSave(int32_t serialNumber);

    void SendCommandsToServer(const CommandBatch& batch, int32_t hash);
    void RemoveUploadedCommands(const std::vector<int32_t>& serialNumbers);
    void OnFailedRequest(const Response* response, const std::exception& error);

    std::vector<Command>& BufferedCommands() { return *_ramBuffer.commandsList; }

    Ref<SharedTime> _sharedTime;
    std::shared_ptr<const Config> _config;
    std::shared_ptr<ISharedLogic> _sharedLogic;
    std::shared_ptr<RequestQueue> _requestQueue;
    Ref<IStorage> _storage;

    // The commands executed since the last flush.
    CommandBatch _ramBuffer;
    // Online: the state that goes with the last upload, until it has been saved, and its serial number.
    std::optional<Bytes> _unsavedState;
    int32_t _unsavedSerialNumber = 0;
    std::shared_ptr<RequestQueueItem> _syncRequest;
    double _lastServerSyncTimestamp = 0;
    std::string _lastCriticalError;

    bool _isReady = false;
    // Stays set when a command throws.
    bool _commandInProgress = false;
    bool _isSaveOwed = false;
    bool _isSaveFailing = false;
    bool _syncAllowed = true;
};

// A command that is to be executed later, and what to call then.
struct DelayedCommand {
    std::any Cmd;
    std::function<void()> Finished;
};

namespace CommandProcessorEventHandler {

std::filesystem::path JsonSavePath();

} // namespace CommandProcessorEventHandler
