#pragma once

#include "core/sharedlogic/definitions/DefEnums.h"

#include <cstdint>
#include <string>
#include <tuple>

// Anything that fits in a storage slot.
struct ItemDef {
    std::string Id;
    std::string ModelFilename;
    bool CanBreak = false;
    int32_t Durability = 0; // of a new stack, and the cap of repairs
    bool CanStack = false;
    int32_t StackLimit = 0; // 0 or less means no limit
    bool SpendOnUse = false;
    float SmashProfit = 0; // coins for each unit smashed
    std::string NameKey;
    std::string DescriptionKey;
    std::string IconKey;
    std::string StatsType; // "Armor" or "Weapon" selects the figures shown
    int32_t SellPrice = 0; // of one unit, or of the stack when sold only whole
    bool SellOnlyFullStack = false;

    static constexpr auto Fields(auto field) {
        using S = ItemDef;
        return std::tuple{field("Id", &S::Id),
                          field("ModelFilename", &S::ModelFilename),
                          field("CanBreak", &S::CanBreak),
                          field("Durability", &S::Durability),
                          field("CanStack", &S::CanStack),
                          field("StackLimit", &S::StackLimit),
                          field("SpendOnUse", &S::SpendOnUse),
                          field("SmashProfit", &S::SmashProfit),
                          field("NameKey", &S::NameKey),
                          field("DescriptionKey", &S::DescriptionKey),
                          field("IconKey", &S::IconKey),
                          field("StatsType", &S::StatsType),
                          field("SellPrice", &S::SellPrice),
                          field("SellOnlyFullStack", &S::SellOnlyFullStack)};
    }
};

// A perk that an equipped item grants.
struct ItemPerkDef {
    std::string ItemId;
    std::string PerkId;

    static constexpr auto Fields(auto field) {
        using S = ItemPerkDef;
        return std::tuple{field("ItemId", &S::ItemId), field("PerkId", &S::PerkId)};
    }
};

// An equipment slot.
struct EqpSlotDef {
    std::string Id;
    EqpSlotTypes Type = EqpSlotTypes::ANY;

    static constexpr auto Fields(auto field) {
        using S = EqpSlotDef;
        return std::tuple{field("Id", &S::Id), field("Type", &S::Type)};
    }
};

// Lets an item into the equipment slots of one type.
struct EqpItemDef {
    std::string ItemId;
    EqpSlotTypes SlotType = EqpSlotTypes::ANY;

    static constexpr auto Fields(auto field) {
        using S = EqpItemDef;
        return std::tuple{field("ItemId", &S::ItemId), field("SlotType", &S::SlotType)};
    }
};

// The attack and the model that a weapon gives its wearer.
struct EqpWeaponDef {
    std::string ItemId;
    std::string AttackId;
    std::string ModelFilename;

    static constexpr auto Fields(auto field) {
        using S = EqpWeaponDef;
        return std::tuple{field("ItemId", &S::ItemId), field("AttackId", &S::AttackId),
                          field("ModelFilename", &S::ModelFilename)};
    }
};

struct EqpArmorDef {
    std::string ItemId;
    int32_t Defence = 0;

    static constexpr auto Fields(auto field) {
        using S = EqpArmorDef;
        return std::tuple{field("ItemId", &S::ItemId), field("Defence", &S::Defence)};
    }
};

struct EqpToolDef {
    std::string ItemId;
    int32_t Efficacy = 0;
    std::string ModelFilename;
    ToolsTypes Type = ToolsTypes::ANY;

    static constexpr auto Fields(auto field) {
        using S = EqpToolDef;
        return std::tuple{field("ItemId", &S::ItemId), field("Efficacy", &S::Efficacy),
                          field("ModelFilename", &S::ModelFilename), field("Type", &S::Type)};
    }
};

// Equipment that a hero receives once.
struct EqpDefaultDef {
    std::string ItemId;
    std::string SlotId;
    int32_t Stack = 0;

    static constexpr auto Fields(auto field) {
        using S = EqpDefaultDef;
        return std::tuple{field("ItemId", &S::ItemId), field("SlotId", &S::SlotId),
                          field("Stack", &S::Stack)};
    }
};
