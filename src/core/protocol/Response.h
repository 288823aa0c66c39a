#pragma once

#include "base/Bytes.h"
#include "base/Guid.h"
#include "core/protocol/DefsData.h"
#include "core/protocol/ResponseCode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

// The verdict on a call, and what the backend hands back with any answer.
struct Response {
    ::ResponseCode ResponseCode{};
    std::optional<std::string> ServerStackTrace;
    std::optional<Bytes> PlayerId; // Guid::ToBytes, and the empty GUID means no change
    int64_t Timestamp = 0;         // the server's time in UTC ticks
    std::optional<::DefsData> DefsData;
    int64_t MaintenanceTimestamp = 0; // UTC ticks, or 0 when none is planned
    std::optional<Bytes> Inbox;
    bool Banned = false;
    std::optional<std::string> DebugInfo; // a HashMismatchInfo, or the reason for a ban
    int64_t SessionId = 0;
    std::optional<Bytes> ActualUserProfile; // the server's copy, after a conflict
    std::optional<Bytes> Token;
    int32_t ShortId = 0; // 0 or less means none

    static constexpr auto Fields(auto field) {
        using R = Response;
        return std::tuple{field(1, "ResponseCode", &R::ResponseCode),
                          field(2, "ServerStackTrace", &R::ServerStackTrace),
                          field(3, "PlayerId", &R::PlayerId),
                          field(4, "Timestamp", &R::Timestamp),
                          field(6, "DefsData", &R::DefsData),
                          field(7, "MaintenanceTimestamp", &R::MaintenanceTimestamp),
                          field(8, "Inbox", &R::Inbox),
                          field(9, "Banned", &R::Banned),
                          field(10, "DebugInfo", &R::DebugInfo),
                          field(11, "SessionId", &R::SessionId),
                          field(12, "ActualUserProfile", &R::ActualUserProfile),
                          field(13, "Token", &R::Token),
                          field(14, "ShortId", &R::ShortId)};
    }
};

// The JSON in Response::DebugInfo when the verdict is HASH_CHECK_FAILED.
struct HashMismatchInfo {
    static constexpr bool IgnoresUnknownFields = true;

    std::optional<std::string> Commands;
    std::optional<std::string> Client;
    std::optional<std::string> Server;

    static constexpr auto Fields(auto field) {
        using R = HashMismatchInfo;
        return std::tuple{field("Commands", &R::Commands), field("Client", &R::Client),
                          field("Server", &R::Server)};
    }
};
