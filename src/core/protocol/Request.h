/*
 * Lays out the header of a backend call as one flat record, where identity and version values sit
 * beside an optional slot for each kind of call. The code that fills it sets the common values and
 * one slot, and a reader tells the call from the slot that is present. The struct itself does not
 * check this, so keeping to one slot is up to the code that fills it. Fields repeats the members
 * as a list of numbers and names for code that walks them, so a member and its entry there have to
 * be added together.
 */
#pragma once

#include "base/Bytes.h"
#include "base/Guid.h"
#include "core/protocol/calls/AccountCalls.h"
#include "core/protocol/calls/ClientCalls.h"
#include "core/protocol/calls/ExtensionCalls.h"
#include "core/protocol/calls/LeaderboardCalls.h"
#include "core/protocol/calls/LeagueCalls.h"
#include "core/protocol/calls/MessageCalls.h"
#include "core/protocol/calls/StoreCalls.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

// The player's platform or social network.
enum class NetworkType {
    // Values count up from 0, so this is 0 and VK_DEBUG is 6. A new network belongs at the end,
    // since one inserted earlier would shift the value of those after it.
    IOS_NETWORK,
    VK_NETWORK,
    OK_NETWORK,
    MM_NETWORK,
    UNDEFINED_NETWORK,
    ANDROID_NETWORK,
    VK_DEBUG,
};

// The header of a call to the backend: who is calling, with which versions. Exactly one of its
// sub-records is present, and that one names the call.
struct Request {
    std::optional<Bytes> UserId; // Guid::ToBytes
    // The empty braces give the value 0, which is IOS_NETWORK and not UNDEFINED_NETWORK, so any
    // other network has to be set explicitly.
    NetworkType NetworkId{};
    int64_t SessionId = 0; // from the latest OK answer
    // The leading :: reaches the global type. Without it the member's own name, declared on the
    // same line, would clash with the type's name inside the struct.
    std::optional<::InitRequest> InitRequest;
    std::optional<::ProcessCommandsBatchRequest> ProcessCommandsBatchRequest;
    std::optional<::ResetRequest> ResetRequest;
    // Not a sub-record despite its place among them, so setting it names no call.
    std::optional<std::string> DeviceUniqueId;
    std::optional<::SetFacebookIdRequest> SetFacebookIdRequest;
    std::optional<::GetProfileByFacebookIdRequest> GetProfileByFacebookIdRequest;
    std::optional<::GetRandomUserIds> GetRandomUserIds;
    // A stamp of 2147483648 or more shows as negative here: 4294967295 is held as -1. Cast back to
    // unsigned before comparing by size or printing.
    int32_t SharedLogicVersion = 0; // the bits of an unsigned stamp
    std::optional<::SyncTime> SyncTime;
    std::optional<::ReplaceStateRequest> ReplaceStateRequest;
    std::optional<::RegisterPayment> RegisterPayment;
    // A plain integer has no absent state, so an unset number cannot be told from a real 0.
    int32_t SerialNumber = 0;
    std::optional<::SendFeedback> SendFeedback;
    int32_t DefsVersion = 0;
    std::optional<::LeaderboardRegisterRecord> LeaderboardRegisterRecord;
    std::optional<::LeaderboardGetRank> LeaderboardGetRank;
    std::optional<::LeaderboardGetRankTop> LeaderboardGetRankTop;
    std::optional<::LeaderboardGetRankTopChunk> LeaderboardGetRankTopChunk;
    std::optional<::LeaderboardGetFacebookFriendsTop> LeaderboardGetFacebookFriendsTop;
    std::optional<::UsePromo> UsePromo;
    std::optional<::SendServerMessage> SendServerMessage;
    std::optional<::ClearServerMessagesInbox> ClearServerMessagesInbox;
    std::optional<::GetServerMessagesInbox> GetServerMessagesInbox;
    // Carried as raw bytes, so their layout is not known here. An optional that holds empty bytes
    // still counts as present.
    std::optional<Bytes> GameSpecificRequest;
    // The type and the member have different names here, so no leading :: is needed.
    std::optional<LeagueRegisterRequest> LeagueRegister;
    std::optional<LeaguePlayerGlobalRankRequest> LeaguePlayerGlobalRank;
    std::optional<LeaguePlayerLeagueRankRequest> LeaguePlayerLeagueRank;
    std::optional<LeagueDivisionRanksRequest> LeagueDivisionRanks;
    std::optional<LeagueTopRequest> LeagueTop;
    std::optional<LeagueGlobalTopRequest> LeagueGlobalTop;
    std::optional<::DefsRequest> DefsRequest;
    std::optional<::DeleteUserRequest> DeleteUserRequest;
    // Has the same type as PlayerProfile, so only the choice of member tells the two calls apart.
    std::optional<TypedApiCall> GlobalConflictApiCall;
    std::optional<TypedApiCall> PlayerProfile;
    std::optional<::ValidateSessionRequest> ValidateSessionRequest;
    std::optional<::LeaderboardGetSeasonInfoRequest> LeaderboardGetSeasonInfoRequest;
    std::optional<::ExtensionModuleRequest> ExtensionModuleRequest;
    // Reuses the record type of the member above, and only the member's name and number, 47
    // instead of 46, separate the two. The :: is needed here as well, because the plain name now
    // means that member.
    std::optional<::ExtensionModuleRequest> ExtensionModuleAsyncRequest;

