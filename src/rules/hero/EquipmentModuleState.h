/*
 * The saved form of the flags, in which Fields pairs each member with a number and a name for code
 * that walks the state.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

// Whether an equipment storage has been given its default equipment.
struct HeroEquipmentState {
    std::optional<std::string> StorageId;
    bool DefaultAquired = false;

    static constexpr auto Fields(auto field) {
        using S = HeroEquipmentState;
        return std::tuple{field(1, "StorageId", &S::StorageId),
                          field(2, "DefaultAquired", &S::DefaultAquired)};
    }
};

struct EquipmentModuleState {
    // May be absent until EquipmentModule::CheckDefaultState creates it, which an empty list does
    // not undo.
    std::optional<std::vector<HeroEquipmentState>> Heroes;

    static constexpr auto Fields(auto field) {
        using S = EquipmentModuleState;
        return std::tuple{field(1, "Heroes", &S::Heroes)};
    }
};
