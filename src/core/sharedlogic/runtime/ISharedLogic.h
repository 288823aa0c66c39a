#pragma once

#include "base/Bytes.h"
#include "base/Guid.h"
#include "base/Ticks.h"
#include "core/di/Container.h"
#include "core/sharedlogic/runtime/ScheduledAction.h"

#include <any>
#include <span>

class ISerializer;
struct Command;
struct ModuleType;

// What came of a command: nothing at all when it was skipped, else what its method returned, if anything.
using CommandResult = std::optional<std::any>;

// The result as the caller expects it; a skipped command gives the default.
template <typename T>
T ResultAs([[maybe_unused]] const CommandResult& result) {
    if constexpr (!std::is_void_v<T>)
        return result ? std::any_cast<T>(*result) : T();
}

// The player's persistent state, which changes only by executing commands, one at a time and in the order
// of their serial numbers. Whoever runs a command then raises OnExecuteScheduled, calls
// ExecuteOrderedScheduledActions, and only after that reads the state or its hash.
class ISharedLogic : public IScheduledActionCaller {
public:
    // A hash of the state that leaves out who the player is and how many commands led to it.
    virtual int32_t GetStateControlHash() = 0;
    // The whole profile, as it is saved and uploaded.
    virtual Bytes SerializedState() = 0;

    // Replays consecutive commands. Their deferred events stay queued.
    virtual void ApplyCommands(std::span<const Command> commands) = 0;

    // Skips a command that the state already holds, and throws for one that leaves a gap. Nothing is rolled
    // back when a command fails. While it runs, the rules' clock stands at its timestamp.
    virtual CommandResult Execute(const Command& command) = 0;
    template <typename T = void>
    T Process(const Command& command) {
        return ResultAs<T>(Execute(command));
    }

    virtual void ExecuteOrderedScheduledActions() = 0;

    virtual int32_t CommandSerialNumber() const = 0;
    virtual void SetCommandSerialNumber(int32_t serialNumber) = 0;
    virtual uint32_t SharedLogicVersion() const = 0;
    virtual void SetSharedLogicVersion(uint32_t version) = 0;
    // The time of the running command, or of the last.
    virtual DateTime CommandTimestamp() const = 0;
    virtual void SetCommandTimestamp(DateTime timestamp) = 0;
    virtual Guid PlayerId() const = 0;
    virtual void SetPlayerId(const Guid& id) = 0;
    virtual std::string PlayerName() const = 0;

    // Its own container, which holds the modules and the definitions. It is not the process's.
    virtual ::Container& Container() = 0;
    template <typename T>
    std::shared_ptr<T> GetModule() {
        return Container().Resolve<T>();
    }
    virtual std::span<const ModuleType> SerializableModules() const = 0;

    virtual const ISerializer& Serializer() const = 0;
    virtual void SetSerializer(std::shared_ptr<const ISerializer> serializer) = 0;

    virtual void Log(const std::string& message) = 0;

    // Dumps for people to read.
    virtual std::string StateInJson() = 0;
    virtual std::string CommandsInJson(std::span<const Command> commands) = 0;
    virtual std::string GetHumanReadableInfo(std::string_view format) = 0;

protected:
    ~ISharedLogic() = default;
};

namespace SharedLogicSettings {

inline Global<bool> IsDebug;

} // namespace SharedLogicSettings
