/*
 * Records for joining the leagues, asking for ranks and top lists, and reporting the end of a
 * match. A registration is answered with a LeaguePlayerInfo, the same record that fills the rows
 * of LeagueTopResponse, and it nests SeasonEndInfo entries in UnclaimedRewards. Player and
 * division ids are Guid values rather than optional bytes, so they can't be absent; an unset one
 * is a default Guid. Field numbers start at 0 in some records and at 1 in others, so they must be
 * read off each list.
 */
#pragma once

#include "base/Guid.h"
#include "base/OrderedMap.h"
#include "base/Ticks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// The backend's calls about leagues and matches.

struct SeasonEndInfo {
    int32_t Season = 0;
    int32_t GlobalPlace = 0;
    int32_t LeaguePlace = 0;
    int32_t DivisionPlace = 0;
    int32_t LeagueLevel = 0;
    int32_t LeagueChange = 0;
    int64_t Score = 0;

    static constexpr auto Fields(auto field) {
        using R = SeasonEndInfo;
        return std::tuple{field(0, "Season", &R::Season),
                          field(1, "GlobalPlace", &R::GlobalPlace),
                          field(2, "LeaguePlace", &R::LeaguePlace),
                          field(3, "DivisionPlace", &R::DivisionPlace),
                          field(4, "LeagueLevel", &R::LeagueLevel),
                          field(5, "LeagueChange", &R::LeagueChange),
                          field(6, "Score", &R::Score)};
    }
};

struct LeaguePlayerInfo {
    Guid PlayerId;
    std::optional<std::string> FacebookId;
    int64_t Score = 0;
    int32_t Season = 0;
    int32_t LeagueLevel = 0;
    Guid DivisionId;
    // Two levels can be absent: the whole list and any entry in it. It starts absent, not empty,
    // so test it before looping.
    std::optional<std::vector<std::optional<SeasonEndInfo>>> UnclaimedRewards;
    std::optional<std::string> Name;
    bool IsBot = false;
    int64_t BestScore = 0;

    static constexpr auto Fields(auto field) {
        using R = LeaguePlayerInfo;
        return std::tuple{field(1, "PlayerId", &R::PlayerId),
                          field(2, "FacebookId", &R::FacebookId),
                          field(3, "Score", &R::Score),
                          field(4, "Season", &R::Season),
                          field(5, "LeagueLevel", &R::LeagueLevel),
                          field(6, "DivisionId", &R::DivisionId),
                          field(7, "UnclaimedRewards", &R::UnclaimedRewards),
                          field(8, "Name", &R::Name),
                          field(9, "IsBot", &R::IsBot),
                          field(10, "BestScore", &R::BestScore)};
    }
};

struct DivisionInfo {
    Guid Id;
    int32_t LeagueLevel = 0;
    int32_t Population = 0;
    int32_t Season = 0;
    int32_t BotsCount = 0;

    static constexpr auto Fields(auto field) {
        using R = DivisionInfo;
        return std::tuple{field(0, "Id", &R::Id), field(1, "LeagueLevel", &R::LeagueLevel),
                          field(2, "Population", &R::Population), field(3, "Season", &R::Season),
                          field(4, "BotsCount", &R::BotsCount)};
    }
};

struct LeagueRegisterRequest {
    Guid PlayerId;
    std::optional<std::string> Name;
    std::optional<std::string> FacebookId;

    static constexpr auto Fields(auto field) {
        using R = LeagueRegisterRequest;
        return std::tuple{field(0, "PlayerId", &R::PlayerId), field(1, "Name", &R::Name),
                          field(2, "FacebookId", &R::FacebookId)};
    }
};

struct LeagueRegisterResponse {
    // May be absent while the season fields below still hold values. PlayerInfo has a Season of
    // its own, which nothing here ties to CurrentSeason.
    std::optional<LeaguePlayerInfo> PlayerInfo;
    int32_t CurrentSeason = 0;
    DateTime SeasonStart;
    DateTime SeasonEnd;

    static constexpr auto Fields(auto field) {
        using R = LeagueRegisterResponse;
        return std::tuple{field(0, "PlayerInfo", &R::PlayerInfo),
                          field(1, "CurrentSeason", &R::CurrentSeason),
                          field(2, "SeasonStart", &R::SeasonStart), field(3, "SeasonEnd", &R::SeasonEnd)};
    }
};

// This and the two requests after it hold just a PlayerId under number 0. The scope of the rank is
// carried by the type alone.
struct LeaguePlayerGlobalRankRequest {
    Guid PlayerId;

    static constexpr auto Fields(auto field) {
        using R = LeaguePlayerGlobalRankRequest;
        return std::tuple{field(0, "PlayerId", &R::PlayerId)};
    }
};

struct LeaguePlayerLeagueRankRequest {
    Guid PlayerId;

    static constexpr auto Fields(auto field) {
        using R = LeaguePlayerLeagueRankRequest;
        return std::tuple{field(0, "PlayerId", &R::PlayerId)};
    }
};

struct LeagueDivisionRanksRequest {
    Guid PlayerId;

    static constexpr auto Fields(auto field) {
        using R = LeagueDivisionRanksRequest;
        return std::tuple{field(0, "PlayerId", &R::PlayerId)};
    }
};

struct LeagueTopRequest {
    Guid PlayerId;
    int32_t Amount = 0;

    static constexpr auto Fields(auto field) {
        using R = LeagueTopRequest;
        return std::tuple{field(0, "PlayerId", &R::PlayerId), field(1, "Amount", &R::Amount)};
    }
};

// The same layout as LeagueTopRequest, so only the type tells a global request from a league one.
// A change to the fields of one doesn't reach the other.
struct LeagueGlobalTopRequest {
    Guid PlayerId;
    int32_t Amount = 0;

    static constexpr auto Fields(auto field) {
        using R = LeagueGlobalTopRequest;
        return std::tuple{field(0, "PlayerId", &R::PlayerId), field(1, "Amount", &R::Amount)};
    }
};

struct LeagueTopResponse {
    std::optional<std::vector<std::optional<LeaguePlayerInfo>>> Ranks;
    // Held apart from Ranks, so the player's place can be given even when the player is not among
    // the rows. 0 is the default.
    int32_t PlayerRank = 0;

    static constexpr auto Fields(auto field) {
        using R = LeagueTopResponse;
        return std::tuple{field(0, "Ranks", &R::Ranks), field(1, "PlayerRank", &R::PlayerRank)};
    }
};

// None is 0, the value that {} gives MatchEnd::Result. A new value put before it would change that
// default and shift Win from 1 to 2.
enum class MatchResult { None, Win, Lose, Draw };

struct MatchEnd {
    std::optional<std::string> MatchId;
    MatchResult Result{};
    std::optional<OrderedMap<std::string, std::optional<std::string>>> Extra;

    static constexpr auto Fields(auto field) {
        using R = MatchEnd;
        // The numbers run 0, 2, 3 with 1 left out. Closing the gap would renumber Result and Extra
        // for anyone who goes by number.
        return std::tuple{field(0, "MatchId", &R::MatchId), field(2, "Result", &R::Result),
                          field(3, "Extra", &R::Extra)};
    }
};
