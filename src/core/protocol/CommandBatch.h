#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

// One executed command.
struct Command {
    int64_t Timestamp = 0;                      // UTC ticks
    int32_t SerialNumber = 0;                   // one more than that of the command before
    std::optional<Bytes> SerializedCommandData; // a serialized S::CommandContainer

    static constexpr auto Fields(auto field) {
        using R = Command;
        return std::tuple{field(0, "Timestamp", &R::Timestamp), field(1, "SerialNumber", &R::SerialNumber),
                          field(2, "SerializedCommandData", &R::SerializedCommandData)};
    }
};

// Consecutive commands that ran under the same rules and definitions, as they are uploaded.
struct CommandBatch {
    std::optional<std::vector<Command>> commandsList{std::in_place};
    int32_t controlHash = 0; // of the state after the last command
    uint32_t SharedLogicCrc = 0;
    uint32_t DefinitionsVersion = 0;
    bool IsEditor = false;

    static constexpr auto Fields(auto field) {
        using R = CommandBatch;
        return std::tuple{
            field(0, "commandsList", &R::commandsList), field(1, "controlHash", &R::controlHash),
            field(2, "SharedLogicCrc", &R::SharedLogicCrc),
            field(3, "DefinitionsVersion", &R::DefinitionsVersion), field(4, "IsEditor", &R::IsEditor)};
    }
};
