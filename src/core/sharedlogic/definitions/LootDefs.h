#pragma once

#include "core/sharedlogic/definitions/DefEnums.h"

#include <cstdint>
#include <string>
#include <tuple>

// A table of drops. Bounds in this file are inclusive.
struct LootMapDef {
    std::string Id;
    int32_t ItemsMin = 0;
    int32_t ItemsMax = 0;
    float NoneChance = 0; // that nothing drops at all

    static constexpr auto Fields(auto field) {
        using S = LootMapDef;
        return std::tuple{field("Id", &S::Id), field("ItemsMin", &S::ItemsMin),
                          field("ItemsMax", &S::ItemsMax), field("NoneChance", &S::NoneChance)};
    }
};

// One weighted entry of a loot map.
struct LootDef {
    std::string MapId;
    std::string ItemId;
    int32_t StackMin = 0;
    int32_t StackMax = 0;
    float Weight = 0;

    static constexpr auto Fields(auto field) {
        using S = LootDef;
        return std::tuple{field("MapId", &S::MapId), field("ItemId", &S::ItemId),
                          field("StackMin", &S::StackMin), field("StackMax", &S::StackMax),
                          field("Weight", &S::Weight)};
    }
};

// A loot map rolled when the unit dies.
struct UnitLootDef {
    std::string UnitId;
    std::string MapId;

    static constexpr auto Fields(auto field) {
        using S = UnitLootDef;
        return std::tuple{field("UnitId", &S::UnitId), field("MapId", &S::MapId)};
    }
};

// A loot map rolled when the object breaks.
struct BreakableLootDef {
    std::string ObjectId;
    std::string MapId;

    static constexpr auto Fields(auto field) {
        using S = BreakableLootDef;
        return std::tuple{field("ObjectId", &S::ObjectId), field("MapId", &S::MapId)};
    }
};

// A kind of tree, rock or the like.
struct BreakableObjectDef {
    std::string Id;
    std::string ResourceId;
    bool Renewable = false;
    double RenewCooldown = 0; // minutes of real time

    static constexpr auto Fields(auto field) {
        using S = BreakableObjectDef;
        return std::tuple{field("Id", &S::Id), field("ResourceId", &S::ResourceId),
                          field("Renewable", &S::Renewable), field("RenewCooldown", &S::RenewCooldown)};
    }
};

// What chopping or mining a breakable object yields.
struct HarvestDef {
    std::string SourceId;
    float SourceDamage = 0;
    std::string ProductId;
    int32_t ProductMin = 0;
    int32_t ProductMax = 0;
    int32_t EfficacyMin = 0;
    int32_t EfficacyMax = 0;
    ToolsTypes ToolType = ToolsTypes::ANY;

    static constexpr auto Fields(auto field) {
        using S = HarvestDef;
        return std::tuple{field("SourceId", &S::SourceId),       field("SourceDamage", &S::SourceDamage),
                          field("ProductId", &S::ProductId),     field("ProductMin", &S::ProductMin),
                          field("ProductMax", &S::ProductMax),   field("EfficacyMin", &S::EfficacyMin),
                          field("EfficacyMax", &S::EfficacyMax), field("ToolType", &S::ToolType)};
    }
};
