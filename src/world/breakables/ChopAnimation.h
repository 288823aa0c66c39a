#pragma once

#include "engine/scene/SceneObject.h"

// The shudder of a tree or a rock under a blow. A pair is the least and the greatest value.
class ChopAnimation final : public Component {
public:
    // Adds to a shake that is under way.
    void Play();
    void Chop() { Play(); }

    Ref<SceneObject> ChopRoot;
    glm::vec2 RandomChopTime{0};
    // Degrees.
    glm::vec2 RandomStrength{0};
    // Whole numbers, the greatest excluded.
    glm::vec2 RandomVibroCount{0};
    glm::vec2 RandomRandomness{0};

    static constexpr auto Fields(auto field) {
        using S = ChopAnimation;
        return std::tuple{field("ChopRoot", &S::ChopRoot), field("RandomChopTime", &S::RandomChopTime),
                          field("RandomStrength", &S::RandomStrength),
                          field("RandomVibroCount", &S::RandomVibroCount),
                          field("RandomRandomness", &S::RandomRandomness)};
    }
};
