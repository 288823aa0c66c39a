#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/model/Model.h"
#include "engine/scene/SceneObject.h"

#include <optional>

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

    // Where a standing body's model reaches in the world, for those that must keep it in view.
    struct Extent {
        glm::vec3 Feet{0};
        // Straight above the feet, at the model's highest point.
        glm::vec3 Top{0};
        // From side to side, in metres.
        float Width = 0;
    };

    // The "model" key of a template's node: adds a renderer, and a child for each part.
    static void Expand(SceneObject& object, JsonView model);
    // Those that are active and enabled, in the order of Renderer::All(). A list and a stamp of their own
    // serve what sorts the models again whenever they change: from all renderers it would have to pick the
    // models out at each sort, and sort again whenever any effect comes or goes, which in a night is twice as
    // often.
    static const std::vector<ModelRenderer*>& All();
    // Differs from an earlier reading whenever a renderer has since joined All() or left it.
    static uint32_t AllStamp();

    bool CastsShadow = true;

    const std::shared_ptr<const Model>& GetModel() const { return _model.Shared; }
    // Shows a model in one piece, in full.
    void SetModel(std::shared_ptr<const Model> model);
    // None while it shows no model.
    std::optional<Extent> BodyExtent() const;
    // The meshes that it draws now, each with the object that places it.
    std::vector<Piece> Pieces() const;
    // The same without a copy: calls visit(mesh, place, slot) for each, with the mesh as a shared pointer.
    void ForEachPiece(auto visit) const;
    // Where a piece that ForEachPiece visits reaches in the world. It is worked out again only once the
    // piece's object has moved, as most scenery stands still.
    const BoundingSphere& PieceBounds(const Mesh& mesh, const SceneObject& place, size_t slot) const;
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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubmitMesh(DrawList& list, const Mesh& mesh, const SceneObject& place, size_t slot) const;
    // PieceBounds, once they must be worked out.
    const BoundingSphere& PlaceBounds(const Mesh& mesh, const SceneObject& place, size_t slot) const;

    // Forgets what was worked out for the pieces, which now are others.
    void ChangePieces();

    // A piece's world bounds, and the placing of its object that they were worked out for.
    struct PlacedBounds {
        // None is ever 0.
        uint32_t Stamp = 0;
        BoundingSphere Bounds;
    };

    ModelAsset _model;
    // In the order of the model's parts.
    std::vector<Ref<SceneObject>> _parts;
    // By slot; those past the end are 1.
    std::vector<float> _fades;
    // Of slot 0, and then of the others, each of which names one mesh on one object until the pieces change.
    // The first is apart so that a model in one piece takes nothing from the heap for it.
    mutable PlacedBounds _placedFirst;
    mutable std::vector<PlacedBounds> _placedParts;
};

inline const BoundingSphere& ModelRenderer::PieceBounds(const Mesh& mesh, const SceneObject& place,
                                                        size_t slot) const {
    const PlacedBounds* placed = slot == 0                     ? &_placedFirst
                                 : slot <= _placedParts.size() ? &_placedParts[slot - 1]
                                                               : nullptr;
    return placed && placed->Stamp == place.TransformStamp() ? placed->Bounds
                                                             : PlaceBounds(mesh, place, slot);
}

void ModelRenderer::ForEachPiece(auto visit) const {
    if (!_model)
        return;
    if (_parts.size() != _model->Parts().size()) {
        visit(_model->Whole(), Object(), 0);
        return;
    }
    visit(_model->Trunk(), Object(), 0);
    for (size_t i = 0; i < _parts.size(); ++i) {
        if (SceneObject* part = _parts[i].Get(); part && part->IsActiveInHierarchy())
            visit(_model->Parts()[i].Surface, *part, i + 1);
    }
}
