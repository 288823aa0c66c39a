#pragma once

#include <cstdint>
#include <string>
#include <tuple>

// A kind of building or tower.
struct BuildingDef {
    std::string Id;
    bool GainExp = false;
    int32_t HolyTreeLvlRequired = 0; // the lowest tower-defence level at which it can be built

    static constexpr auto Fields(auto field) {
        using S = BuildingDef;
        return std::tuple{field("Id", &S::Id), field("GainExp", &S::GainExp),
                          field("HolyTreeLvlRequired", &S::HolyTreeLvlRequired)};
    }
};

// What it takes to rise to a level. A building needs a row of its own to rise at all; the "DEFAULT" rows
// only fill in the experience. The highest level of the page is the cap for all buildings.
struct BuildingLevelingDef {
    std::string BuildingId;
    int32_t Level = 0;
    int32_t ExpRequired = 0;
    int32_t HolyTreeLvlRequired = 0;

    static constexpr auto Fields(auto field) {
        using S = BuildingLevelingDef;
        return std::tuple{field("BuildingId", &S::BuildingId), field("Level", &S::Level),
                          field("ExpRequired", &S::ExpRequired),
                          field("HolyTreeLvlRequired", &S::HolyTreeLvlRequired)};
    }
};

// How much of an item must have been invested, over the whole life of the building, to reach a level.
struct BuildingCostDef {
    std::string BuildingId;
    std::string ItemId;
    int32_t Count = 0;
    int32_t Level = 0; // 1 is the construction

    static constexpr auto Fields(auto field) {
        using S = BuildingCostDef;
        return std::tuple{field("BuildingId", &S::BuildingId), field("ItemId", &S::ItemId),
                          field("Count", &S::Count), field("Level", &S::Level)};
    }
};

// Keeps a building locked until a building of another kind stands.
struct BuildingLockerDef {
    std::string BuildingId;
    std::string BuildingLockerId;

    static constexpr auto Fields(auto field) {
        using S = BuildingLockerDef;
        return std::tuple{field("BuildingId", &S::BuildingId),
                          field("BuildingLockerId", &S::BuildingLockerId)};
    }
};

// Turns a resource into a product.
struct RefineryDef {
    std::string Id;
    std::string ResourceId;
    int32_t ResourceCount = 0;
    std::string ProductId;
    int32_t ProductCount = 0;
    int32_t ExpReward = 0; // for the building, at each production
    std::string SoundEffect;

    static constexpr auto Fields(auto field) {
        using S = RefineryDef;
        return std::tuple{field("Id", &S::Id),
                          field("ResourceId", &S::ResourceId),
                          field("ResourceCount", &S::ResourceCount),
                          field("ProductId", &S::ProductId),
                          field("ProductCount", &S::ProductCount),
                          field("ExpReward", &S::ExpReward),
                          field("SoundEffect", &S::SoundEffect)};
    }
};
