/*
 * Keeps the deployed points in the order they were added and answers lookups by team. Access to
 * the list goes through one mutex and results are copies, so they stay valid while other threads
 * add points. Expiry is checked on adding alone; a point that runs out later stays listed.
 */
#include "core/protocol/conflict/DeployedPointsOfInterest.h"

#include "base/UtcClock.h"

namespace GlobalConflict {

void DeployedPointsOfInterest::AddDeployed(const std::optional<PointOfInterest>& poi, bool skipExpired) {
    const std::scoped_lock lock(_sync);
    // The test is strict, so a point whose NextDeploy equals the current time is still added.
    if (poi && !(skipExpired && poi->NextDeploy < DeviceClock::UtcNow()))
        _pois.push_back(*poi);
}

std::optional<PointOfInterest> DeployedPointsOfInterest::GetTeamPoi(const std::string& poiId,
                                                                    const std::string& team) const {
    const std::scoped_lock lock(_sync);
    for (const PointOfInterest& poi : _pois)
        if (poi.Id == poiId && poi.OwnerTeam == team)
            return poi;
    return std::nullopt;
}

bool DeployedPointsOfInterest::HasTeamPoi(const std::string& poiId, const std::string& team) const {
    // Takes no lock here: GetTeamPoi locks _sync, and a std::mutex must not be locked twice by one
    // thread.
    return GetTeamPoi(poiId, team).has_value();
}

std::vector<PointOfInterest> DeployedPointsOfInterest::GetTeamPois(const std::string& team) const {
    const std::scoped_lock lock(_sync);
    std::vector<PointOfInterest> owned;
    for (const PointOfInterest& poi : _pois)
        if (poi.OwnerTeam == team)
            owned.push_back(poi);
    return owned;
}

int32_t DeployedPointsOfInterest::Count() const {
    const std::scoped_lock lock(_sync);
    return static_cast<int32_t>(_pois.size());
}

} // namespace GlobalConflict
