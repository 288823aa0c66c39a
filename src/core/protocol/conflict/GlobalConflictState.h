/*
 * Holds the whole description and standing of one conflict: its limits, stages, map, points of
 * interest, quests and teams. The structs are plain data, and Fields hands each member's number,
 * name and pointer to a callable, so that generic code can walk them without knowing the struct.
 * Lists made with std::in_place start present but empty, while Map and Stages start absent. The
 * validators tell these cases apart: an absent part makes them throw, and an empty one is judged
 * by its own rule.
 */
#pragma once

#include "base/Ticks.h"
#include "core/protocol/conflict/MapState.h"
#include "core/protocol/conflict/PointOfInterest.h"
#include "core/protocol/conflict/Standings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace GlobalConflict {

// Validation demands Battle and Final in every conflict, while Donation may be left out along with
// the donation lists.
enum class StageType { Unknown, Cooldown, Donation, Battle, Final };

enum class TeamAssignType { None, BasicAuto };

struct StageDef {
    StageType Id{};
    // Must be above zero for the donation, battle and final stages.
    TimeSpan Period;

    // A member without an entry here is invisible to whatever walks the fields. The numbers are
    // written by hand, so moving a member does not change them.
    static constexpr auto Fields(auto field) {
        using R = StageDef;
        return std::tuple{field(0, "Id", &R::Id), field(1, "Period", &R::Period)};
    }
};

// A contest between teams of players over a map of linked nodes, which the backend runs in stages.
struct GlobalConflictState {
    int32_t PrizePlaces = 100;
    int32_t PrizesCount = 5;
    std::optional<std::string> Id;
    std::optional<std::vector<std::string>> Teams{std::in_place};
    TeamAssignType AssignType{};
    int32_t CaptureTime = 0;
    int32_t LastRound = 0;
    int32_t BattleCost = 0;
    // Absent until set, and NodesOf throws while it is.
    std::optional<MapState> Map;
    // The member shares its type's name, so the type has to be written with its namespace.
    std::optional<std::vector<GlobalConflict::DonationBonusLevels>> DonationBonusLevels{std::in_place};
    std::optional<std::vector<DonationBonus>> DonationBonuses{std::in_place};
    std::optional<std::vector<StageDef>> Stages;
    // Each level from 1 up to this count needs a point of interest with that GeneralLevel.
    int32_t GeneralsCount = 0;
    std::optional<std::vector<PointOfInterest>> PointsOfInterest{std::in_place};
    // Both limits start at 0, which validation rejects, so they must be set.
    int32_t MaxPointsOfInterestAtNode = 0;
    int32_t MaxSameTypePointsOfInterestAtNode = 0;
    std::optional<std::vector<NodeQuest>> Quests{std::in_place};
    std::optional<std::vector<TeamState>> TeamsStates{std::in_place};
    DateTime StartTime;
    DateTime EndTime;

    static constexpr auto Fields(auto field) {
        using R = GlobalConflictState;
        return std::tuple{
            field(0, "PrizePlaces", &R::PrizePlaces),
            field(1, "PrizesCount", &R::PrizesCount),
            field(2, "Id", &R::Id),
            field(3, "Teams", &R::Teams),
            field(4, "AssignType", &R::AssignType),
            field(5, "CaptureTime", &R::CaptureTime),
            field(6, "LastRound", &R::LastRound),
            field(7, "BattleCost", &R::BattleCost),
            field(8, "Map", &R::Map),
            field(9, "DonationBonusLevels", &R::DonationBonusLevels),
            field(10, "DonationBonuses", &R::DonationBonuses),
            field(11, "Stages", &R::Stages),
            field(12, "GeneralsCount", &R::GeneralsCount),
            field(13, "PointsOfInterest", &R::PointsOfInterest),
            field(14, "MaxPointsOfInterestAtNode", &R::MaxPointsOfInterestAtNode),
            field(15, "MaxSameTypePointsOfInterestAtNode", &R::MaxSameTypePointsOfInterestAtNode),
            field(16, "Quests", &R::Quests),
            field(17, "TeamsStates", &R::TeamsStates),
            field(18, "StartTime", &R::StartTime),
            field(19, "EndTime", &R::EndTime)};
    }
};

} // namespace GlobalConflict
