/*
 * Records for sending feedback, sending a ServerMessage, and reading or clearing an inbox.
 * ServerMessage is the shared payload: SendServerMessage carries one, and ServerMessagesInbox
 * carries a list of them. The records hold values only and leave the check for absent ones to the
 * code that uses them.
 */
#pragma once

#include "core/protocol/ServerMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// The backend's calls about feedback and the player's inbox.

struct SendFeedback {
    std::optional<std::string> email;
    std::optional<std::string> caption;
    std::optional<std::string> description;

    // The quoted names are separate from the members: renaming a member leaves its quoted name as
    // it was.
    static constexpr auto Fields(auto field) {
        using R = SendFeedback;
        return std::tuple{field(1, "email", &R::email), field(2, "caption", &R::caption),
                          field(3, "description", &R::description)};
    }
};

struct SendServerMessage {
    std::optional<ServerMessage> Message;

    static constexpr auto Fields(auto field) {
        using R = SendServerMessage;
        return std::tuple{field(1, "Message", &R::Message)};
    }
};

struct SendServerMessageResponse {
    bool MessageSent = false;

    static constexpr auto Fields(auto field) {
        using R = SendServerMessageResponse;
        return std::tuple{field(1, "MessageSent", &R::MessageSent)};
    }
};

// Same layout as SendServerMessageResponse but a type of its own, so one can't be passed where the
// other is expected.
struct SendMessageResponse {
    bool MessageSent = false;

    static constexpr auto Fields(auto field) {
        using R = SendMessageResponse;
        return std::tuple{field(1, "MessageSent", &R::MessageSent)};
    }
};

struct ClearServerMessagesInbox {
    static constexpr auto Fields(auto) { return std::tuple{}; }
};

struct GetServerMessagesInbox {
    bool GetBroadcasts = false;
    int64_t LastSeenBroadcastSerialId = 0;
    std::optional<std::string> SystemLanguage;
    int32_t Sequence = 0;
    int64_t StateBirthday = 0;

    static constexpr auto Fields(auto field) {
        using R = GetServerMessagesInbox;
        return std::tuple{field(1, "GetBroadcasts", &R::GetBroadcasts),
                          field(2, "LastSeenBroadcastSerialId", &R::LastSeenBroadcastSerialId),
                          field(3, "SystemLanguage", &R::SystemLanguage), field(4, "Sequence", &R::Sequence),
                          field(5, "StateBirthday", &R::StateBirthday)};
    }
};

struct ServerMessagesInbox {
    // Starts as an empty list, so a default inbox can be looped over. Entries are optional, so
    // skip the absent ones before reading Data.
    std::optional<std::vector<std::optional<ServerMessage>>> Messages{std::in_place};

    static constexpr auto Fields(auto field) {
        using R = ServerMessagesInbox;
        return std::tuple{field(1, "Messages", &R::Messages)};
    }
};
