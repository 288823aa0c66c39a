/*
 * Draws a model whole or as parts that follow their own scene objects. Expand builds those objects
 * from a template, while SetModel drops them and goes back to one piece. Drawing, listing and
 * fading share the slot numbers that ForEachPiece hands out. World bounds are cached by slot, so
 * whatever changes the pieces must also call ChangePieces.
 */
#include "engine/render/ModelRenderer.h"

#include "base/Global.h"
#include "base/Json.h"
#include "engine/render/draw/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace {

Global<std::vector<ModelRenderer*>> modelRenderers;
// Goes up on joining and on leaving alike, so a swap that keeps the list's length still shows.
Global<uint32_t> modelRenderersStamp;

} // namespace

const std::vector<ModelRenderer*>& ModelRenderer::All() {
    return *modelRenderers;
}

uint32_t ModelRenderer::AllStamp() {
    return *modelRenderersStamp;
}

void ModelRenderer::Expand(SceneObject& object, JsonView model) {
    // A node that starts from another template may swap its model, and keeps the parts that both have.
    ModelRenderer& renderer = object.GetOrAddComponent<ModelRenderer>();
    // The old parts must go before new ones are appended. Left in place, they would shift every
    // index and spoil the count that ForEachPiece compares with the model's.
    renderer.ChangePieces();
    ReadJson(model, renderer._model);
    if (!renderer._model)
        return;
    for (const Model::Part& part : renderer._model->Parts()) {
        // A parent is looked up among the parts already handled, so it must come before its
        // children in Parts().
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
    const glm::mat4& transform = object.WorldMatrix();
    // Feet and top lie on the vertical line through the model's own origin, even if the mesh sits
    // to one side of it. The width follows the x scale only: 1 across at scale 2 gives 2.
    return Extent{.Feet = transform * glm::vec4(0, whole.Least().y, 0, 1),
                  .Top = transform * glm::vec4(0, whole.Most().y, 0, 1),
                  .Width = (whole.Most().x - whole.Least().x) * object.WorldScale().x};
}

void ModelRenderer::SetModel(std::shared_ptr<const Model> model) {
    _model = {std::move(model)};
    ChangePieces();
    // The slots now name other pieces, which were never asked to give way.
    _fades.clear();
}

void ModelRenderer::ChangePieces() {
    // With no part objects, the count differs from that of a model with parts, which makes
    // ForEachPiece draw it whole.
    _parts.clear();
    _placedFirst = {};
    _placedParts.clear();
}

const BoundingSphere& ModelRenderer::PlaceBounds(const Mesh& mesh, const SceneObject& place,
                                                 size_t slot) const {
    // Slot 3 on an empty list makes three entries and uses the last. The other two keep stamp 0,
    // which matches no object, so they are worked out when asked for. Growing can move the
    // entries, so a reference returned earlier may not outlast it.
    if (slot > _placedParts.size())
        _placedParts.resize(slot);
    PlacedBounds& placed = slot == 0 ? _placedFirst : _placedParts[slot - 1];
    placed = {place.TransformStamp(), mesh.Bounds().Transformed(place.WorldMatrix())};
    return placed.Bounds;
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
    ++*modelRenderersStamp;
}

void ModelRenderer::OnDisable() {
    Renderer::OnDisable();
    std::erase(*modelRenderers, this);
    ++*modelRenderersStamp;
}

void ModelRenderer::SetFade(size_t slot, float fade) {
    if (slot >= _fades.size()) {
        // Slots past the end already count as 1, so a piece that never fades takes no memory.
        if (fade >= 1)
            return;
        _fades.resize(slot + 1, 1);
    }
    _fades[slot] = std::clamp(fade, 0.0f, 1.0f);
}

void ModelRenderer::Submit(DrawList& list) {
    ForEachPiece([&](const auto& mesh, const SceneObject& place, size_t slot) {
        SubmitMesh(list, *mesh, place, slot);
    });
}

void ModelRenderer::SubmitMesh(DrawList& list, const Mesh& mesh, const SceneObject& place,
                               size_t slot) const {
    const glm::mat4& transform = place.WorldMatrix();
    const auto visibility = list.See(PieceBounds(mesh, place, slot), CastsShadow);
    if (!visibility)
        return;
    const Material material = GetMaterial();
    const float fade = Fade(slot);
    if (fade >= 1) {
        list.AddMesh(mesh, transform, material, visibility);
        return;
    }
    // A faded piece still throws the shadow of a solid one.
    list.AddMesh(mesh, transform, material, {.InShadow = visibility.InShadow});
    // Fading works through the alpha: 0.8 at a fade of 0.5 gives 0.4. This entry is for the view
    // only, as the one above has dealt with the shadow.
    Material faded = material;
    faded.Color = material.Color.WithAlpha(material.Color.a * fade);
    list.AddMesh(mesh, transform, faded, {.InView = visibility.InView});
}
