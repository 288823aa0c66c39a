#pragma once

#include "core/protocol/UserProfile.h"
#include "core/sharedlogic/runtime/ISharedLogic.h"
#include "core/sharedlogic/runtime/OrderedScheduledAction.h"
#include "formats/Serializer.h"

#include <any>

// A state module as the runtime sees it.
class ISharedLogicModule {
public:
    virtual ~ISharedLogicModule() = default;

    virtual Bytes SerializedState() = 0;
    virtual void SetSerializedState(ByteView bytes) = 0;
    // Gives the module the state of a new player.
    virtual void MakeDefaultState() = 0;
    // A copy of the state record.
    virtual std::any RawState() const = 0;
    // States are loaded from the highest priority down.
    virtual int32_t MakeDefaultStatePriority() const = 0;
    // Runs once the module is injected and before any state is loaded: definitions may be read, states not.
    virtual void OnDependenciesResolved() = 0;

    // Takes the state stored under the name, or makes the default one when there is no such entry.
    void LoadState(const ModuleStates& stored, const std::string& name);
};

// What a module needs of the shared logic around it, whatever its state.
class SharedLogicModuleBase : public Tracked, public ISharedLogicModule {
public:
    explicit SharedLogicModuleBase(::Container& container) : _container(&container) {}

    int32_t MakeDefaultStatePriority() const override { return 1; }
    void OnDependenciesResolved() override {}

    ::Container& Container() const { return *_container; }
    DateTime CommandTimestamp() const { return SharedLogic().CommandTimestamp(); }
    void Log(const std::string& message) const { SharedLogic().Log(message); }

    // What would be read back if the object were saved.
    template <typename T>
    T CloneMessagePackObject(const T& object) const {
        return Serializer().Deserialize<T>(Serializer().Serialize(object));
    }

protected:
    ISharedLogic& SharedLogic() const;
    IScheduledActionCaller& ScheduledActionCaller() const;
    IOrderedScheduledActionCaller& OrderedScheduledActionCaller() const;
    const ISerializer& Serializer() const { return SharedLogic().Serializer(); }

private:
    Ref<::Container> _container;
    mutable Ref<ISharedLogic> _sharedLogic;
};

// The base of every state module. A module owns one record, which only its commands change; they are private,
// and the rest of the game calls its queries and subscribes to its deferred events. It declares its
// `TypeName`, under which its state is saved, and takes its collaborators through a `Dependencies` table.
template <typename T>
class SharedLogicModule : public SharedLogicModuleBase {
public:
    using StateType = T;
    using SharedLogicModuleBase::SharedLogicModuleBase;

    Bytes SerializedState() override { return Serializer().Serialize(State); }
    void SetSerializedState(ByteView bytes) override {
        State = Serializer().template Deserialize<T>(bytes);
        CheckDefaultState();
    }
    void MakeDefaultState() override {
        State = T();
        CheckDefaultState();
    }
    std::any RawState() const override { return CloneMessagePackObject(State); }

    // For whoever has changed the state from outside: makes good what it lacks.
    void OnStateSerialized() { CheckDefaultState(); }

protected:
    // Adds what a new or a loaded state lacks.
    virtual void CheckDefaultState() {}

    T State{};
};

// The state of a module that keeps none.
struct EmptyState {
    static constexpr auto Fields(auto) { return std::tuple{}; }
};
