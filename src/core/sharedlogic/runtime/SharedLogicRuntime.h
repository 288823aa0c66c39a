#pragma once

#include "core/protocol/UserProfile.h"
#include "core/sharedlogic/runtime/ISharedLogic.h"
#include "core/sharedlogic/runtime/OrderedScheduledAction.h"

#include <vector>

class IFeature;
class ISharedLogicModule;
class ModuleProvider;
class SharedLogicUtils;
namespace S {
struct CommandContainer;
}

// All of a shared logic that does not depend on its definitions: it builds the modules over a profile, runs
// commands in serial order and turns the state back into bytes. Derive from SharedLogicDefault.
class SharedLogicRuntime : public Tracked, public ISharedLogic {
public:
    ~SharedLogicRuntime() override;

    Event<const std::string&> OnLogMessage;

    // Lets the users of another container resolve each module by its class.
    void RegisterModulesInContainer(::Container& clientContainer);

    int32_t GetStateControlHash() override;
    Bytes SerializedState() override;
    void ApplyCommands(std::span<const Command> commands) override;
    CommandResult Execute(const Command& command) override;
    Event<>& OnExecuteScheduled() override { return _onExecuteScheduled; }
    void ExecuteOrderedScheduledActions() override { _orderedScheduledActionCaller->Execute(); }

    int32_t CommandSerialNumber() const override { return _state.CommandSerialNumber; }
    void SetCommandSerialNumber(int32_t serialNumber) override { _state.CommandSerialNumber = serialNumber; }
    uint32_t SharedLogicVersion() const override { return _state.SharedLogicVersion; }
    void SetSharedLogicVersion(uint32_t version) override { _state.SharedLogicVersion = version; }
    DateTime CommandTimestamp() const override { return _commandTimestamp; }
    void SetCommandTimestamp(DateTime timestamp) override { _commandTimestamp = timestamp; }
    Guid PlayerId() const override { return Guid::FromBytes(_state.UserId.value()); }
    void SetPlayerId(const Guid& id) override { _state.UserId = id.ToBytes(); }
    std::string PlayerName() const override { return {}; }

    ::Container& Container() override { return _container; }
    std::span<const ModuleType> SerializableModules() const override;
    const ISerializer& Serializer() const override { return *_serializer; }
    void SetSerializer(std::shared_ptr<const ISerializer> serializer) override {
        _serializer = std::move(serializer);
    }

    void Log(const std::string& message) override { OnLogMessage.Raise(message); }
    std::string StateInJson() override;
    std::string CommandsInJson(std::span<const Command> commands) override;
    std::string GetHumanReadableInfo(std::string_view) override { return "Not implemented"; }

protected:
    // Throws unless the profile's UserId is a GUID.
    SharedLogicRuntime(S::UserProfile state, const SharedLogicUtils& types, IFeature* features);

    // Makes the modules and loads their states. Throws when a stored state does not decode.
    virtual void InitDependencyInjection();
    virtual void BeforeSharedLogicInitialization() {}
    virtual void OnSharedLogicInitialized() {}
    // Calls the module method that the command names, and returns its result.
    virtual std::any ProcessAutoCommand(const S::CommandContainer& autoCommand);
    // The module of that class, or the one that extends it. Throws if it could not be made.
    ISharedLogicModule& ModuleOf(const ModuleType& type) const;

    S::UserProfile _state;

private:
    virtual void RegisterDefs() = 0;

    void CreateModules();
    void LoadModuleStates();
    void RefreshModulesDict();
    std::string GetCommandType(const std::optional<S::CommandContainer>& command) const;

    const SharedLogicUtils& _types;
    std::shared_ptr<const ISerializer> _serializer;
    std::shared_ptr<OrderedScheduledActionCaller> _orderedScheduledActionCaller;
    Event<> _onExecuteScheduled;
    DateTime _commandTimestamp;
    ::Container _container;
    // In the order of SerializableModules.
    std::vector<std::unique_ptr<ModuleProvider>> _modules;
};
