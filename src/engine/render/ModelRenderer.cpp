#include "engine/render/ModelRenderer.h"

#include "base/Global.h"
#include "base/Json.h"
#include "engine/render/draw/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

Global<std::vector<ModelRenderer*>> modelRenderers;

} // namespace

const std::vector<ModelRenderer*>& ModelRenderer::All() {
    return *modelRenderers;
}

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

std::optional<ModelRenderer::Extent> ModelRenderer::BodyExtent() const {
    if (!GetModel())
        return std::nullopt;
    const Mesh& whole = *GetModel()->Whole();
    const SceneObject& object = Object();
    return Extent{.Feet = object.TransformPoint({0, whole.Least().y, 0}),
                  .Top = object.TransformPoint({0, whole.Most().y, 0}),
                  .Width = (whole.Most().x - whole.Least().x) * object.WorldScale().x};
}

void ModelRenderer::SetModel(std::shared_ptr<const Model> model) {
    _model = {std::move(model)};
    _parts.clear();
    // The slots now name other pieces, which were never asked to give way.
    _fades.clear();
}

std::vector<ModelRenderer::Piece> ModelRenderer::Pieces() const {
    std::vector<Piece> pieces;
    ForEachPiece([&](const auto& mesh, SceneObject& place, size_t slot) {
        pieces.push_back({mesh, &place, slot});
    });
    return pieces;
}

void ModelRenderer::OnEnable() {
    Renderer::OnEnable();
    modelRenderers->push_back(this);
}

void ModelRenderer::OnDisable() {
    Renderer::OnDisable();
    std::erase(*modelRenderers, this);
}

void ModelRenderer::SetFade(size_t slot, float fade) {
    if (slot >= _fades.size()) {
        if (fade >= 1)
            return;
        _fades.resize(slot + 1, 1);
    }
    _fades[slot] = std::clamp(fade, 0.0f, 1.0f);
}

void ModelRenderer::Submit(DrawList& list) {
    ForEachPiece([&](const auto& mesh, const SceneObject& place, size_t slot) {
        SubmitMesh(list, *mesh, place, Fade(slot));
    });
}

void ModelRenderer::SubmitMesh(DrawList& list, const Mesh& mesh, const SceneObject& place, float fade) const {
    const glm::mat4& transform = place.WorldMatrix();
    const auto visibility = list.See(mesh.Bounds().Transformed(transform), CastsShadow);
    if (!visibility)
        return;
    const Material material = GetMaterial();
    if (fade >= 1) {
        list.AddMesh(mesh, transform, material, visibility);
        return;
    }
    // A faded piece still throws the shadow of a solid one.
    list.AddMesh(mesh, transform, material, {.InShadow = visibility.InShadow});
    Material faded = material;
    faded.Color = material.Color.WithAlpha(material.Color.a * fade);
    list.AddMesh(mesh, transform, faded, {.InView = visibility.InView});
}
