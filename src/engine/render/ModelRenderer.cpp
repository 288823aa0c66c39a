#include "engine/render/ModelRenderer.h"

#include "base/Json.h"
#include "engine/render/draw/DrawList.h"
#include "engine/scene/SceneObject.h"

void ModelRenderer::Expand(SceneObject& object, JsonView model) {
    // A node that starts from another template may swap its model, and keeps the parts that both have.
    ModelRenderer& renderer = object.GetOrAddComponent<ModelRenderer>();
    renderer._parts.clear();
    ReadJson(model, renderer._model);
    if (!renderer._model)
        return;
    for (const Model::Part& part : renderer._model->Parts()) {
        SceneObject& parent = part.Parent == Model::NoParent ? object : *renderer._parts[part.Parent];
        SceneObject* existing = parent.FindChild(part.Name);
        SceneObject& child = existing ? *existing : parent.AddChild(part.Name);
        child.SetLocalPose(part.Position, FromEuler(part.Turn), part.Scale);
        child.SetLayer(object.Layer());
        renderer._parts.emplace_back(&child);
    }
}

void ModelRenderer::SetModel(std::shared_ptr<const Model> model) {
    _model = {std::move(model)};
    _parts.clear();
}

void ModelRenderer::ForEachPiece(auto visit) const {
    if (!_model)
        return;
    if (_parts.size() != _model->Parts().size()) {
        visit(_model->Whole(), Object());
        return;
    }
    visit(_model->Trunk(), Object());
    for (size_t i = 0; i < _parts.size(); ++i) {
        if (SceneObject* part = _parts[i].Get(); part && part->IsActiveInHierarchy())
            visit(_model->Parts()[i].Surface, *part);
    }
}

std::vector<ModelRenderer::Piece> ModelRenderer::Pieces() const {
    std::vector<Piece> pieces;
    ForEachPiece([&](const auto& mesh, SceneObject& place) { pieces.push_back({mesh, &place}); });
    return pieces;
}

void ModelRenderer::Submit(DrawList& list) {
    ForEachPiece([&](const auto& mesh, const SceneObject& place) { SubmitMesh(list, *mesh, place); });
}

void ModelRenderer::SubmitMesh(DrawList& list, const Mesh& mesh, const SceneObject& place) const {
    const glm::mat4& transform = place.WorldMatrix();
    if (const auto visibility = list.See(mesh.Bounds().Transformed(transform), CastsShadow))
        list.AddMesh(mesh, transform, GetMaterial(), visibility);
}
