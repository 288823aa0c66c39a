/*
 * Bakes the pieces of the chosen renderers into one mesh in the combiner's own space. OnStart
 * gathers the pieces as bones, switches their renderers off and adds a renderer for the result.
 * From then on OnLateFrame compares the poses and rebuilds the whole mesh when one differs. The
 * source objects must stay alive, because their matrices still place the pieces.
 */
#include "utils/visual/VelmorMeshCombiner.h"

#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_relational.hpp>

#include <algorithm>

namespace {

// Above the rounding that moving the whole object brings.
constexpr float PoseTolerance = 1e-3f;

bool HaveSameMaterial(const Renderer& first, const Renderer& second) {
    const Material a = first.GetMaterial();
    const Material b = second.GetMaterial();
    return a.Color == b.Color && a.Emission == b.Emission && a.Tint == b.Tint;
}

} // namespace

void VelmorMeshCombiner::OnStart() {
    const std::vector<ModelRenderer*> sources = CollectRenderers();
    // With nothing to combine the renderer stays null, so OnLateFrame does nothing and OnCombined
    // is not raised.
    if (sources.empty())
        return;
    for (ModelRenderer* source : sources) {
        for (const ModelRenderer::Piece& piece : source->Pieces())
            _bones.push_back({piece});
        source->SetEnabled(false);
    }

    const Material material = sources.front()->GetMaterial();
    _renderer = &Object().AddComponent<ModelRenderer>();
    _renderer->SetColor(material.Color);
    _renderer->SetEmission(material.Emission);
    _renderer->SetTint(material.Tint);
    _renderer->CastsShadow = false;
    UpdatePoses();
    BuildMesh();
    OnCombined.Raise();
}

void VelmorMeshCombiner::OnLateFrame() {
    if (_renderer && UpdatePoses())
        BuildMesh();
}

std::vector<ModelRenderer*> VelmorMeshCombiner::CollectRenderers() const {
    std::vector<ModelRenderer*> chosen;
    for (ModelRenderer* renderer : Object().GetComponentsInChildren<ModelRenderer>()) {
        const SceneObject& holder = renderer->Object();
        if (IsExcluded(holder) || (&holder == &Object() && !IncludeThisTransformToCombine))
            continue;
        // The first renderer that gets this far sets the material the others are compared with, so
        // the order of the children matters.
        if (chosen.empty() || !UseOnlyMeshesWithSameMaterial || HaveSameMaterial(*chosen.front(), *renderer))
            chosen.push_back(renderer);
    }
    return chosen;
}

// A root of the scene cannot be excluded.
bool VelmorMeshCombiner::IsExcluded(const SceneObject& object) const {
    return std::ranges::any_of(ExcludedTransform, [&](const Ref<SceneObject>& excluded) {
        return excluded && excluded->Parent() && object.IsSelfOrChildOf(*excluded);
    });
}

bool VelmorMeshCombiner::UpdatePoses() {
    // Pieces whose object is gone are dropped, which counts as a change so that they vanish from
    // the mesh too.
    bool changed = std::erase_if(_bones, [](const Bone& bone) { return !bone.Piece.Place; }) > 0;
    // A matrix with determinant 0, as from a scale of 0, has no inverse, so the old poses are
    // kept.
    if (glm::determinant(Object().WorldMatrix()) == 0)
        return changed;

    const glm::mat4 toLocal = glm::inverse(Object().WorldMatrix());
    for (Bone& bone : _bones) {
        // A combiner at x = 10 and a piece at x = 12 give a pose of x = 2. If both move by 5 it is
        // still 2, and no rebuild is needed.
        const glm::mat4 pose = toLocal * bone.Piece.Place->WorldMatrix();
        // The comparison is with the pose last built, not with last frame's, so a slow drift adds
        // up until it passes the tolerance.
        if (glm::any(glm::notEqual(pose, bone.Pose, PoseTolerance))) {
            bone.Pose = pose;
            changed = true;
        }
    }
    return changed;
}

void VelmorMeshCombiner::BuildMesh() const {
    Mesh mesh;
    for (const Bone& bone : _bones)
        mesh.Append(*bone.Piece.Surface, bone.Pose);
    _renderer->SetModel(std::make_shared<const Model>(std::move(mesh)));
}
