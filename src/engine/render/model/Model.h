#pragma once

#include "engine/render/model/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class JsonView;
struct ModelRecipe;
struct PartRecipe;

// Named parts in a hierarchy, each with one mesh. The file format is in docs/models.md.
class Model {
public:
    static constexpr int NoParent = -1;

    struct Part {
        std::string Name;
        // An index into Parts(), where a parent comes before its children.
        int Parent = NoParent;
        // The rest pose, relative to the parent. The turn is in Euler angles.
        glm::vec3 Position{0};
        glm::vec3 Turn{0};
        glm::vec3 Scale{1};
        std::shared_ptr<const Mesh> Surface;
    };

    // Throws std::runtime_error if the model is missing or malformed.
    static std::shared_ptr<const Model> Load(std::string_view path);

    Model() = default;
    explicit Model(ModelRecipe recipe);
    // A model of one piece.
    explicit Model(Mesh mesh);

    const std::vector<Part>& Parts() const { return _parts; }
    // The shapes that belong to no part.
    const std::shared_ptr<const Mesh>& Trunk() const { return _trunk; }
    // Everything, in the rest pose.
    const std::shared_ptr<const Mesh>& Whole() const { return _whole; }
    const ModelRecipe& Recipe() const { return *_recipe; }

private:
    void AddPart(const PartRecipe& recipe, int parent, bool mirrored);
    Mesh MergeParts() const;

    std::shared_ptr<const ModelRecipe> _recipe;
    std::vector<Part> _parts;
    std::shared_ptr<const Mesh> _trunk;
    std::shared_ptr<const Mesh> _whole;
};

void ReadJson(JsonView json, Model& model);

// A field that holds a model. In JSON: its path, or the model itself.
struct ModelAsset {
    std::shared_ptr<const Model> Shared;

    explicit operator bool() const { return Shared != nullptr; }
    const Model* operator->() const { return Shared.get(); }
};

void ReadJson(JsonView json, ModelAsset& asset);
