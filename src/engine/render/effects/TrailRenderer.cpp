#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/draw/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

constexpr float ShortestStep = 0.04f;

} // namespace

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    _points.clear();
}

void TrailRenderer::OnLateFrame() {
    const double now = ::Time::Now();
    while (!_points.empty() && now - _points.front().Born >= Time)
        _points.pop_front();

    const glm::vec3 position = Object().Position();
    if (!_emitting) {
        _wasEmitting = false;
    } else if (_points.empty() || glm::distance(position, _points.back().Position) >= ShortestStep) {
        _points.push_back({position, now, _wasEmitting});
        _wasEmitting = true;
    }
}

void TrailRenderer::Submit(DrawList& list) {
    const auto rung = [&](size_t i) {
        const Point& point = _points[i];
        const bool continues = i + 1 < _points.size() && _points[i + 1].JoinsPrevious;
        const glm::vec3 along =
            _points[i + continues].Position - _points[i - (i > 0 && point.JoinsPrevious)].Position;
        const glm::vec3 side = Normalized(glm::cross(along, Flat ? Axis::Up : list.GetView().Forward()));
        const float life = 1 - InverseLerp(0, Time, static_cast<float>(::Time::Now() - point.Born));
        return DrawList::Rung{point.Position, side * Width / 2.0f * std::sqrt(life),
                              GetColor().WithAlpha(GetColor().a * life).Rgba()};
    };
    for (size_t i = 1; i < _points.size(); ++i) {
        if (_points[i].JoinsPrevious)
            list.AddRibbon(rung(i - 1), rung(i), Look);
    }
}
