/*
 * Builds modules over a player's profile, routes numbered commands to their methods and gathers
 * the module states back into the profile. While commands run, the live state is in the modules;
 * the bytes in _state.ModulesDict are brought up to date only when the profile is serialized or
 * hashed. InitDependencyInjection must have run before commands are executed, since it fills
 * _modules, where a command finds its target.
 */
#include "core/sharedlogic/runtime/SharedLogicRuntime.h"

#include "base/Log.h"
#include "base/Parse.h"
#include "base/UtcClock.h"
#include "core/di/Features.h"
#include "core/protocol/CommandBatch.h"
#include "core/protocol/CommandContainer.h"
#include "core/protocol/ResponseException.h"
#include "core/sharedlogic/runtime/HashUtils.h"
#include "core/sharedlogic/runtime/SharedLogicException.h"
#include "core/sharedlogic/runtime/SharedLogicUtils.h"

#include <algorithm>

SharedLogicRuntime::SharedLogicRuntime(S::UserProfile state, const SharedLogicUtils& types,
                                       IFeature* features)
    : _state(std::move(state)), _types(types), _serializer(::Serializer::Implementation()),
      _orderedScheduledActionCaller(std::make_shared<OrderedScheduledActionCaller>()) {
    if (!_state.UserId || _state.UserId->size() != Guid::Size)
        throw std::invalid_argument("The profile's UserId is not 16 bytes long");
    // A profile without a dictionary gets an empty one, so the later dereferences hold and each
    // module starts from its default state.
    if (!_state.ModulesDict)
        _state.ModulesDict.emplace();
    if (features)
        features->Visit(_container);
}

// Defined here because destroying _modules needs the complete ModuleProvider, which the header
// only declares. Members are destroyed in reverse order, so the providers tear down their modules
// while _container still exists.
SharedLogicRuntime::~SharedLogicRuntime() = default;

// Cannot be called from this class's constructor, because RegisterDefs is pure virtual until a
// derived class is under construction. Definitions are registered before the modules are made, as
// OnDependenciesResolved may read them, and states are loaded once the modules exist.
void SharedLogicRuntime::InitDependencyInjection() {
    BeforeSharedLogicInitialization();
    _container.RegisterInstance<ISharedLogic>(this)
        .RegisterInstance<IScheduledActionCaller>(this)
        .RegisterInstance<IOrderedScheduledActionCaller>(_orderedScheduledActionCaller);
    RegisterDefs();
    CreateModules();
    LoadModuleStates();
    OnSharedLogicInitialized();
}

// A module that another depends on comes into being during that one's injection, ahead of its own turn. The
// order of creation is the order in which deferred events are delivered.
void SharedLogicRuntime::CreateModules() {
    // All providers are registered before the first resolve, so a module can depend on one that
    // stands later in the list.
    for (const ModuleType& type : SerializableModules())
        _modules.emplace_back(std::make_unique<ModuleProvider>(type))->RegisterIn(_container);

    for (const auto& provider : _modules) {
        const TypeId type = provider->Type().Type();
        if (_container.Resolve(type)) {
            // Called at the module's own turn in the list, so a dependency created early may get
            // this call after the module that needed it.
            provider->Module()->OnDependenciesResolved();
        } else if (provider->Module()) {
            const std::string message = fmt::format("Can't resolve module: {}", type.FullName());
            ::Log::Error(message);
            throw std::runtime_error(message);
        }
    }
    // A module whose constructor threw has been logged. The rest go on, and its stored state is untouched.
    std::erase_if(_modules, [](const auto& provider) { return !provider->Module(); });
}

void SharedLogicRuntime::LoadModuleStates() {
    std::vector<const ModuleProvider*> loadOrder;
    for (const auto& provider : _modules)
        loadOrder.push_back(provider.get());
    // Highest priority first, with ties left in list order: priorities 1, 5, 1 load as the second,
    // the first, the third.
    std::ranges::stable_sort(loadOrder, std::greater(), [](const ModuleProvider* provider) {
        return provider->Module()->MakeDefaultStatePriority();
    });

    for (const ModuleProvider* provider : loadOrder)
        provider->Module()->LoadState(*_state.ModulesDict, std::string(provider->Type().Name));
}

void SharedLogicRuntime::RegisterModulesInContainer(::Container& clientContainer) {
    for (const ModuleType& module : SerializableModules()) {
        // The client's container forwards to this one, so both see the same instance. Only the
        // class itself is registered there, not its base classes.
        clientContainer.RegisterCustom(module.Type(), [own = Ref<::Container>(&_container),
                                                       type = module.Type()] { return own->Resolve(type); });
    }
}

std::span<const ModuleType> SharedLogicRuntime::SerializableModules() const {
    return _types.SerializableModules();
}

// Stored entries keep their places and new ones go to the end: the order is part of the hash.
void SharedLogicRuntime::RefreshModulesDict() {
    for (const auto& provider : _modules)
        (*_state.ModulesDict)[std::string(provider->Type().Name)] = provider->Module()->SerializedState();
}

Bytes SharedLogicRuntime::SerializedState() {
    RefreshModulesDict();
    return _serializer->Serialize(_state);
}

int32_t SharedLogicRuntime::GetStateControlHash() {
    RefreshModulesDict();
    // The identifying fields are cleared on a copy, so the real profile keeps them. The shared
    // logic version is left out of the hash as well.
    S::UserProfile anonymous = _state;
    anonymous.UserId = Guid().ToBytes();
    anonymous.SharedLogicVersion = 0;
    anonymous.CommandSerialNumber = 0;
    return HashUtils::ComputeHash(_serializer->Serialize(anonymous));
}

