#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// What the profile keeps of any object in the world.
struct EntityState {
    std::optional<std::string> GuidId; // the GUID of the scene object
    uint8_t Status = 0;
    int64_t StatusChangedTimeStamp = 0; // UTC ticks

    bool operator==(const EntityState&) const = default;

    static constexpr auto Fields(auto field) {
        using S = EntityState;
        return std::tuple{field(0, "GuidId", &S::GuidId), field(1, "Status", &S::Status),
                          field(2, "StatusChangedTimeStamp", &S::StatusChangedTimeStamp)};
    }
};

// A tree, a rock or the like.
struct BreakableObjectState : EntityState {
    static constexpr uint8_t Intact = 0;
    static constexpr uint8_t Broken = 1;

    std::optional<std::string> DefId;

    bool IsBroken() const { return Status != Intact; }

    bool operator==(const BreakableObjectState&) const = default;

    static constexpr auto Fields(auto field) {
        using S = BreakableObjectState;
        return std::tuple_cat(EntityState::Fields(field), std::tuple{field(20, "DefId", &S::DefId)});
    }
};

// An amount of one item, invested in a building or about to be.
struct ResourceInvestData {
    std::optional<std::string> ItemId;
    int32_t Count = 0;

    bool operator==(const ResourceInvestData&) const = default;

    static constexpr auto Fields(auto field) {
        using S = ResourceInvestData;
        return std::tuple{field(0, "ItemId", &S::ItemId), field(1, "Count", &S::Count)};
    }
};

// A building or a tower.
struct BuildingState : EntityState {
    static constexpr uint8_t NotBuilt = 0;
    static constexpr uint8_t Built = 1;

    std::optional<std::string> DefId;
    std::optional<std::vector<ResourceInvestData>>
        ResourceInvests;    // an entry an item, summed over all levels
    int32_t Expirience = 0; // collected towards the next level
    int32_t Level = 0;      // 0 until it is built

    bool IsBuilt() const { return Status == Built; }

    bool operator==(const BuildingState&) const = default;

    static constexpr auto Fields(auto field) {
        using S = BuildingState;
        return std::tuple_cat(
            EntityState::Fields(field),
            std::tuple{field(20, "DefId", &S::DefId), field(21, "ResourceInvests", &S::ResourceInvests),
                       field(22, "Expirience", &S::Expirience), field(23, "Level", &S::Level)});
    }
};
