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
        // Names the piece for SetFade: 0 for the shapes outside parts, then 1 on for the parts.
        size_t Slot = 0;
    };

    // The "model" key of a template's node: adds a renderer, and a child for each part.
    static void Expand(SceneObject& object, JsonView model);

    bool CastsShadow = true;

    const std::shared_ptr<const Model>& GetModel() const { return _model.Shared; }
    // Shows a model in one piece.
    void SetModel(std::shared_ptr<const Model> model);
    // The meshes that it draws now, each with the object that places it.
    std::vector<Piece> Pieces() const;
    // How much of a piece shows, from 0 to 1, leaving its shadow as it is. It clears the view of what stands
    // behind, so it is set by code every frame rather than by data.
    float Fade(size_t slot) const { return slot < _fades.size() ? _fades[slot] : 1; }
    void SetFade(size_t slot, float fade);

    void Submit(DrawList& list) override;

    static constexpr auto Fields(auto field) {
        using S = ModelRenderer;
        return std::tuple_cat(Renderer::Fields(field),
                              std::tuple{field("Model", &S::_model), field("Parts", &S::_parts),
                                         field("CastsShadow", &S::CastsShadow)});
    }

private:
    void ForEachPiece(auto visit) const;
    void SubmitMesh(DrawList& list, const Mesh& mesh, const SceneObject& place, float fade) const;

    ModelAsset _model;
    // In the order of the model's parts.
    std::vector<Ref<SceneObject>> _parts;
    // By slot; those past the end are 1.
    std::vector<float> _fades;
};
