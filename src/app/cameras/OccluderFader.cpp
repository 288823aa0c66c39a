#include "app/cameras/OccluderFader.h"

#include "app/cameras/SimpleFollowCamera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "utils/maths/MathUtils.h"

#include <algorithm>
#include <optional>
#include <span>

namespace {

// A grid of heights on a model, as shares of its own, and of sideways reaches, as shares of its width.
// Feet may be hidden: kerbs and standing stones would fade for every foe that passes them.
constexpr float SightHeights[] = {0.3f, 0.6f, 0.9f};
constexpr float SightReach = 0.35f;
// A target that is no model is seen at about a body's height.
constexpr float TargetHeight = 1;

float Approach(float value, float goal, float step) {
    return value < goal ? std::min(value + step, goal) : std::max(value - step, goal);
}

// A creature's model hangs below the object that carries its layer.
bool IsUnder(const SceneObject& object, LayerMask layers) {
    for (const SceneObject* place = &object; place; place = place->Parent()) {
        if (layers.Contains(place->Layer()))
            return true;
    }
    return false;
}

// A sphere round all the points, of which there is at least one.
BoundingSphere Around(std::span<const glm::vec3> points) {
    glm::vec3 least(points.front());
    glm::vec3 most(points.front());
    for (const glm::vec3 point : points) {
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    const glm::vec3 centre = (least + most) / 2.0f;
    float radius = 0;
    for (const glm::vec3 point : points)
        radius = std::max(radius, glm::distance(centre, point));
    return {centre, radius};
}

} // namespace

void OccluderFader::Survey(const SceneObject* target) {
    _points.clear();
    _bodies.clear();
    _occluders.clear();
    if (target) {
        _points.push_back(target->Position() + glm::vec3(0, TargetHeight, 0));
        _bodies.push_back({{_points.back(), 0}, 0, 1});
    }
    for (ModelRenderer* model : ModelRenderer::All()) {
        const SceneObject& object = model->Object();
        if (!IsUnder(object, Watched)) {
            if (Occluders.Contains(object.Layer()))
                _occluders.push_back(model);
        } else if (target && model->GetModel() &&
                   MathUtils::DistanceXZ(object.Position(), target->Position()) <= Radius) {
            AddSightPoints(*model);
        }
    }
}

void OccluderFader::AddSightPoints(const ModelRenderer& model) {
    const ModelRenderer::Extent body = *model.BodyExtent();
    const glm::vec3 side = Object().Right();
    const glm::vec3 up = body.Top - body.Feet;
    const size_t first = _points.size();
    for (const float height : SightHeights) {
        for (const float reach : {-SightReach, 0.0f, SightReach})
            _points.push_back(body.Feet + up * height + side * body.Width * reach);
    }
    const std::span<const glm::vec3> points = std::span(_points).subspan(first);
    _bodies.push_back({Around(points), first, points.size()});
}

BoundingSphere OccluderFader::Sight() const {
    glm::vec3 least(_bodies.front().Bounds.Centre);
    glm::vec3 most(least);
    for (const Body& body : _bodies) {
        least = glm::min(least, body.Bounds.Centre - body.Bounds.Radius);
        most = glm::max(most, body.Bounds.Centre + body.Bounds.Radius);
    }
    const glm::vec3 centre = (least + most) / 2.0f;
    float radius = 0;
    for (const Body& body : _bodies)
        radius = std::max(radius, glm::distance(centre, body.Bounds.Centre) + body.Bounds.Radius);
    return {centre, radius};
}

void OccluderFader::FadeBlocking(ModelRenderer& renderer, glm::vec3 eye, const BoundingSphere& sight,
                                 float step) const {
    renderer.ForEachPiece(
        [&](const std::shared_ptr<const Mesh>& mesh, const SceneObject& place, size_t slot) {
            const float fade = renderer.Fade(slot);
            const float goal = Blocks(*mesh, place.WorldMatrix(), eye, sight) ? Opacity : 1;
            if (fade != goal)
                renderer.SetFade(slot, Approach(fade, goal, step));
        });
}

bool OccluderFader::Blocks(const Mesh& mesh, const glm::mat4& transform, glm::vec3 eye,
                           const BoundingSphere& sight) const {
    if (_points.empty())
        return false;
    const BoundingSphere bounds = mesh.Bounds().Transformed(transform);
    // Every sight line lies within the cone from the eye to the sphere round the points, and so within reach
    // of the line to its centre: most of the scenery is seen to be out of the way at once.
    if (!BoundingSphere{bounds.Centre, bounds.Radius + sight.Radius}.Meets(eye, sight.Centre))
        return false;
    // Only a piece that some sight line comes near is brought into its own space, once. The lines to a body's
    // points lie within the same kind of cone as all of them, round the line to the body.
    std::optional<glm::mat4> inverse;
    glm::vec3 from(0);
    for (const Body& body : _bodies) {
        if (!BoundingSphere{bounds.Centre, bounds.Radius + body.Bounds.Radius}.Meets(eye, body.Bounds.Centre))
            continue;
        for (const glm::vec3 point : std::span(_points).subspan(body.First, body.Count)) {
            if (!bounds.Meets(eye, point))
                continue;
            if (!inverse) {
                inverse = glm::inverse(transform);
                from = *inverse * glm::vec4(eye, 1);
            }
            if (mesh.Crosses(from, *inverse * glm::vec4(point, 1)))
                return true;
        }
    }
    return false;
}

void OccluderFader::OnLateFrame() {
    const SimpleFollowCamera* follower = Object().GetComponent<SimpleFollowCamera>();
    Survey(follower ? follower->target.Get() : nullptr);
    const BoundingSphere sight = _bodies.empty() ? BoundingSphere() : Sight();
    const glm::vec3 eye = Object().Position();
    const float step = FadeTime > 0 ? Time::UnscaledDeltaTime() / FadeTime * (1 - Opacity) : 1;
    for (ModelRenderer* model : _occluders)
        FadeBlocking(*model, eye, sight, step);
}
