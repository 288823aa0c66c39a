#include "app/cameras/OccluderFader.h"

#include "app/cameras/SimpleFollowCamera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "utils/maths/MathUtils.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {

// A grid of heights on a model, as shares of its own, and of sideways reaches, as shares of its width.
// Feet may be hidden: kerbs and standing stones would fade for every foe that passes them.
constexpr float SightHeights[] = {0.3f, 0.6f, 0.9f};
constexpr float SightReaches[] = {-0.35f, 0, 0.35f};
constexpr size_t PointsOfABody = std::size(SightHeights) * std::size(SightReaches);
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

// Where an object stands, asked of the farthest parent at whose origin it stands, which is the same place to
// the bit. A creature's model stands at the origin of its body, and working that out from the body's own
// place and its parent's world spares fetching, or working out, the world of every watched model and body
// far from the target.
glm::vec3 StandingPlace(const SceneObject& object) {
    const SceneObject* place = &object;
    while (place->Parent() && place->LocalPosition() == glm::vec3(0))
        place = place->Parent();
    return place->PositionFromParent();
}

// The grid is even about its middle point, which is the centre of a sphere and of a box round it. Both are
// this much wider, in metres, than the farthest point, for the rounding of the points.
static_assert(std::size(SightHeights) == 3 && SightHeights[0] + SightHeights[2] == 2 * SightHeights[1]);
static_assert(std::size(SightReaches) == 3 && SightReaches[0] == -SightReaches[2] && SightReaches[1] == 0);
constexpr float RoundingRoom = 1e-3f;

// A box round a piece in the world, wider than its own by far more than the rounding of bringing a sight line
// into the piece's space could move the line: what keeps out of it cannot be found to cross the piece there.
struct WorldBox {
    glm::vec3 Least{0};
    glm::vec3 Most{0};

    static WorldBox Around(const Mesh& mesh, const glm::mat4& transform) {
        const glm::vec3 centre = transform * glm::vec4((mesh.Least() + mesh.Most()) / 2.0f, 1);
        const glm::vec3 half = (mesh.Most() - mesh.Least()) / 2.0f;
        glm::vec3 reach = glm::abs(glm::vec3(transform[0])) * half.x +
                          glm::abs(glm::vec3(transform[1])) * half.y +
                          glm::abs(glm::vec3(transform[2])) * half.z;
        const glm::vec3 far = glm::abs(centre) + reach;
        reach += 1e-3f * (1 + std::max({far.x, far.y, far.z}));
        return {centre - reach, centre + reach};
    }
    bool Meets(glm::vec3 least, glm::vec3 most) const {
        return glm::all(glm::lessThanEqual(least, Most)) && glm::all(glm::lessThanEqual(Least, most));
    }
};

// A ball round the cone of the given radius round the line, wider than the least by far more than the
// rounding of the cone's own test: what keeps out of it is out of the cone.
BoundingSphere BallRound(const Segment& line, float radius) {
    const glm::vec3 middle = line.From + line.Line / 2.0f;
    const float reach = std::sqrt(line.LengthSquared) / 2 + radius;
    const glm::vec3 far = glm::abs(middle) + reach;
    return {middle, reach + 1e-3f * (1 + std::max({far.x, far.y, far.z}))};
}

// Whether a sphere is out of a ball, which takes fewer steps to tell than whether it meets a cone.
bool IsOutside(const BoundingSphere& sphere, const BoundingSphere& ball) {
    const glm::vec3 offset = sphere.Centre - ball.Centre;
    const float reach = sphere.Radius + ball.Radius;
    return glm::dot(offset, offset) > reach * reach;
}

} // namespace

void OccluderFader::Sort() {
    const Sorting sorting{.Renderers = ModelRenderer::AllStamp(),
                          .Layers = SceneObject::LayersStamp(),
                          .Watched = Watched,
                          .Occluders = Occluders};
    if (_sorting == sorting)
        return;
    _sorting = sorting;
    _watched.clear();
    _watchedObjects.clear();
    _occluders.clear();
    for (ModelRenderer* model : ModelRenderer::All()) {
        const SceneObject& object = model->Object();
        if (IsUnder(object, Watched)) {
            _watched.push_back(model);
            _watchedObjects.push_back(&object);
        } else if (Occluders.Contains(object.Layer())) {
            _occluders.push_back(model);
        }
    }
}

void OccluderFader::Survey(const SceneObject* target, glm::vec3 eye) {
    _points.clear();
    _bodies.clear();
    if (!target)
        return;
    const glm::vec3 centre = target->Position();
    _points.push_back(centre + glm::vec3(0, TargetHeight, 0));
    AddBody({.Bounds = {_points.back(), 0}, .First = 0, .Count = 1}, eye, glm::vec3(0));
    const glm::vec3 side = Object().Right();
    for (size_t i = 0; i < _watched.size(); ++i) {
        if (MathUtils::DistanceXZ(StandingPlace(*_watchedObjects[i]), centre) <= Radius &&
            _watched[i]->GetModel())
            AddSightPoints(*_watched[i], eye, side);
    }
}