    // Calls the given callable with the number, name and member pointer of each field and returns
    // the results as one tuple. The pointers are to members, so no Request object is needed to
    // describe the record.
    static constexpr auto Fields(auto field) {
        using R = Request;
        // Entries follow the order of declaration, but the numbers have gaps: 17 and 23 to 27 are
        // not used. Do not close the gaps by renumbering, as data written with the old numbers
        // would then no longer match. The next number after the last entry is 48.
        return std::tuple{field(1, "UserId", &R::UserId),
                          field(2, "NetworkId", &R::NetworkId),
                          field(3, "SessionId", &R::SessionId),
                          field(4, "InitRequest", &R::InitRequest),
                          field(5, "ProcessCommandsBatchRequest", &R::ProcessCommandsBatchRequest),
                          field(6, "ResetRequest", &R::ResetRequest),
                          field(7, "DeviceUniqueId", &R::DeviceUniqueId),
                          field(8, "SetFacebookIdRequest", &R::SetFacebookIdRequest),
                          field(9, "GetProfileByFacebookIdRequest", &R::GetProfileByFacebookIdRequest),
                          field(10, "GetRandomUserIds", &R::GetRandomUserIds),
                          field(11, "SharedLogicVersion", &R::SharedLogicVersion),
                          field(12, "SyncTime", &R::SyncTime),
                          field(13, "ReplaceStateRequest", &R::ReplaceStateRequest),
                          field(14, "RegisterPayment", &R::RegisterPayment),
                          field(15, "SerialNumber", &R::SerialNumber),
                          field(16, "SendFeedback", &R::SendFeedback),
                          field(18, "DefsVersion", &R::DefsVersion),
                          field(19, "LeaderboardRegisterRecord", &R::LeaderboardRegisterRecord),
                          field(20, "LeaderboardGetRank", &R::LeaderboardGetRank),
                          field(21, "LeaderboardGetRankTop", &R::LeaderboardGetRankTop),
                          field(22, "LeaderboardGetRankTopChunk", &R::LeaderboardGetRankTopChunk),
                          field(28, "LeaderboardGetFacebookFriendsTop", &R::LeaderboardGetFacebookFriendsTop),
                          field(29, "UsePromo", &R::UsePromo),
                          field(30, "SendServerMessage", &R::SendServerMessage),
                          field(31, "ClearServerMessagesInbox", &R::ClearServerMessagesInbox),
                          field(32, "GetServerMessagesInbox", &R::GetServerMessagesInbox),
                          field(33, "GameSpecificRequest", &R::GameSpecificRequest),
                          field(34, "LeagueRegister", &R::LeagueRegister),
                          field(35, "LeaguePlayerGlobalRank", &R::LeaguePlayerGlobalRank),
                          field(36, "LeaguePlayerLeagueRank", &R::LeaguePlayerLeagueRank),
                          field(37, "LeagueDivisionRanks", &R::LeagueDivisionRanks),
                          field(38, "LeagueTop", &R::LeagueTop),
                          field(39, "LeagueGlobalTop", &R::LeagueGlobalTop),
                          field(40, "DefsRequest", &R::DefsRequest),
                          field(41, "DeleteUserRequest", &R::DeleteUserRequest),
                          field(42, "GlobalConflictApiCall", &R::GlobalConflictApiCall),
                          field(43, "PlayerProfile", &R::PlayerProfile),
                          field(44, "ValidateSessionRequest", &R::ValidateSessionRequest),
                          field(45, "LeaderboardGetSeasonInfoRequest", &R::LeaderboardGetSeasonInfoRequest),
                          field(46, "ExtensionModuleRequest", &R::ExtensionModuleRequest),
                          field(47, "ExtensionModuleAsyncRequest", &R::ExtensionModuleAsyncRequest)};
    }
};
