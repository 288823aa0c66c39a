/*
 * Holds a finished conflict's outcome as one player sees it: the teams' points, the player's own
 * place and sector, and the ids of two rewards. Each team's score is a ConflictResultPoints entry
 * in the list.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

struct ConflictResultPoints {
    std::optional<std::string> Team;
    int32_t Points = 0;

    static constexpr auto Fields(auto field) {
        using R = ConflictResultPoints;
        return std::tuple{field(0, "Team", &R::Team), field(1, "Points", &R::Points)};
    }
};

// How a global conflict ended for one player.
struct ConflictResult {
    std::optional<std::string> ConflictId;
    std::optional<std::string> WinnerTeam;
    // Test it before comparing it with WinnerTeam: two absent optionals compare equal, which would
    // read as a win.
    std::optional<std::string> MyTeam;
    int32_t MyPlace = 0;
    int32_t MySector = 0;
    // A list, not a map, so finding a team's points means a search by Team, and entries may be
    // absent.
    std::optional<std::vector<std::optional<ConflictResultPoints>>> ResultPoints;
    std::optional<std::string> TeamRewardId;
    std::optional<std::string> LeaderboardRewardId;

    static constexpr auto Fields(auto field) {
        using R = ConflictResult;
        return std::tuple{field(0, "ConflictId", &R::ConflictId),
                          field(1, "WinnerTeam", &R::WinnerTeam),
                          field(2, "MyTeam", &R::MyTeam),
                          field(3, "MyPlace", &R::MyPlace),
                          field(4, "MySector", &R::MySector),
                          field(5, "ResultPoints", &R::ResultPoints),
                          field(6, "TeamRewardId", &R::TeamRewardId),
                          field(7, "LeaderboardRewardId", &R::LeaderboardRewardId)};
    }
};
