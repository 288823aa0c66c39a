#include "app/cameras/OccluderFader.h"

#include "app/cameras/SimpleFollowCamera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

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

float GroundDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// A creature's model hangs below the object that carries its layer.
bool IsUnder(const SceneObject& object, LayerMask layers) {
    for (const SceneObject* place = &object; place; place = place->Parent()) {
        if (layers.Contains(place->Layer()))
            return true;
    }
    return false;
}

// A sphere round all the points.
BoundingSphere Around(const std::vector<glm::vec3>& points) {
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

std::vector<glm::vec3> OccluderFader::SightPoints(const SceneObject& target) const {
    std::vector<glm::vec3> points{target.Position() + glm::vec3(0, TargetHeight, 0)};
    const glm::vec3 side = Object().Right();
    for (Renderer* renderer : Renderer::All()) {
        const auto* model = dynamic_cast<const ModelRenderer*>(renderer);
        const SceneObject& object = renderer->Object();
        if (!model || !model->GetModel() || !IsUnder(object, Watched) ||
            GroundDistance(object.Position(), target.Position()) > Radius)
            continue;
        const Mesh& whole = *model->GetModel()->Whole();
        const glm::vec3 foot = object.TransformPoint({0, whole.Least().y, 0});
        const glm::vec3 up = object.TransformPoint({0, whole.Most().y, 0}) - foot;
        const float width = (whole.Most().x - whole.Least().x) * object.WorldScale().x;
        for (const float height : SightHeights) {
            for (const float reach : {-SightReach, 0.0f, SightReach})
                points.push_back(foot + up * height + side * width * reach);
        }
    }
    return points;
}

void OccluderFader::FadeBlocking(ModelRenderer& renderer, glm::vec3 eye, const std::vector<glm::vec3>& points,
                                 const BoundingSphere& sight, float step) const {
    for (const ModelRenderer::Piece& piece : renderer.Pieces()) {
        const glm::mat4& transform = piece.Place->WorldMatrix();
        const BoundingSphere bounds = piece.Surface->Bounds().Transformed(transform);
        // Every sight line lies within the cone from the eye to the sphere round the points, and so within
        // reach of the line to its centre: most of the scenery is seen to be out of the way at once.
        const BoundingSphere reach{bounds.Centre, bounds.Radius + sight.Radius};
        bool blocks = false;
        if (!points.empty() && reach.Meets(eye, sight.Centre) &&
            std::ranges::any_of(points, [&](glm::vec3 point) { return bounds.Meets(eye, point); })) {
            const glm::mat4 inverse = glm::inverse(transform);
            const glm::vec3 from = inverse * glm::vec4(eye, 1);
            blocks = std::ranges::any_of(points, [&](glm::vec3 point) {
                return bounds.Meets(eye, point) &&
                       piece.Surface->Crosses(from, inverse * glm::vec4(point, 1));
            });
        }
        const float fade = renderer.Fade(piece.Slot);
        const float goal = blocks ? Opacity : 1;
        if (fade != goal)
            renderer.SetFade(piece.Slot, Approach(fade, goal, step));
    }
}

void OccluderFader::OnLateFrame() {
    const SimpleFollowCamera* follower = Object().GetComponent<SimpleFollowCamera>();
    const SceneObject* target = follower ? follower->target.Get() : nullptr;
    const std::vector<glm::vec3> points = target ? SightPoints(*target) : std::vector<glm::vec3>();
    const BoundingSphere sight = points.empty() ? BoundingSphere() : Around(points);
    const glm::vec3 eye = Object().Position();
    const float step = FadeTime > 0 ? Time::UnscaledDeltaTime() / FadeTime * (1 - Opacity) : 1;
    for (Renderer* renderer : Renderer::All()) {
        auto* model = dynamic_cast<ModelRenderer*>(renderer);
        if (model && Occluders.Contains(renderer->Object().Layer()) && !IsUnder(renderer->Object(), Watched))
            FadeBlocking(*model, eye, points, sight, step);
    }
}