CommandResult SharedLogicRuntime::Execute(const Command& command) {
    const auto container =
        _serializer->Deserialize<std::optional<S::CommandContainer>>(command.SerializedCommandData.value());
    // With the state at 7, command 7 or lower is skipped, 8 runs and 9 throws. The payload is
    // decoded before this check, so a missing or malformed one can throw even for a command that
    // would be skipped.
    if (command.SerialNumber <= CommandSerialNumber())
        return std::nullopt;
    if (command.SerialNumber != CommandSerialNumber() + 1) {
        throw SharedLogicException(
            SharedLogicExceptionType::LOST_COMMANDS,
            fmt::format("Some commands were lost. State command serial number: {} current "
                        "command serial number: {} command type: {}",
                        CommandSerialNumber(), command.SerialNumber, GetCommandType(container)));
    }

    // Number and time are set before the method runs, so a command that fails still counts as
    // executed, and sending it again skips it.
    SetCommandSerialNumber(command.SerialNumber);
    SetCommandTimestamp(DateTime(command.Timestamp));
    // An empty container uses up its serial number without calling anything.
    if (!container)
        return std::nullopt;

    const RulesClock::Hold hold(_commandTimestamp);
    // Built in place so that the result holds a value even when the method returned nothing, which
    // tells it apart from a skipped command.
    return CommandResult(std::in_place, ProcessAutoCommand(*container));
}

// Checks only that the numbers follow one another from the first; Execute compares them with the
// state. With the state at 5, a batch of 5, 6, 7 skips 5 and runs the rest. In a batch of 6, 8,
// command 6 has already run when 8 throws.
void SharedLogicRuntime::ApplyCommands(std::span<const Command> commands) {
    int64_t expected = commands.empty() ? 0 : commands.front().SerialNumber;
    for (const Command& command : commands) {
        if (command.SerialNumber != expected) {
            throw SharedLogicException(
                SharedLogicExceptionType::WRONG_COMMANDS_ORDER,
                fmt::format("Wrong commands order. Commands in packet: {} 'for loop' index: {} "
                            "actual serial number: {}",
                            commands.size(), expected, command.SerialNumber));
        }
        Execute(command);
        ++expected;
    }
}

// The command id leads to a command type, its module name to a module class, and ModuleOf to the
// live instance on which the method is called.
std::any SharedLogicRuntime::ProcessAutoCommand(const S::CommandContainer& autoCommand) {
    const auto command = _types.CommandCodeToType().find(autoCommand.CommandId);
    if (command == _types.CommandCodeToType().end())
        throw std::logic_error("Wrong command id. dump=" + ToJson(autoCommand));

    const CommandType& type = command->second;
    const auto found = _types.AllModules().find(type.ModuleName());
    if (found == _types.AllModules().end())
        throw std::logic_error(
            fmt::format("Module {} not found. dump={}", type.ModuleName(), ToJson(autoCommand)));

    try {
        return type.Call(ModuleOf(found->second), *_serializer, autoCommand.CommandData.value());
    } catch (const ResponseException&) {
        ::Log::CurrentException("ISharedLogic");
        // Passed on unchanged, so callers can still catch it by type. Other standard exceptions
        // are nested in one that names the command.
        throw;
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error(fmt::format("The command {} failed", type.Name())));
    }
}

ISharedLogicModule& SharedLogicRuntime::ModuleOf(const ModuleType& type) const {
    for (const auto& provider : _modules) {
        // Matches base classes too, so a command declared on a class reaches the module that
        // extends it. The first match in list order wins.
        if (std::ranges::count(provider->Type().Keys, type.Type(), &ModuleType::Key::Type) > 0)
            return *provider->Module();
    }
    throw DeadReference();
}

std::string SharedLogicRuntime::GetCommandType(const std::optional<S::CommandContainer>& command) const {
    // Used for error text, so it does not fail on an unknown command: a missing container counts
    // as id 0, and an id without a type is given as digits.
    const int32_t id = command ? command->CommandId : 0;
    const auto type = _types.CommandCodeToType().find(id);
    return type == _types.CommandCodeToType().end() ? std::to_string(id) : std::string(type->second.FullName);
}

std::string SharedLogicRuntime::CommandsInJson(std::span<const Command> commands) {
    if (commands.empty())
        return {};

    std::vector<std::string> lines;
    for (const Command& command : commands) {
        const auto container =
            _serializer->Deserialize<S::CommandContainer>(command.SerializedCommandData.value());
        // Unlike GetCommandType, this throws for an unknown id. Each command gets its own line, so
        // two commands of one type repeat the key.
        const CommandType& type = _types.CommandCodeToType().at(container.CommandId);
        lines.push_back(fmt::format(R"("{}" : {})", type.FullName,
                                    type.ArgumentsInJson(*_serializer, container.CommandData.value())));
    }
    return "{\r\n" + Join(lines, ",\r\n") + "\r\n}";
}

std::string SharedLogicRuntime::StateInJson() {
    JsonWriter writer(JsonWriter::Layout::Indented);
    writer.BeginObject();
    writer.Key("header");
    // Written without gathering the module states first; the current ones follow under "modules",
    // read from the live modules.
    WriteJson(writer, _state);
    writer.Key("modules");
    writer.BeginObject();
    for (const auto& provider : _modules) {
        writer.Key(provider->Type().Name);
        provider->Type().WriteState(writer, *provider->Module());
    }
    writer.EndObject();
    writer.EndObject();
    return writer.Text();
}
