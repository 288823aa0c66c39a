#pragma once

#include "core/protocol/conflict/GlobalConflictState.h"

// Questions about a conflict that the server and a client must answer alike. A player may be null, and a
// moment that is left out means now.
namespace GlobalConflict::GlobalConflictExtensions {

// Throws when the map has no such node.
const NodeState& GetNode(const GlobalConflictState& conflict, int32_t id);

// The neighbours of the nodes that a team holds, once for each link to them. Bases cannot be reached.
std::vector<const NodeState*> GetReachableNodes(const GlobalConflictState& conflict, const std::string& team,
                                                bool includeOwned);

bool OwnedByTeam(const NodeState& node, const std::string& team);

bool IsGeneralPoi(const PointOfInterest& poi);
// Whether the player is in the team, or of the rank, that the point is reserved for, if it is.
bool IsTeamValid(const PointOfInterest& poi, const PlayerState* player);
bool IsGeneralValid(const PointOfInterest& poi, const PlayerState* player);

// Node 0 stands for any node.
bool IsDeployed(const PointOfInterest& poi, std::optional<DateTime> moment = {}, int32_t onNode = 0);
bool IsDeployable(const PointOfInterest& poi, const PlayerState* player, std::optional<DateTime> moment = {});

} // namespace GlobalConflict::GlobalConflictExtensions
