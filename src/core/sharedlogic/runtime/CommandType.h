#pragma once

#include "base/JsonFields.h"
#include "core/sharedlogic/codecs/CommandCode.h"
#include "core/sharedlogic/runtime/SharedLogicModule.h"

#include <functional>

// The argument record of a command, for code that knows only the command's id.
// A record declares its `TypeName`: "S.<Module>_<Method>".
struct CommandType {
    using Method = std::function<std::any(ISharedLogicModule&, const ISerializer&, ByteView arguments)>;

    template <typename Record>
    static CommandType Of() {
        return {CommandCode::Of<Record>, Record::TypeName,
                [](const ISerializer& serializer, ByteView arguments) {
                    return ToJson(serializer.Deserialize<Record>(arguments));
                }};
    }

    // With the method that the dispatch hands the record's members to, in the order of its table.
    template <typename Record, typename Module, typename Result, typename... Parameters>
    static CommandType Of(Result (Module::*method)(Parameters...)) {
        CommandType type = Of<Record>();
        type.Call = [method](ISharedLogicModule& module, const ISerializer& serializer, ByteView arguments) {
            const Record record = serializer.Deserialize<Record>(arguments);
            const auto call = [&](const auto&... fields) {
                return (dynamic_cast<Module&>(module).*
                        method)(AsArgument<Parameters>(record.*fields.Member)...);
            };
            if constexpr (std::is_void_v<Result>) {
                std::apply(call, FieldsOf<Record>);
                return std::any();
            } else {
                return std::any(std::apply(call, FieldsOf<Record>));
            }
        };
        return type;
    }

    std::string_view Name() const { return FullName.substr(FullName.rfind('.') + 1); }
    std::string_view ModuleName() const { return Name().substr(0, Name().find('_')); }

    int32_t Id;
    std::string_view FullName;
    std::string (*ArgumentsInJson)(const ISerializer&, ByteView arguments);
    Method Call;

private:
    // A method that takes a plain text gets an absent one as empty.
    template <typename Parameter, typename Member>
    static auto AsArgument(const Member& member) {
        if constexpr (std::same_as<std::remove_cvref_t<Parameter>, std::string> &&
                      IsInstanceOf<Member, std::optional>)
            return member.value_or("");
        else
            return member;
    }
};