void OccluderFader::AddSightPoints(const ModelRenderer& model, glm::vec3 eye, glm::vec3 side) {
    const ModelRenderer::Extent body = *model.BodyExtent();
    const glm::vec3 up = body.Top - body.Feet;
    const glm::vec3 across = side * body.Width;
    std::array<glm::vec3, PointsOfABody> points;
    auto point = points.begin();
    for (const float height : SightHeights) {
        const glm::vec3 row = body.Feet + up * height;
        for (const float reach : SightReaches)
            *point++ = row + across * reach;
    }
    const size_t first = _points.size();
    _points.insert(_points.end(), points.begin(), points.end());
    const glm::vec3 rise = up * (SightHeights[2] - SightHeights[1]);
    const glm::vec3 reach = across * SightReaches[2];
    const float radius = std::max(glm::length(rise + reach), glm::length(rise - reach));
    const BoundingSphere bounds{points[PointsOfABody / 2], radius + RoundingRoom};
    const glm::vec3 extent = glm::abs(rise) + glm::abs(reach) + RoundingRoom;
    AddBody({.Model = &model, .Bounds = bounds, .First = first, .Count = PointsOfABody}, eye, extent);
}

void OccluderFader::AddBody(Body body, glm::vec3 eye, glm::vec3 extent) {
    body.Sightline = Segment(eye, body.Bounds.Centre);
    body.Least = glm::min(eye, body.Bounds.Centre - extent);
    body.Most = glm::max(eye, body.Bounds.Centre + extent);
    _bodies.push_back(body);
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

void OccluderFader::PutLastHiddenFirst() {
    auto next = _bodies.begin();
    for (auto body = _bodies.begin(); body != _bodies.end(); ++body) {
        if (std::ranges::find(_lastHidden, body->Model) != _lastHidden.end())
            std::iter_swap(next++, body);
    }
}

void OccluderFader::FadeBlocking(ModelRenderer& renderer, const Segment& sightline, float sightRadius,
                                 const BoundingSphere& around, float step) {
    renderer.ForEachPiece([&](const std::shared_ptr<const Mesh>& mesh, const SceneObject& place,
                              size_t slot) {
        const BoundingSphere& bounds = renderer.PieceBounds(*mesh, place, slot);
        // Every sight line lies within the cone from the eye to the sphere round the points, and so within
        // reach of the line to its centre: most of the scenery is seen to be out of the way at once, and
        // first by the ball round the cone.
        const bool isNear = !_points.empty() && !IsOutside(bounds, around) &&
                            BoundingSphere{bounds.Centre, bounds.Radius + sightRadius}.Meets(sightline);
        if (isNear || renderer.Fade(slot) != 1)
            FadePiece(renderer, slot,
                      isNear ? Hidden(*mesh, bounds, place.WorldMatrix(), sightline.From) : nullptr, step);
    });
}

void OccluderFader::FadePiece(ModelRenderer& renderer, size_t slot, const Body* hidden, float step) {
    if (hidden && std::ranges::find(_hidden, hidden->Model) == _hidden.end())
        _hidden.push_back(hidden->Model);
    const float fade = renderer.Fade(slot);
    const float goal = hidden ? Opacity : 1;
    if (fade != goal)
        renderer.SetFade(slot, Approach(fade, goal, step));
}

const OccluderFader::Body* OccluderFader::Hidden(const Mesh& mesh, const BoundingSphere& bounds,
                                                 const glm::mat4& transform, glm::vec3 eye) const {
    // Only a piece that some body's lines come near is brought into its own space, once. The lines to a
    // body's points lie within the box round the eye and the points, which takes the fewest steps to tell,
    // and within the same kind of cone as all of them, round the line to the body, which keeps out of more.
    const WorldBox box = WorldBox::Around(mesh, transform);
    std::optional<glm::mat4> inverse;
    glm::vec3 from(0);
    for (const Body& body : _bodies) {
        if (!box.Meets(body.Least, body.Most) ||
            !BoundingSphere{bounds.Centre, bounds.Radius + body.Bounds.Radius}.Meets(body.Sightline))
            continue;
        if (!inverse) {
            inverse = glm::inverse(transform);
            from = *inverse * glm::vec4(eye, 1);
        }
        std::array<glm::vec3, PointsOfABody> ends;
        for (size_t i = 0; i < body.Count; ++i)
            ends[i] = *inverse * glm::vec4(_points[body.First + i], 1);
        if (mesh.CrossesAny(from, std::span(ends).first(body.Count)))
            return &body;
    }
    return nullptr;
}

void OccluderFader::OnLateFrame() {
    const SimpleFollowCamera* follower = Object().GetComponent<SimpleFollowCamera>();
    const glm::vec3 eye = Object().Position();
    Sort();
    Survey(follower ? follower->target.Get() : nullptr, eye);
    PutLastHiddenFirst();
    const BoundingSphere sight = _bodies.empty() ? BoundingSphere() : Sight();
    const Segment sightline(eye, sight.Centre);
    const BoundingSphere around = BallRound(sightline, sight.Radius);
    const float step = FadeTime > 0 ? Time::UnscaledDeltaTime() / FadeTime * (1 - Opacity) : 1;
    _hidden.clear();
    for (ModelRenderer* model : _occluders)
        FadeBlocking(*model, sightline, sight.Radius, around, step);
    std::swap(_hidden, _lastHidden);
}
