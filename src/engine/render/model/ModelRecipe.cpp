/*
 * Reads the pieces of a model file into recipes and lays one recipe over another. The readers
 * accept short forms of sizes and tapers, and turn down shapes that the mesh code could not build.
 * Extend then merges a variant into its base, matching parts by name at any depth.
 */
#include "engine/render/model/ModelRecipe.h"

#include "base/JsonFields.h"
#include "engine/maths/Maths.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int MostSides = 64;
constexpr int MostCopies = 256;

int KindCount(const ShapeRecipe& shape) {
    return shape.Box.has_value() + shape.Wedge.has_value() + shape.Cylinder.has_value() +
           shape.Cone.has_value() + shape.Ball.has_value() + !shape.Lathe.empty() + !shape.Prism.empty() +
           !shape.Model.empty() + !shape.Group.empty();
}

PartRecipe* FindPart(std::vector<PartRecipe>& parts, const std::string& name) {
    for (PartRecipe& part : parts) {
        if (part.Name == name)
            return &part;
        if (PartRecipe* found = FindPart(part.Parts, name))
            return found;
    }
    return nullptr;
}

// Each addition is looked for in the whole tree under these parts, so a variant can name a nested
// part without its parents. A part that is found gains shapes and children but keeps its own
// place, turn, scale and mirroring; one that is not found is added here whole.
void ExtendParts(std::vector<PartRecipe>& parts, const std::vector<PartRecipe>& additions) {
    for (const PartRecipe& addition : additions) {
        PartRecipe* part = FindPart(parts, addition.Name);
        if (!part) {
            parts.push_back(addition);
            continue;
        }
        part->Shapes.insert(part->Shapes.end(), addition.Shapes.begin(), addition.Shapes.end());
        ExtendParts(part->Parts, addition.Parts);
    }
}

} // namespace

void ReadJson(JsonView json, Extent& extent) {
    if (json.IsNumber()) {
        extent.Value = glm::vec3(json.AsFloat());
    } else if (json.Elements().size() == 2) {
        const auto size = FromJson<glm::vec2>(json);
        // The depth repeats the width: [2, 3] becomes 2 by 3 by 2.
        extent.Value = {size.x, size.y, size.x};
    } else {
        ReadJson(json, extent.Value);
    }
    // Zero is refused too, since Solid::Cylinder divides by the width.
    if (glm::any(glm::lessThanEqual(extent.Value, glm::vec3(0))))
        json.Fail("a size must be above 0");
}

void ReadJson(JsonView json, Taper& taper) {
    taper.Value = json.IsNumber() ? glm::vec2(json.AsFloat()) : FromJson<glm::vec2>(json);
}

void ReadJson(JsonView json, ShapeRecipe& shape) {
    ReadJsonFields(json, shape);
    if (KindCount(shape) != 1)
        json.Fail(
            "a shape is exactly one of box, wedge, cylinder, cone, ball, lathe, prism, model and group");
    if (shape.Sides < 3 || shape.Sides > MostSides)
        json.Fail(fmt::format("a shape has 3 to {} sides", MostSides));
    // The limit holds for each count alone, so a ring of repeats may have up to 256 times 256
    // copies.
    if (std::min(shape.Repeat, shape.Ring) < 1 || std::max(shape.Repeat, shape.Ring) > MostCopies)
        json.Fail(fmt::format("a shape has 1 to {} copies", MostCopies));
    // An empty outline only means that the shape is of another kind.
    if (shape.Lathe.size() == 1 || shape.Prism.size() == 1 || shape.Prism.size() == 2)
        json.Fail("the outline has too few points");
    if (shape.To && (!shape.On || *shape.On == *shape.To))
        json.Fail("\"to\" needs an \"on\" at another place");
}

void ModelRecipe::Extend(const ModelRecipe& variant) {
    for (const auto& [name, color] : variant.Colors)
        Colors[name] = color;
    if (variant.Icon)
        Icon = variant.Icon;
    // The base's shapes stay in front, so they are built with the same seeds and look the same as
    // in the base.
    Shapes.insert(Shapes.end(), variant.Shapes.begin(), variant.Shapes.end());
    ExtendParts(Parts, variant.Parts);
}
