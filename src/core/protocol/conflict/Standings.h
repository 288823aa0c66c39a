/*
 * Holds the scores of players and teams and the donation levels and bonuses that go with them. A
 * level sets a threshold and a bonus says what is granted, and the two are joined by the pair of
 * Level and Team rather than by a pointer or an id. Player and team states carry their own lists
 * of bonuses, which start present but empty.
 */
#pragma once

#include "base/Decimal.h"
#include "base/Ticks.h"
#include "base/UtcClock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace GlobalConflict {

// Unspecified comes first, so a bonus whose ServerType was not set has that value.
enum class DonationBonusType { Unpecified, TeamPointsBuff };

// One level that donations can reach.
struct DonationBonusLevels {
    int32_t Level = 0; // from 1
    // Team and personal levels are numbered apart, so level 2 for a team and level 2 for a player
    // are two different levels.
    bool Team = false; // a team's level rather than a player's
    int32_t Threshold = 0;

    static constexpr auto Fields(auto field) {
        using R = DonationBonusLevels;
        return std::tuple{field(0, "Level", &R::Level), field(1, "Team", &R::Team),
                          field(2, "Threshold", &R::Threshold)};
    }
};

// What reaching a donation level grants.
struct DonationBonus {
    std::optional<std::string> ClientType;
    DonationBonusType ServerType{};
    bool Team = false;
    Decimal Value;
    // Must match a DonationBonusLevels entry with the same Team flag. Several bonuses may share
    // one level.
    int32_t Level = 0;

    static constexpr auto Fields(auto field) {
        using R = DonationBonus;
        return std::tuple{field(0, "ClientType", &R::ClientType), field(1, "ServerType", &R::ServerType),
                          field(2, "Team", &R::Team), field(3, "Value", &R::Value),
                          field(4, "Level", &R::Level)};
    }
};

struct PlayerState {
    std::optional<std::string> Id;
    std::optional<std::string> ConflictId;
    std::optional<std::string> TeamId;
    int32_t WinPoints = 0;
    int32_t DonationPoints = 0;
    int32_t GeneralLevel = 0;
    std::optional<std::vector<DonationBonus>> DonationBonuses{std::in_place};
    // Taken from the clock whenever a state is made, so two default states can differ. Code that
    // fills a state from stored data has to overwrite it.
    DateTime RegisterTime = DeviceClock::UtcNow();
    std::optional<std::string> Name;

    // The numbers go from 5 to 7, so a field's number is not its position in the tuple:
    // DonationBonuses has number 7 but is element 6, counting from 0.
    static constexpr auto Fields(auto field) {
        using R = PlayerState;
        return std::tuple{field(0, "Id", &R::Id),
                          field(1, "ConflictId", &R::ConflictId),
                          field(2, "TeamId", &R::TeamId),
                          field(3, "WinPoints", &R::WinPoints),
                          field(4, "DonationPoints", &R::DonationPoints),
                          field(5, "GeneralLevel", &R::GeneralLevel),
                          field(7, "DonationBonuses", &R::DonationBonuses),
                          field(8, "RegisterTime", &R::RegisterTime),
                          field(9, "Name", &R::Name)};
    }
};

// Has no link to its players. Its points are kept as totals of their own, not worked out from
// PlayerState.
struct TeamState {
    std::optional<std::string> Id;
    int32_t WinPoints = 0;
    int32_t ResultPoints = 0;
    int32_t DonationPoints = 0;
    std::optional<std::vector<DonationBonus>> DonationBonuses{std::in_place};

    static constexpr auto Fields(auto field) {
        using R = TeamState;
        return std::tuple{field(0, "Id", &R::Id), field(1, "WinPoints", &R::WinPoints),
                          field(2, "ResultPoints", &R::ResultPoints),
                          field(3, "DonationPoints", &R::DonationPoints),
                          field(4, "DonationBonuses", &R::DonationBonuses)};
    }
};

// The three lists run in parallel, with an entry for each team.
struct TeamPlayersStat {
    std::optional<std::string> ConflictId;
    std::optional<std::vector<std::string>> Teams;
    // With Teams {"a", "b"} and PlayersCount {4, 7}, team "b" has 7 players.
    std::optional<std::vector<int32_t>> PlayersCount;
    std::optional<std::vector<int32_t>> GeneralsCount;

    static constexpr auto Fields(auto field) {
        using R = TeamPlayersStat;
        return std::tuple{field(0, "ConflictId", &R::ConflictId), field(1, "Teams", &R::Teams),
                          field(2, "PlayersCount", &R::PlayersCount),
                          field(3, "GeneralsCount", &R::GeneralsCount)};
    }
};

} // namespace GlobalConflict
