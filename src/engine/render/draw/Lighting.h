#pragma once

#include "engine/render/draw/View.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

// All the light in one picture. The defaults are the even studio light of icons and portraits.
struct Lighting {
    static constexpr size_t MostLamps = 16;

    struct Lamp {
        glm::vec3 Position;
        float Range;
        glm::vec3 Color;
    };

    glm::vec3 ToSun{0, 1, 0};
    glm::vec3 Sun{0.55f, 0.52f, 0.46f};
    // The ambient light on faces that look up, and on those that look down.
    glm::vec3 Sky{0.7f, 0.71f, 0.76f};
    glm::vec3 Bounce{0.52f, 0.49f, 0.5f};
    // From 0 by day to 1 by night, when colours fade and lamps come on.
    float Darkness = 0;
    std::vector<Lamp> Lamps;

    glm::vec3 Fog{0};
    // The distances from the eye at which the fog begins and at which it hides all.
    glm::vec2 FogRange{1e6f, 2e6f};

    // The sun's view, if it casts shadows.
    std::optional<View> Shadow;

    // What falls on level, open ground.
    glm::vec3 OnGround() const { return Sky + Sun * glm::max(ToSun.y, 0.0f); }
    // The strength now of something that has `dayStrength` by day and 1 by night.
    float Nightly(float dayStrength) const { return glm::mix(dayStrength, 1.0f, Darkness); }
};

// The smallest view from the sun that covers what `view` shows of the world within `distance`. It moves
// by whole texels of a map `texels` wide, so that the edges of shadows do not crawl.
View FitShadowView(const View& view, glm::vec3 toSun, float distance, int texels);
