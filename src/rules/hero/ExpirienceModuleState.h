#pragma once

#include "core/sharedlogic/definitions/DefEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// The points that a hero has put into one attribute.
struct AttributeState {
    UnitAttributes Id = UnitAttributes::Vitality;
    int32_t Value = 0;

    static constexpr auto Fields(auto field) {
        using S = AttributeState;
        return std::tuple{field(1, "Id", &S::Id), field(2, "Value", &S::Value)};
    }
};

// The progress of one hero.
struct HeroState {
    std::optional<std::string> Id; // the unit id
    int32_t Level = 0;
    int32_t Expirience = 0;      // collected towards the next level
    int32_t AttributePoints = 0; // not yet spent
    std::optional<std::vector<AttributeState>> Attributes = std::vector<AttributeState>();

    static constexpr auto Fields(auto field) {
        using S = HeroState;
        return std::tuple{
            field(1, "Id", &S::Id), field(2, "Level", &S::Level), field(3, "Expirience", &S::Expirience),
            field(4, "AttributePoints", &S::AttributePoints), field(5, "Attributes", &S::Attributes)};
    }
};

struct ExpirienceModuleState {
    std::optional<std::vector<HeroState>> Heroes;

    static constexpr auto Fields(auto field) {
        using S = ExpirienceModuleState;
        return std::tuple{field(1, "Heroes", &S::Heroes)};
    }
};
