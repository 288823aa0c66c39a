#pragma once

#include "rules/world/EntityState.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

// The objects of one scene.
struct LocationState {
    std::optional<std::string> Id; // the name of the scene
    std::optional<std::vector<BreakableObjectState>> BreakableObjects;
    std::optional<std::vector<BuildingState>> Buildings;

    bool operator==(const LocationState&) const = default;

    static constexpr auto Fields(auto field) {
        using S = LocationState;
        return std::tuple{field(0, "Id", &S::Id), field(1, "BreakableObjects", &S::BreakableObjects),
                          field(2, "Buildings", &S::Buildings)};
    }
};

struct WorldState {
    std::optional<std::vector<LocationState>> Locations; // in the order of the first visits

    static constexpr auto Fields(auto field) {
        using S = WorldState;
        return std::tuple{field(0, "Locations", &S::Locations)};
    }
};
