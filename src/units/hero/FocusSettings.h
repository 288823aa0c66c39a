#pragma once

#include "engine/scene/Layers.h"

#include <tuple>

// How the hero finds his focus. The nearest candidate wins, so the weights only settle ties.
struct FocusSettings {
    float senseDistance = 5;
    // The share of its weight that a candidate loses for not being the current target.
    float sticknessFactor = 0.5f;
    LayerMask physicsCastMask;
    float allyWeight = 0;
    float enemyWeight = 0;
    float destructableWeight = 0;
    float buildingsWeight = 0;

    static constexpr auto Fields(auto field) {
        using S = FocusSettings;
        return std::tuple{field("senseDistance", &S::senseDistance),
                          field("sticknessFactor", &S::sticknessFactor),
                          field("physicsCastMask", &S::physicsCastMask),
                          field("allyWeight", &S::allyWeight),
                          field("enemyWeight", &S::enemyWeight),
                          field("destructableWeight", &S::destructableWeight),
                          field("buildingsWeight", &S::buildingsWeight)};
    }
};
