/*
 * Answers questions about a conflict's map and its points of interest: which nodes a team can
 * reach, and whether a point is deployed or may be deployed. The functions change nothing and keep
 * no state. Where a moment is optional and left out, the device clock is used, so two calls close
 * together can differ.
 */
#include "core/protocol/conflict/GlobalConflictExtensions.h"

#include "base/UtcClock.h"
#include "core/protocol/conflict/Required.h"

#include <algorithm>

namespace GlobalConflict::GlobalConflictExtensions {
namespace {

bool IsCoolingDown(const PointOfInterest& poi, std::optional<DateTime> moment) {
    // A point is ready again at the very moment of NextDeploy, since the test is a strict
    // greater-than.
    return poi.NextDeploy > (moment ? *moment : DeviceClock::UtcNow());
}

} // namespace

const NodeState& GetNode(const GlobalConflictState& conflict, int32_t id) {
    const auto& nodes = NodesOf(conflict);
    const auto found = std::ranges::find(nodes, id, &NodeState::Id);
    if (found == nodes.end())
        throw std::out_of_range("The map has no node " + std::to_string(id));
    return *found;
}

// A node linked from two held nodes is listed twice: if the team holds 1 and 2 and both link to an
// enemy node 3, the result is 3, 3. The pointers go into conflict and are valid only while it is.
std::vector<const NodeState*> GetReachableNodes(const GlobalConflictState& conflict, const std::string& team,
                                                bool includeOwned) {
    std::vector<const NodeState*> reachable;
    for (const NodeState& held : NodesOf(conflict)) {
        if (!OwnedByTeam(held, team) || !held.LinkedNodes)
            continue;
        for (const int32_t id : *held.LinkedNodes) {
            const NodeState& node = GetNode(conflict, id);
            if (node.NodeStatus != NodeStatus::Base && (includeOwned || node.Owner != team))
                reachable.push_back(&node);
        }
    }
    return reachable;
}

bool OwnedByTeam(const NodeState& node, const std::string& team) {
    return node.Owner == team || (node.NodeStatus == NodeStatus::Base && node.BaseForTeam == team);
}

bool IsGeneralPoi(const PointOfInterest& poi) {
    return poi.GeneralLevel > 0;
}

bool IsTeamValid(const PointOfInterest& poi, const PlayerState* player) {
    return IsBlank(poi.OwnerTeam) || (player && player->TeamId == poi.OwnerTeam);
}

bool IsGeneralValid(const PointOfInterest& poi, const PlayerState* player) {
    // The level must match exactly: a point of level 2 refuses a player of level 3.
    return !IsGeneralPoi(poi) || (player && player->GeneralLevel == poi.GeneralLevel);
}

bool IsDeployed(const PointOfInterest& poi, std::optional<DateTime> moment, int32_t onNode) {
    // An onNode of 0 stands for any node, which works because a deployed point has a NodeId above
    // 0.
    return poi.NodeId > 0 && (onNode == 0 || onNode == poi.NodeId) && IsCoolingDown(poi, moment);
}

bool IsDeployable(const PointOfInterest& poi, const PlayerState* player, std::optional<DateTime> moment) {
    return !poi.Auto && IsGeneralValid(poi, player) && IsTeamValid(poi, player) &&
           !IsCoolingDown(poi, moment);
}

} // namespace GlobalConflict::GlobalConflictExtensions
