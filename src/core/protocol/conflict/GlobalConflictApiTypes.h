#pragma once

#include <cstdint>

// The number of each operation, for TypedApiCall::Type in Request::GlobalConflictApiCall.
namespace GlobalConflict::GlobalConflictApiTypes {

namespace ConflictsSchedule {
constexpr int32_t GetCurrentConflict = 100;
} // namespace ConflictsSchedule

namespace Players {
constexpr int32_t Register = 200;
constexpr int32_t GetPlayer = 201;
constexpr int32_t GetTeamPlayersStat = 202;
constexpr int32_t SetName = 203;
} // namespace Players

namespace DonationStage {
constexpr int32_t Donate = 300;
} // namespace DonationStage

namespace Battle {
constexpr int32_t RegisterBattleResult = 400;
} // namespace Battle

namespace Leaderboards {
constexpr int32_t GetDonationTopMyPosition = 500;
constexpr int32_t GetDonationTop = 501;
constexpr int32_t GetWinPointsTopMyPosition = 502;
constexpr int32_t GetWinPointsTop = 503;
} // namespace Leaderboards

namespace ConflictResults {
constexpr int32_t GetResult = 600;
} // namespace ConflictResults

namespace PointsOfInterest {
constexpr int32_t GetTeamPointsOfInterest = 700;
constexpr int32_t DeployPointOfInterestAsync = 701;
} // namespace PointsOfInterest

namespace Debug {
constexpr int32_t AddTime = 800;
constexpr int32_t StartConflictById = 801;
constexpr int32_t StartConflictByProto = 802;
constexpr int32_t ListConflictPrototypes = 803;
} // namespace Debug

} // namespace GlobalConflict::GlobalConflictApiTypes
