#pragma once

#include "core/protocol/conflict/GlobalConflictState.h"

#include <mutex>

namespace GlobalConflict {

// The points that are on the map now. Threads may share it, so it hands out copies.
class DeployedPointsOfInterest {
public:
    // A point that is added twice is listed twice.
    void AddDeployed(const std::optional<PointOfInterest>& poi, bool skipExpired);

    std::optional<PointOfInterest> GetTeamPoi(const std::string& poiId, const std::string& team) const;
    bool HasTeamPoi(const std::string& poiId, const std::string& team) const;
    std::vector<PointOfInterest> GetTeamPois(const std::string& team) const;
    int32_t Count() const;

private:
    mutable std::mutex _sync;
    std::vector<PointOfInterest> _pois;
};

// Chooses where a team's point is placed. The rule is the server's.
class IPointOfInterestNodePicker {
public:
    virtual ~IPointOfInterestNodePicker() = default;

    virtual const NodeState* PickNode(const GlobalConflictState& conflictState, const std::string& team,
                                      const PointOfInterest& point,
                                      const DeployedPointsOfInterest& occupiedPoints) = 0;
};

} // namespace GlobalConflict
