#pragma once

#include "base/Decimal.h"
#include "base/Ticks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace GlobalConflict {

enum class PointOfInterestServerLogic { None, CaptureInterest };

struct PointOfInterestBonus {
    std::optional<std::string> ClientType;
    PointOfInterestServerLogic ServerType{};
    Decimal Value;

    static constexpr auto Fields(auto field) {
        using R = PointOfInterestBonus;
        return std::tuple{field(0, "ClientType", &R::ClientType), field(1, "ServerType", &R::ServerType),
                          field(2, "Value", &R::Value)};
    }
};

// Bonuses that are deployed on a node for a while.
struct PointOfInterest {
    std::optional<std::string> Id;
    int32_t NodeId = 0;                   // 0 or less while it is not deployed
    std::optional<std::string> OwnerTeam; // empty when any team may use it
    TimeSpan BonusTime;
    TimeSpan DeployCooldown;
    DateTime BonusExpiryDate;
    DateTime NextDeploy;      // it counts as deployed until then
    int32_t GeneralLevel = 0; // above 0 when it belongs to a general of that level
    bool Auto = false;        // no player can deploy it
    std::optional<std::vector<PointOfInterestBonus>> Bonuses;
    std::optional<std::string> Type;

    static constexpr auto Fields(auto field) {
        using R = PointOfInterest;
        return std::tuple{field(0, "Id", &R::Id),
                          field(1, "NodeId", &R::NodeId),
                          field(2, "OwnerTeam", &R::OwnerTeam),
                          field(3, "BonusTime", &R::BonusTime),
                          field(4, "DeployCooldown", &R::DeployCooldown),
                          field(5, "BonusExpiryDate", &R::BonusExpiryDate),
                          field(6, "NextDeploy", &R::NextDeploy),
                          field(7, "GeneralLevel", &R::GeneralLevel),
                          field(8, "Auto", &R::Auto),
                          field(9, "Bonuses", &R::Bonuses),
                          field(10, "Type", &R::Type)};
    }
};

} // namespace GlobalConflict
