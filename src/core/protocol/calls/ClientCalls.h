#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <optional>
#include <tuple>

// The four calls that the game itself makes. Each is posted under the name of its record.

// Asks for a player id.
struct InitRequest {
    std::optional<Bytes> State; // obsolete: the server no longer reads it

    static constexpr auto Fields(auto field) {
        using R = InitRequest;
        return std::tuple{field(1, "State", &R::State)};
    }
};

// Uploads the CommandBatch in DataCollection::Data.
struct ProcessCommandsBatchRequest {
    int32_t hashCode = 0; // the control hash after the batch's last command
    int32_t CommandCount = 0;
    bool IsEditor = false;
    bool ClientFlag = false;

    static constexpr auto Fields(auto field) {
        using R = ProcessCommandsBatchRequest;
        return std::tuple{field(2, "hashCode", &R::hashCode), field(3, "CommandCount", &R::CommandCount),
                          field(4, "IsEditor", &R::IsEditor), field(5, "ClientFlag", &R::ClientFlag)};
    }
};

// Asks for Response::Timestamp.
struct SyncTime {
    static constexpr auto Fields(auto) { return std::tuple{}; }
};

// Asks for a DefsData, which comes in DataCollection::Data.
struct DefsRequest {
    static constexpr auto Fields(auto) { return std::tuple{}; }
};
