/*
 * Loads models and builds their meshes from recipes. The constructor lays the recipe over its
 * base, builds the trunk, adds the parts from each parent down to its children, and last merges
 * everything in the rest pose. Bases and included models come back through Load, which is where a
 * model that contains itself is caught. The JSON readers report a failed build at the place in the
 * file that asked for it.
 */
#include "engine/render/model/Model.h"

#include "base/Global.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/resources/LoadingMark.h"
#include "engine/resources/Resources.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace {

Global<LoadingMark::Paths> beingLoaded;

// "ArmL" becomes "ArmR". A name with neither ending stays as it is, so a mirrored pair with such a
// name clashes and AddPart throws.
std::string OtherSide(std::string name) {
    if (name.ends_with('L') || name.ends_with('R'))
        name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

} // namespace

std::shared_ptr<const Model> Model::Load(std::string_view path) {
    // Must stay a named local, so that it lasts while the asset loads, along with the models that
    // one needs.
    const LoadingMark mark(*beingLoaded, path);
    if (mark.IsCircular())
        throw std::runtime_error(fmt::format("the model {} contains itself", path));
    std::shared_ptr<const Model> model = Resources::LoadAsset<Model>(path);
    if (!model)
        throw std::runtime_error(fmt::format("there is no model {}", path));
    return model;
}

Model::Model(ModelRecipe recipe) {
    if (!recipe.Base.empty()) {
        // A copy, since the loaded model is shared. The base has already taken in its own base, so
        // one step covers a longer chain.
        ModelRecipe extended = Load(recipe.Base)->Recipe();
        extended.Extend(recipe);
        recipe = std::move(extended);
    }
    // Stored before the parts are added, because AddPart takes the colours from it.
    _recipe = std::make_shared<ModelRecipe>(std::move(recipe));
    _trunk = std::make_shared<Mesh>(BuildMesh(_recipe->Shapes, _recipe->Colors));
    for (const PartRecipe& part : _recipe->Parts)
        AddPart(part, NoParent, false);
    _whole = _parts.empty() ? _trunk : std::make_shared<Mesh>(MergeParts());
}

Model::Model(Mesh mesh)
    : _recipe(std::make_shared<ModelRecipe>()), _trunk(std::make_shared<Mesh>(std::move(mesh))),
      _whole(_trunk) {}

void Model::AddPart(const PartRecipe& recipe, int parent, bool mirrored) {
    const Mesh mesh = BuildMesh(recipe.Shapes, _recipe->Colors);
    // Runs once, or twice for a mirrored part, with the side flipped the second time. Children get
    // the side of the twin they hang from.
    for (int twin = 0; twin <= recipe.Mirror; ++twin, mirrored = !mirrored) {
        const float side = mirrored ? -1 : 1;
        const std::string name = mirrored ? OtherSide(recipe.Name) : recipe.Name;
        if (name.empty() || std::ranges::any_of(_parts, [&](const Part& part) {
                return part.Parent == parent && part.Name == name;
            }))
            throw std::runtime_error(
                fmt::format("each part needs a name of its own, which \"{}\" is not", name));

        const int index = static_cast<int>(_parts.size());
        // Mirroring in x keeps a turn about x and reverses the other two: (10, 20, 30) becomes
        // (10, -20, -30). The mesh itself is mirrored, so the scale stays positive.
        _parts.push_back({name, parent, recipe.At * glm::vec3(side, 1, 1),
                          recipe.Turn * glm::vec3(1, side, side), recipe.Scale.Value,
                          std::make_shared<Mesh>(mirrored ? Mirrored(mesh) : mesh)});
        for (const PartRecipe& child : recipe.Parts)
            AddPart(child, index, mirrored);
    }
}

Mesh Model::MergeParts() const {
    Mesh whole = *_trunk;
    std::vector<glm::mat4> poses;
    for (const Part& part : _parts) {
        // The parent's pose is already there, because AddPart stores a parent before its children
        // and the poses follow the same order.
        const glm::mat4 parent = part.Parent == NoParent ? glm::mat4(1) : poses[part.Parent];
        poses.push_back(glm::scale(
            glm::translate(parent, part.Position) * glm::mat4_cast(FromEuler(part.Turn)), part.Scale));
        whole.Append(*part.Surface, poses.back());
    }
    return whole;
}

void ReadJson(JsonView json, Model& model) {
    ModelRecipe recipe = FromJson<ModelRecipe>(json);
    try {
        model = Model(std::move(recipe));
    } catch (const std::runtime_error& error) {
        json.Fail(error.what());
    }
}

void ReadJson(JsonView json, ModelAsset& asset) {
    if (json.IsObject()) {
        asset.Shared = std::make_shared<Model>(FromJson<Model>(json));
        return;
    }
    try {
        asset.Shared = json.IsNull() ? nullptr : Model::Load(json.AsString());
    } catch (const std::runtime_error& error) {
        json.Fail(error.what());
    }
}
