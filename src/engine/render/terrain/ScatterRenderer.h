#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/terrain/ScatterPlan.h"

#include <optional>

// Draws thousands of tufts, flowers or far trees with no object for each. They keep off the paths of a
// GroundRenderer on the same object. They are placed when first drawn, and do not move after that.
class ScatterRenderer : public Renderer {
public:
    std::vector<ScatterRule> Rules;
    // Circles in which nothing grows: x, z and radius.
    std::vector<glm::vec3> Clearings;

    void Submit(DrawList& list) override;

    static constexpr auto Fields(auto field) {
        using S = ScatterRenderer;
        return std::tuple_cat(Renderer::Fields(field),
                              std::tuple{field("Rules", &S::Rules), field("Clearings", &S::Clearings)});
    }

private:
    struct Copy {
        const Mesh* Of;
        glm::mat4 Transform;
        BoundingSphere Bounds;
        float Shade;
        bool CastsShadow;
    };

    std::vector<Copy> PlaceCopies() const;

    std::optional<std::vector<Copy>> _copies;
};
