#pragma once

#include "engine/render/model/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

class ModelRenderer;

// Beside a follow camera: fades each piece of scenery that stands between the camera and its target, or
// between the camera and anything watched near the target, so that no canopy or roof hides a fight.
class OccluderFader : public Component {
public:
    // How far from the target, along the ground, the watched are kept in sight.
    float Radius = 5;
    // Models on these layers, or below an object on them, are watched.
    LayerMask Watched;
    // Models on these layers give way, unless they are watched.
    LayerMask Occluders;
    // How much of a piece still shows while it gives way.
    float Opacity = 0.3f;
    // Seconds to fade out, and as long to come back.
    float FadeTime = 0.25f;

    static constexpr auto Fields(auto field) {
        using S = OccluderFader;
        return std::tuple{field("Radius", &S::Radius), field("Watched", &S::Watched),
                          field("Occluders", &S::Occluders), field("Opacity", &S::Opacity),
                          field("FadeTime", &S::FadeTime)};
    }

private:
    // The points of one watched model, or the target's one, in _points.
    struct Body {
        // None for the target.
        const ModelRenderer* Model = nullptr;
        BoundingSphere Bounds;
        // From the eye to the middle of the bounds.
        Segment Sightline;
        // The box round the eye and the points, and so round all the lines to them.
        glm::vec3 Least{0};
        glm::vec3 Most{0};
        size_t First = 0;
        size_t Count = 0;
    };

    // What sorted the models into the watched and the scenery.
    struct Sorting {
        uint32_t Renderers = 0;
        uint32_t Layers = 0;
        LayerMask Watched;
        LayerMask Occluders;
        bool operator==(const Sorting&) const = default;
    };

    void OnLateFrame() override;
    // Sorts the models, in one walk of the scene, into the watched and the scenery that may give way, unless
    // nothing that decides it has changed since the last time.
    void Sort();
    // Of the watched, those near the target add their points.
    void Survey(const SceneObject* target, glm::vec3 eye);
    // A few points on a watched model, from its feet to its head, across the view.
    void AddSightPoints(const ModelRenderer& model, glm::vec3 eye, glm::vec3 side);
    // `extent` is how far the points reach from the middle of the bounds along each axis.
    void AddBody(Body body, glm::vec3 eye, glm::vec3 extent);
    // A sphere round those of the bodies, and so round all the points, of which there is at least one. It is
    // wider than the least such sphere, which does no harm: it only rules out what no sight line comes near.
    BoundingSphere Sight() const;
    // Puts first the bodies that something stood in front of in the last frame: as the fight moves little
    // from one frame to the next, a piece in the way is then mostly seen to be so at the first body it hides.
    void PutLastHiddenFirst();
    // `around` is a ball round the cone of sightRadius round the sightline.
    void FadeBlocking(ModelRenderer& renderer, const Segment& sightline, float sightRadius,
                      const BoundingSphere& around, float step);
    // Brings a piece a step nearer to what it should show, given the body that it hides, if any.
    void FadePiece(ModelRenderer& renderer, size_t slot, const Body* hidden, float step);
    // The body that the piece, which some sight line comes near, hides, if any.
    const Body* Hidden(const Mesh& mesh, const BoundingSphere& bounds, const glm::mat4& transform,
                       glm::vec3 eye) const;

    // In the order of ModelRenderer::All(), with the object of each beside it: a watched model far from the
    // target is told to be so by where its object stands, without fetching the renderer from memory.
    std::vector<const ModelRenderer*> _watched;
    std::vector<const SceneObject*> _watchedObjects;
    std::vector<ModelRenderer*> _occluders;
    // What they were last sorted by; none before the first frame.
    std::optional<Sorting> _sorting;
    // Filled afresh each frame: the points that must be seen, body after body. They are kept only so that a
    // steady frame takes nothing from the heap.
    std::vector<glm::vec3> _points;
    std::vector<Body> _bodies;
    // The models of the bodies that pieces stood in front of in the last frame, and in this one so far; the
    // target's is null. Their order only speeds the search, and has no bearing on what fades.
    std::vector<const ModelRenderer*> _lastHidden;
    std::vector<const ModelRenderer*> _hidden;
};
