#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/terrain/GroundPlan.h"

// A level meadow with paths and patches. Its mesh is built when it is first drawn.
class GroundRenderer : public Renderer, public GroundRecipe {
public:
    void Submit(DrawList& list) override;

    static constexpr auto Fields(auto field) {
        return std::tuple_cat(Renderer::Fields(field), GroundRecipe::Fields(field));
    }

private:
    std::vector<std::shared_ptr<const Mesh>> _tiles;
};
