#pragma once

#include "engine/render/model/Model.h"

#include <glm/glm.hpp>

#include <functional>
#include <tuple>
#include <vector>

// Where to strew one kind of scenery. All places are x and z.
struct ScatterRule {
    // Each copy is one of these, chosen at random.
    std::vector<ModelAsset> Models;
    // The usual distance between neighbours.
    float Spacing = 2;
    // The least and the greatest.
    glm::vec2 Scale{0.8f, 1.2f};
    // How much lighter or darker one copy may be than the next.
    float Shade = 0.07f;
    bool CastsShadow = true;

    // The area is Size about Centre, less Hole; both are ovals if Round.
    glm::vec2 Centre{0};
    glm::vec2 Size{0};
    glm::vec2 Hole{0};
    bool Round = false;
    // Below 1, copies grow in clumps about ClumpSize across that cover roughly this share of the area.
    float Cover = 1;
    float ClumpSize = 7;
    // The distance kept from paths and patches.
    float Clearance = 0.2f;

    // In place of an area: copies stand in a row along this line, with their z along it, as a fence does.
    std::vector<glm::vec2> Line;

    static constexpr auto Fields(auto field) {
        using S = ScatterRule;
        return std::tuple{field("Models", &S::Models),
                          field("Spacing", &S::Spacing),
                          field("Scale", &S::Scale),
                          field("Shade", &S::Shade),
                          field("CastsShadow", &S::CastsShadow),
                          field("Centre", &S::Centre),
                          field("Size", &S::Size),
                          field("Hole", &S::Hole),
                          field("Round", &S::Round),
                          field("Cover", &S::Cover),
                          field("ClumpSize", &S::ClumpSize),
                          field("Clearance", &S::Clearance),
                          field("Line", &S::Line)};
    }
};

struct ScatteredCopy {
    // An index into the rule's models.
    size_t Model;
    glm::mat4 Transform;
    float Shade;
};

// The same rule and seed always give the same copies. `freeRoom` tells how far a place is from what must
// be kept clear; rows do not ask.
std::vector<ScatteredCopy> PlanScatter(const ScatterRule& rule, uint32_t seed,
                                       const std::function<float(glm::vec2)>& freeRoom);
