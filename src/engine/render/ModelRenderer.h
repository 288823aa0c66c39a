#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/model/Model.h"

// Draws a model. If it has objects for the model's parts, each part is drawn where its object is, and
// not while that is inactive; otherwise the model is drawn in one piece.
class ModelRenderer : public Renderer {
public:
    struct Piece {
        std::shared_ptr<const Mesh> Surface;
        Ref<SceneObject> Place;
    };

    // The "model" key of a template's node: adds a renderer, and a child for each part.
    static void Expand(SceneObject& object, JsonView model);

    bool CastsShadow = true;

    const std::shared_ptr<const Model>& GetModel() const { return _model.Shared; }
    // Shows a model in one piece.
    void SetModel(std::shared_ptr<const Model> model);
    // The meshes that it draws now, each with the object that places it.
    std::vector<Piece> Pieces() const;

    void Submit(DrawList& list) override;

    static constexpr auto Fields(auto field) {
        using S = ModelRenderer;
        return std::tuple_cat(Renderer::Fields(field),
                              std::tuple{field("Model", &S::_model), field("Parts", &S::_parts),
                                         field("CastsShadow", &S::CastsShadow)});
    }

private:
    void ForEachPiece(auto visit) const;
    void SubmitMesh(DrawList& list, const Mesh& mesh, const SceneObject& place) const;

    ModelAsset _model;
    // In the order of the model's parts.
    std::vector<Ref<SceneObject>> _parts;
};
