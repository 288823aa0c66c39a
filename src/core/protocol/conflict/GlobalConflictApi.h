/*
 * Declares the interfaces through which a global conflict is read and played, and
 * GlobalConflictApi, which bundles one pointer to each. A caller picks a service from the bundle,
 * calls it and goes on when the callback runs. Nothing here says on which thread or how soon that
 * happens, so a caller must not count on the answer being there when the call returns. The
 * callbacks carry results only, with no argument for an error.
 */
#pragma once

#include "core/protocol/conflict/ConflictResult.h"
#include "core/protocol/conflict/GlobalConflictState.h"

#include <functional>
#include <memory>

// The services behind a global conflict. Each answers through its last argument, so that it can
// do so once the backend has replied.
namespace GlobalConflict {

// Callback<> takes no arguments and just signals the end; Callback<bool> takes a const bool&.
// Results come by reference, so copy what must outlast the callback.
template <typename... Results>
using Callback = std::function<void(const Results&...)>;

class IConflictsSchedule {
public:
    virtual ~IConflictsSchedule() = default;
    virtual void GetCurrentConflict(Callback<GlobalConflictState> callback) = 0;
};

class IPlayers {
public:
    virtual ~IPlayers() = default;
    // Strings are passed by value here and below, so an implementation can move them into a
    // pending request that outlives the call.
    virtual void SetName(std::string userId, std::string name, Callback<> callback) = 0;
    virtual void Register(std::string conflictId, std::string userId, std::string teamId,
                          Callback<PlayerState> callback) = 0;
    // The user comes before the conflict here, but after it in Register. Both are strings, so
    // swapped arguments still compile.
    virtual void GetPlayer(std::string userId, std::string conflictId, Callback<PlayerState> callback) = 0;
    virtual void GetTeamPlayersStat(std::string conflict, Callback<TeamPlayersStat> callback) = 0;
};

class IDonationStage {
public:
    virtual ~IDonationStage() = default;
    virtual void Donate(std::string userId, int32_t amount, Callback<> callback) = 0;
};

class IBattle {
public:
    virtual ~IBattle() = default;
    virtual void RegisterBattleResult(std::string playerId, int32_t nodeId, bool win, Decimal winMod,
                                      Decimal loseMod, Callback<> callback) = 0;
};

class ILeaderboards {
public:
    virtual ~ILeaderboards() = default;
    virtual void GetDonationTopMyPosition(std::string userId, bool myTeamOnly, std::string conflictId,
                                          Callback<int64_t> callback) = 0;
    virtual void GetDonationTop(std::string conflictId, std::string team, int32_t page, int32_t pageSize,
                                Callback<std::vector<PlayerState>> callback) = 0;
    virtual void GetWinPointsTopMyPosition(std::string userId, bool myTeamOnly, std::string conflictId,
                                           Callback<int64_t> callback) = 0;
    virtual void GetWinPointsTop(std::string conflictId, std::string teamId, int32_t page, int32_t pageSize,
                                 Callback<std::vector<PlayerState>> callback) = 0;
};

class IConflictResults {
public:
    virtual ~IConflictResults() = default;
    virtual void GetResult(std::string conflictId, Callback<ConflictResult> callback) = 0;
};

class IPointOfInterest {
public:
    virtual ~IPointOfInterest() = default;
    virtual void GetTeamPointsOfInterest(std::string conflictId, std::string teamId,
                                         Callback<std::vector<PointOfInterest>> callback) = 0;
    // Answers whether it was deployed.
    virtual void DeployPointOfInterest(std::string conflictId, std::string playerId, std::string team,
                                       int32_t nodeId, std::string poiId, Callback<bool> callback) = 0;
};

class IDebug {
public:
    virtual ~IDebug() = default;
    virtual void AddTime(int32_t secondsToAdd, Callback<> callback) = 0;
    virtual void StartConflict(std::string id, Callback<std::string> callback) = 0;
    // Takes a whole state where the overload above takes an id. GlobalConflictApiTypes gives the
    // two separate numbers, 802 and 801.
    virtual void StartConflict(GlobalConflictState prototype, Callback<std::string> callback) = 0;
    virtual void ListConflictPrototypes(Callback<std::vector<std::string>> callback) = 0;
};

// All the services together. An implementation derives from it and fills them in.
class GlobalConflictApi {
public:
    virtual ~GlobalConflictApi() = default;

    // These pointers start null, so an implementation has to set each one before a caller uses it.
    std::shared_ptr<IConflictsSchedule> ConflictsScheduleApi;
    std::shared_ptr<IPlayers> PlayersApi;
    std::shared_ptr<IDonationStage> DonationApi;
    std::shared_ptr<IBattle> BattleApi;
    std::shared_ptr<ILeaderboards> LeaderboardsApi;
    std::shared_ptr<IConflictResults> ConflictResultsApi;
    std::shared_ptr<IPointOfInterest> PointOfInterestApi;
    std::shared_ptr<IDebug> DebugApi;

protected:
    // Protected, so the bundle can't be created on its own, only as the base of an implementation.
    GlobalConflictApi() = default;
};

} // namespace GlobalConflict
