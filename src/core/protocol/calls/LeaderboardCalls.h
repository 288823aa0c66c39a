/*
 * Records for entering a score on a board and for reading ranks, top lists and season data back.
 * Apart from the season request, the requests name their board by Type, and the two top replies
 * carry LeaderboardRecord rows. Each Fields passes a number, a name and a member pointer per field
 * to the caller's callable, so a record can be walked generically. The records check nothing:
 * ranges and absent strings are left to whoever fills or reads them.
 */
#pragma once

#include "base/Bytes.h"
#include "base/Guid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// The backend's calls about leaderboards. Type names the board.

struct LeaderboardRecord {
    int32_t Rank = 0;
    std::optional<std::string> Name;
    int32_t Score = 0;
    std::optional<Bytes> UserId; // Guid::ToBytes
    std::optional<std::string> FacebookId;

    static constexpr auto Fields(auto field) {
        using R = LeaderboardRecord;
        return std::tuple{field(1, "Rank", &R::Rank), field(2, "Name", &R::Name),
                          field(3, "Score", &R::Score), field(4, "UserId", &R::UserId),
                          field(5, "FacebookId", &R::FacebookId)};
    }
};

struct LeaderboardRegisterRecord {
    // A double here but an int32_t in LeaderboardRecord, so a score such as 10.5 has no exact form
    // in a row that is read back.
    double Score = 0;
    std::optional<std::string> Type;
    std::optional<std::string> Name;
    std::optional<std::string> FacebookId;
    bool Add = false;

    static constexpr auto Fields(auto field) {
        using R = LeaderboardRegisterRecord;
        return std::tuple{field(1, "Score", &R::Score), field(2, "Type", &R::Type),
                          field(3, "Name", &R::Name), field(4, "FacebookId", &R::FacebookId),
                          field(5, "Add", &R::Add)};
    }
};

struct LeaderboardGetRank {
    std::optional<std::string> Type;

    static constexpr auto Fields(auto field) {
        using R = LeaderboardGetRank;
        return std::tuple{field(1, "Type", &R::Type)};
    }
};

struct LeaderboardGetRankResponse {
    int32_t Rank = 0;
    // Tells a rank that was found from the default: with UserFound false, a Rank of 0 is just the
    // initial value.
    bool UserFound = false;

    static constexpr auto Fields(auto field) {
        using R = LeaderboardGetRankResponse;
        return std::tuple{field(1, "Rank", &R::Rank), field(2, "UserFound", &R::UserFound)};
    }
};

struct LeaderboardGetRankTop {
    std::optional<std::string> Type;
    int32_t Amount = 0;
    int32_t From = 0;
    int32_t To = 0;

    static constexpr auto Fields(auto field) {
        using R = LeaderboardGetRankTop;
        return std::tuple{field(1, "Type", &R::Type), field(2, "Amount", &R::Amount),
                          field(3, "From", &R::From), field(4, "To", &R::To)};
    }
};

struct LeaderboardGetRankTopResponse {
    // Starts as an empty list, so a default reply can be appended to at once. The optional can
    // still be made absent, and each row can be absent too, so both need a test before use.
    std::optional<std::vector<std::optional<LeaderboardRecord>>> Records{std::in_place};

    static constexpr auto Fields(auto field) {
        using R = LeaderboardGetRankTopResponse;
        return std::tuple{field(1, "Records", &R::Records)};
    }
};

struct LeaderboardGetRankTopChunk {
    std::optional<std::string> Type;
    int32_t LeagueIndex = 0;
    // Needed because LeagueIndex has no absent state: 0 may be a chosen index or the default, and
    // this flag tells them apart.
    bool UseLeagueIndex = false;

    static constexpr auto Fields(auto field) {
        using R = LeaderboardGetRankTopChunk;
        return std::tuple{field(1, "Type", &R::Type), field(2, "LeagueIndex", &R::LeagueIndex),
                          field(3, "UseLeagueIndex", &R::UseLeagueIndex)};
    }
};

struct LeaderboardGetRankTopChunkResponse {
    std::optional<std::vector<std::optional<LeaderboardRecord>>> Records{std::in_place};

    static constexpr auto Fields(auto field) {
        using R = LeaderboardGetRankTopChunkResponse;
        return std::tuple{field(1, "Records", &R::Records)};
    }
};

struct LeaderboardGetFacebookFriendsTop {
    std::optional<std::vector<std::optional<std::string>>> Friends;
    std::optional<std::string> Type;

    static constexpr auto Fields(auto field) {
        using R = LeaderboardGetFacebookFriendsTop;
        return std::tuple{field(1, "Friends", &R::Friends), field(2, "Type", &R::Type)};
    }
};

struct LeaderboardGetSeasonInfoRequest {
    static constexpr auto Fields(auto) { return std::tuple{}; }
};

struct LeaderboardGetSeasonInfoResponse {
    std::optional<std::string> SeasonId;
    int32_t SeasonIndex = 0;

    static constexpr auto Fields(auto field) {
        using R = LeaderboardGetSeasonInfoResponse;
        return std::tuple{field(1, "SeasonId", &R::SeasonId), field(2, "SeasonIndex", &R::SeasonIndex)};
    }
};
