#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>
#include <tuple>

// One message in a player's inbox.
struct ServerMessage {
    std::optional<Bytes> Data;
    std::optional<std::string> MessageType; // says what Data holds

    static constexpr auto Fields(auto field) {
        using R = ServerMessage;
        return std::tuple{field(1, "Data", &R::Data), field(2, "MessageType", &R::MessageType)};
    }
};
