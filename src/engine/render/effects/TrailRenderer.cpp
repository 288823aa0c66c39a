/*
 * Records where its object has been and draws that way as ribbons. OnLateFrame drops expired
 * points from the front and adds new ones at the back, so `_points` runs from oldest to newest.
 * Submit splits them at pauses, and SubmitStretch joins neighbours into pieces of ribbon.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/draw/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

// An object that moves less than this from its last point lays no new one, so a trail at rest runs
// out.
constexpr float ShortestStep = 0.04f;

} // namespace

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    _points.clear();
}

void TrailRenderer::OnLateFrame() {
    // The leading :: is needed because the member Time hides the class.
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
    size_t first = 0;
    // With five points and a pause before index 3, this submits 0 to 3 and 3 to 5. The first
    // point's JoinsPrevious is not read, as what it joined may have expired.
    for (size_t end = 1; end <= _points.size(); ++end) {
        if (end < _points.size() && _points[end].JoinsPrevious)
            continue;
        SubmitStretch(list, first, end);
        first = end;
    }
}

void TrailRenderer::SubmitStretch(DrawList& list, size_t first, size_t end) const {
    if (end - first < 2)
        return;
    const double now = ::Time::Now();
    const double tail = _points[first].Born;
    const double span = _points[end - 1].Born - tail;
    const auto rung = [&](size_t i) {
        const Point& point = _points[i];
        // Runs from the point before to the point after, which smooths corners. The bounds stay
        // within the stretch and keep the unsigned index from going below 0.
        const glm::vec3 along =
            _points[std::min(i + 1, end - 1)].Position - _points[std::max(i, first + 1) - 1].Position;
        const glm::vec3 side = Normalized(glm::cross(along, Flat ? Axis::Up : list.GetView().Forward()));
        const float life = 1 - InverseLerp(0, Time, static_cast<float>(now - point.Born));
        // A stretch only just begun is short but no narrower, so over the older half of its length it also
        // comes to a point at its tail, or it shows as a block.
        const float taper = span > 0 ? std::min(1.0f, static_cast<float>(2 * (point.Born - tail) / span)) : 1;
        return DrawList::Rung{point.Position, side * Width / 2.0f * std::sqrt(life * taper),
                              GetColor().WithAlpha(GetColor().a * life).Rgba()};
    };
    for (size_t i = first + 1; i < end; ++i)
        list.AddRibbon(rung(i - 1), rung(i), Look);
}
