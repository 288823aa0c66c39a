/*
 * Declares inbox messages as plain records whose static Fields functions hand a caller's functor
 * the name and member pointer of each field, so that generic code can walk a record. A
 * LocalizedMessage holds its texts, one entry for a language, next to its rewards, and the helper
 * functions at the end turn it into a ServerMessage and back. Equality and the hash both read Id
 * alone, so a hashed container takes two messages with one Id as duplicates even if their contents
 * differ.
 */
#pragma once

#include "base/Ticks.h"
#include "core/protocol/ServerMessage.h"
#include "core/protocol/messages/EngineSystemLanguage.h"

// A message in one language.
struct LocalizedMessageText {
    static constexpr bool IgnoresUnknownFields = true;

    EngineSystemLanguage Locale{};
    std::optional<std::string> Title;
    std::optional<std::string> Text;

    static constexpr auto Fields(auto field) {
        using R = LocalizedMessageText;
        return std::tuple{field("Locale", &R::Locale), field("Title", &R::Title), field("Text", &R::Text)};
    }
};

struct LocalizedMessageReward {
    static constexpr bool IgnoresUnknownFields = true;

    std::optional<std::string> IdType;
    std::optional<std::string> Id;
    int32_t Amount = 0;

    static constexpr auto Fields(auto field) {
        using R = LocalizedMessageReward;
        return std::tuple{field("IdType", &R::IdType), field("Id", &R::Id), field("Amount", &R::Amount)};
    }
};

struct LocalizedMessageCustomReward {
    static constexpr bool IgnoresUnknownFields = true;

    std::optional<std::string> Id;
    int32_t Amount = 0;

    static constexpr auto Fields(auto field) {
        using R = LocalizedMessageCustomReward;
        return std::tuple{field("Id", &R::Id), field("Amount", &R::Amount)};
    }
};

// A message for players' inboxes, in all its languages and with what it grants. Its Id alone
// identifies it.
struct LocalizedMessage {
    static constexpr bool IgnoresUnknownFields = true;

    int64_t Id = 0;
    DateTime DeliveryDate;
    bool WelcomeMessage = false;
    // An absent list and an empty one are different states here, so test the optional before
    // walking it. The same goes for the two reward lists.
    std::optional<std::vector<LocalizedMessageText>> Message;
    std::optional<std::vector<std::string>> ChestRewards;
    std::optional<std::vector<LocalizedMessageCustomReward>> CustomRewards;

    bool operator==(const LocalizedMessage& other) const { return Id == other.Id; }

    static constexpr auto Fields(auto field) {
        using R = LocalizedMessage;
        return std::tuple{field("Id", &R::Id),
                          field("DeliveryDate", &R::DeliveryDate),
                          field("WelcomeMessage", &R::WelcomeMessage),
                          field("Message", &R::Message),
                          field("ChestRewards", &R::ChestRewards),
                          field("CustomRewards", &R::CustomRewards)};
    }
};

template <>
struct std::hash<LocalizedMessage> {
    // Must stay in step with operator==, since equal messages need equal hashes.
    size_t operator()(const LocalizedMessage& message) const {
        // The shift binds tighter than the exclusive or, so the high half of Id is folded into the
        // low half: 0x100000002 gives 2 ^ 1 = 3.
        return static_cast<uint32_t>(message.Id ^ message.Id >> 32);
    }
};

// A localised message travels as JSON in a ServerMessage.
namespace LocalizedMessageHelper {

ServerMessage ToServerMessage(const LocalizedMessage& message);
// Does not look at MessageType. Throws JsonError.
LocalizedMessage FromServerMessage(const ServerMessage& message);

} // namespace LocalizedMessageHelper
