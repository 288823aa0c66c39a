#pragma once

#include "base/Event.h"
#include "engine/render/ModelRenderer.h"

// When it starts, replaces the models below its object by one mesh, drawn in the first one's material and
// without a shadow. Each piece still follows its object, but the mesh is built anew whenever one has moved
// against the rest, so it pays only for things that mostly move as a whole.
class VelmorMeshCombiner : public Component {
public:
    // Models with another material than the first keep their own renderers.
    bool UseOnlyMeshesWithSameMaterial = false;
    // These are left out, with all below them.
    std::vector<Ref<SceneObject>> ExcludedTransform;
    bool IncludeThisTransformToCombine = false;
    Event<> OnCombined;

    // What draws the combined mesh; null until there is one.
    ModelRenderer* SkinnedMeshRenderer() const { return _renderer.Get(); }

    static constexpr auto Fields(auto field) {
        using S = VelmorMeshCombiner;
        return std::tuple{field("_useOnlyMeshesWithSameMaterial", &S::UseOnlyMeshesWithSameMaterial),
                          field("_excludedTransforms", &S::ExcludedTransform),
                          field("IncludeThisTransformToCombine", &S::IncludeThisTransformToCombine)};
    }

private:
    struct Bone {
        ModelRenderer::Piece Piece;
        // In the combiner's space, as it is in the mesh.
        glm::mat4 Pose{0};
    };

    void OnStart() override;
    void OnLateFrame() override;

    std::vector<ModelRenderer*> CollectRenderers() const;
    bool IsExcluded(const SceneObject& object) const;
    // True if any has changed.
    bool UpdatePoses();
    void BuildMesh() const;

    std::vector<Bone> _bones;
    Ref<ModelRenderer> _renderer;
};
