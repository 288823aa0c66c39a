#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/effects/SpriteLook.h"

// One flat shape: a ring or a disc on the ground, or a halo that faces the camera.
class SpriteRenderer : public Renderer {
public:
    SpriteLook Look;
    SpriteFacing Facing = SpriteFacing::Ground;
    // Before the object's scale.
    float Radius = 1;

    void Submit(DrawList& list) override;

    static constexpr auto Fields(auto field) {
        using S = SpriteRenderer;
        return std::tuple_cat(
            Renderer::Fields(field),
            std::tuple{field("Look", &S::Look), field("Facing", &S::Facing), field("Radius", &S::Radius)});
    }
};
