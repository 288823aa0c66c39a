#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

class JsonView;
class JsonWriter;

namespace S {

// The envelope of one command.
struct CommandContainer {
    int32_t CommandId = 0; // see CommandCode
    std::optional<std::string> DebugInfo;
    std::optional<Bytes> CommandData; // the serialized argument record

    static constexpr auto Fields(auto field) {
        using R = CommandContainer;
        return std::tuple{field(1, "CommandId", &R::CommandId), field(2, "DebugInfo", &R::DebugInfo),
                          field(3, "CommandData", &R::CommandData)};
    }
};

// In text mode CommandData goes through CommandDataConverter.
void WriteJson(JsonWriter& writer, const CommandContainer& container);
void ReadJson(JsonView json, CommandContainer& container);

} // namespace S
