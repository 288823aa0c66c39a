#pragma once

#include "base/OrderedMap.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

class JsonView;

// A model as its file describes it. docs/models.md explains every field.

// A model's own names for colours.
using ColorNames = OrderedMap<std::string, std::string>;

// A size along three axes, written as one number, as [width, height] or as [x, y, z].
struct Extent {
    glm::vec3 Value{1};
};
void ReadJson(JsonView json, Extent& extent);

// A factor along x and z, written as one number or as [x, z].
struct Taper {
    glm::vec2 Value{1};
};
void ReadJson(JsonView json, Taper& taper);

struct ShapeRecipe {
    // Exactly one of these says what the shape is.
    std::optional<Extent> Box, Wedge, Cylinder, Cone, Ball;
    std::vector<glm::vec2> Lathe, Prism;
    std::string Model;
    std::vector<ShapeRecipe> Group;

    int Sides = 6;
    float Thickness = 0.05f;
    float Bevel = 0;
    ::Taper Taper;
    glm::vec2 Lean{0};
    float Jitter = 0;

    glm::vec3 At{0};
    std::optional<glm::vec3> On, To;
    glm::vec3 Turn{0};
    Extent Scale;

    std::string Color, Top;
    float Shade = 0.035f;
    float Glow = 0;
    bool Tint = false;

    int Repeat = 1;
    glm::vec3 Step{0};
    int Ring = 1;
    bool Mirror = false;

    static constexpr auto Fields(auto field) {
        using S = ShapeRecipe;
        return std::tuple{field("box", &S::Box),
                          field("wedge", &S::Wedge),
                          field("cylinder", &S::Cylinder),
                          field("cone", &S::Cone),
                          field("ball", &S::Ball),
                          field("lathe", &S::Lathe),
                          field("prism", &S::Prism),
                          field("model", &S::Model),
                          field("group", &S::Group),
                          field("sides", &S::Sides),
                          field("thickness", &S::Thickness),
                          field("bevel", &S::Bevel),
                          field("taper", &S::Taper),
                          field("lean", &S::Lean),
                          field("jitter", &S::Jitter),
                          field("at", &S::At),
                          field("on", &S::On),
                          field("to", &S::To),
                          field("turn", &S::Turn),
                          field("scale", &S::Scale),
                          field("color", &S::Color),
                          field("top", &S::Top),
                          field("shade", &S::Shade),
                          field("glow", &S::Glow),
                          field("tint", &S::Tint),
                          field("repeat", &S::Repeat),
                          field("step", &S::Step),
                          field("ring", &S::Ring),
                          field("mirror", &S::Mirror)};
    }
};
// Also checks that the shape can be built, so that an error names its place in the file.
void ReadJson(JsonView json, ShapeRecipe& shape);

struct PartRecipe {
    std::string Name;
    glm::vec3 At{0};
    glm::vec3 Turn{0};
    Extent Scale;
    bool Mirror = false;
    std::vector<ShapeRecipe> Shapes;
    std::vector<PartRecipe> Parts;

    static constexpr auto Fields(auto field) {
        using S = PartRecipe;
        return std::tuple{field("name", &S::Name),   field("at", &S::At),         field("turn", &S::Turn),
                          field("scale", &S::Scale), field("mirror", &S::Mirror), field("shapes", &S::Shapes),
                          field("parts", &S::Parts)};
    }
};

// How a model is posed for its icon, in degrees. With no yaw it is seen from the front.
struct IconPose {
    float Yaw = 30;
    float Pitch = 20;
    float Roll = 0;
    float Zoom = 1;

    static constexpr auto Fields(auto field) {
        using S = IconPose;
        return std::tuple{field("yaw", &S::Yaw), field("pitch", &S::Pitch), field("roll", &S::Roll),
                          field("zoom", &S::Zoom)};
    }
};

struct ModelRecipe {
    std::string Base;
    ColorNames Colors;
    std::optional<IconPose> Icon;
    std::vector<ShapeRecipe> Shapes;
    std::vector<PartRecipe> Parts;

    // Lays a variant over this recipe: its colours win, and its shapes join the parts of the same name.
    void Extend(const ModelRecipe& variant);

    static constexpr auto Fields(auto field) {
        using S = ModelRecipe;
        return std::tuple{field("base", &S::Base), field("colors", &S::Colors), field("icon", &S::Icon),
                          field("shapes", &S::Shapes), field("parts", &S::Parts)};
    }
};
