/*
 * Describes the map of a conflict as a list of nodes, together with the quests that can be set on
 * it. Nodes refer to one another by id through LinkedNodes rather than by pointer, so the list can
 * be copied or moved without breaking the links. A node mixes fixed settings, such as thresholds
 * and bonuses, with the state of play, such as its owner and the points of the teams. As elsewhere
 * in the conflict's data, Fields lists the members by number and name for generic code.
 */
#pragma once

#include "base/OrderedMap.h"
#include "base/Ticks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace GlobalConflict {

// Base changes what validation asks of a node: it must name a team in BaseForTeam, and in return
// its WinPoints may be 0.
enum class NodeStatus { Neutral, Base, Captured };

// A place on the map that teams fight over.
struct NodeState {
    int32_t Id = 0;
    std::optional<std::string> GameMode;
    std::optional<std::string> GameMap;
    std::optional<std::string> BaseForTeam; // empty unless the node is a team's base
    // Validation rejects 0 here unless the node is a base.
    int32_t WinPoints = 0;
    int32_t LosePoints = 0;
    int32_t NeutralThreshold = 0;
    int32_t CaptureThreshold = 0;
    int32_t CaptureBonus = 0;
    int32_t CaptureLimit = 0;
    int32_t ResultPoints = 0;
    float SupportBonus = 0;
    float BattleBonus = 0;
    float RewardBonus = 0;
    std::optional<std::string> ContentBonus;
    float PositionX = 0;                             // -1 to 1
    float PositionY = 0;                             // -1 to 1
    std::optional<std::vector<int32_t>> LinkedNodes; // the ids of its neighbours
    // The namespace is needed because the member has the same name as its enum. A new node starts
    // as Neutral, the first value.
    GlobalConflict::NodeStatus NodeStatus{};
    std::optional<OrderedMap<std::string, int32_t>> TeamPoints;
    std::optional<std::string> Owner; // the team that holds it
    std::optional<std::string> PointOfInterestId;

    // Keep each number and name paired with its own member, because the compiler accepts a swap of
    // two members of the same type.
    static constexpr auto Fields(auto field) {
        using R = NodeState;
        return std::tuple{field(0, "Id", &R::Id),
                          field(1, "GameMode", &R::GameMode),
                          field(2, "GameMap", &R::GameMap),
                          field(3, "BaseForTeam", &R::BaseForTeam),
                          field(4, "WinPoints", &R::WinPoints),
                          field(5, "LosePoints", &R::LosePoints),
                          field(6, "NeutralThreshold", &R::NeutralThreshold),
                          field(7, "CaptureThreshold", &R::CaptureThreshold),
                          field(8, "CaptureBonus", &R::CaptureBonus),
                          field(9, "CaptureLimit", &R::CaptureLimit),
                          field(10, "ResultPoints", &R::ResultPoints),
                          field(11, "SupportBonus", &R::SupportBonus),
                          field(12, "BattleBonus", &R::BattleBonus),
                          field(13, "RewardBonus", &R::RewardBonus),
                          field(14, "ContentBonus", &R::ContentBonus),
                          field(15, "PositionX", &R::PositionX),
                          field(16, "PositionY", &R::PositionY),
                          field(17, "LinkedNodes", &R::LinkedNodes),
                          field(18, "NodeStatus", &R::NodeStatus),
                          field(19, "TeamPoints", &R::TeamPoints),
                          field(20, "Owner", &R::Owner),
                          field(21, "PointOfInterestId", &R::PointOfInterestId)};
    }
};

struct MapState {
    // Validation reports a blank one as a map ID that is not set.
    std::optional<std::string> TextureId;
    // Starts present and empty, so a new map has no nodes but does not count as lacking the list.
    std::optional<std::vector<NodeState>> Nodes{std::in_place};

    static constexpr auto Fields(auto field) {
        using R = MapState;
        return std::tuple{field(0, "TextureId", &R::TextureId), field(1, "Nodes", &R::Nodes)};
    }
};

// Validation wants an id, a client type and two positive durations from each quest. The levels are
// checked over the whole list, so removing one quest can leave a gap that makes the rest invalid.
struct NodeQuest {
    std::optional<std::string> Id;
    int32_t QuestLevel = 0; // from 0, without gaps
    std::optional<std::string> ClientType;
    bool Auto = false;
    TimeSpan ActiveTime;
    TimeSpan DeployCooldown;
    std::optional<std::string> RewardId;
    // A single quest may have 0 as long as its level's total does not: weights 0 and 5 pass, 0 and
    // 0 do not.
    int32_t Weight = 0; // among the quests of its level

    static constexpr auto Fields(auto field) {
        using R = NodeQuest;
        return std::tuple{field(0, "Id", &R::Id),
                          field(1, "QuestLevel", &R::QuestLevel),
                          field(2, "ClientType", &R::ClientType),
                          field(3, "Auto", &R::Auto),
                          field(4, "ActiveTime", &R::ActiveTime),
                          field(5, "DeployCooldown", &R::DeployCooldown),
                          field(6, "RewardId", &R::RewardId),
                          field(7, "Weight", &R::Weight)};
    }
};

} // namespace GlobalConflict
