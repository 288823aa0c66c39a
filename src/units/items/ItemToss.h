#pragma once

#include <glm/glm.hpp>

#include <tuple>

class PickableItem;

// How an item pops into the world: it grows from nothing while it hops away.
struct ItemToss {
    float ScaleDuration = 0.3f;
    // The length of the impulse.
    float ForceValue = 3;
    // How many times steeper than 45 degrees the hop starts.
    float ForceUpFactor = 10;

    // `outward` is a direction along the ground, of length 1.
    void Apply(PickableItem& item, glm::vec3 outward) const;

    static constexpr auto Fields(auto field) {
        using S = ItemToss;
        return std::tuple{field("ScaleDuration", &S::ScaleDuration), field("ForceValue", &S::ForceValue),
                          field("ForceUpFactor", &S::ForceUpFactor)};
    }
};
