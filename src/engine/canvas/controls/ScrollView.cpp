/*
 * Moves the content along one axis by drag, wheel or leftover speed, all through ScrollTo, which
 * clamps the offset. The offset is not stored but read back from the content's anchored position.
 * Each late frame coasts, or measures a drag's speed for the flick that may follow, and then fits
 * the thumb to the result.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/scene/Time.h"

namespace {

constexpr float WheelStep = 90;
constexpr float SpeedLeftAfterASecond = 0.05f;
constexpr float SlowestSpeed = 10;
// How quickly the remembered speed of a drag follows the finger, per second.
constexpr float SpeedResponse = 15;

} // namespace

float ScrollView::Offset() const {
    return _content->AnchoredPosition()[Axis()] * Direction();
}

float ScrollView::MaxOffset() const {
    return std::max(0.f, (_content->Size() - Rect().Size())[Axis()]);
}

void ScrollView::ScrollTo(float offset) {
    glm::vec2 position = _content->AnchoredPosition();
    position[Axis()] = std::clamp(offset, 0.f, MaxOffset()) * Direction();
    if (position != _content->AnchoredPosition())
        _content->SetAnchoredPosition(position);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    _drag = Drag{Offset(), 1};
    if (!_thumb)
        return;
    const UiRect& track = UiRect::Of(*_thumb->Object().Parent());
    const float travel = (track.Size() - _thumb->Size())[Axis()];
    // A drag begun on the track moves the content the other way, and by the ratio of the ranges:
    // 600 units to scroll over 150 of travel give a gain of -4.
    if (travel > 0 && track.ContainsScreenPoint(event.PressPosition))
        _drag->Gain = -MaxOffset() / travel;
}

void ScrollView::OnDragMove(const PointerEvent& event) {
    const glm::vec2 moved = Rect().ScreenToLocal(event.Position) - Rect().ScreenToLocal(event.PressPosition);
    if (_drag)
        ScrollTo(_drag->StartOffset + moved[Axis()] * Direction() * _drag->Gain);
}

void ScrollView::OnWheel(glm::vec2 notches) {
    _speed = 0;
    ScrollTo(Offset() - notches.y * WheelStep);
}

void ScrollView::OnDisable() {
    _drag.reset();
    _speed = 0;
}

void ScrollView::OnLateFrame() {
    Coast(Time::UnscaledDeltaTime());
    PlaceThumb();
}

void ScrollView::Coast(float seconds) {
    if (!_drag) {
        // Raising to the elapsed time makes the decay independent of the frame rate: 400 falls to
        // 20 in a second.
        _speed = std::abs(_speed) < SlowestSpeed ? 0 : _speed * std::pow(SpeedLeftAfterASecond, seconds);
        // Standing still, this brings the content back in range if it has shrunk.
        ScrollTo(Offset() + _speed * seconds);
    } else if (_drag->Gain > 0 && seconds > 0) {
        _speed = glm::mix(_speed, (Offset() - _lastOffset) / seconds, std::min(1.f, SpeedResponse * seconds));
    } else {
        // A drag of the thumb, whose gain is not positive, must not end in a flick.
        _speed = 0;
    }
    _lastOffset = Offset();
}

void ScrollView::PlaceThumb() {
    if (!_thumb)
        return;
    const float range = MaxOffset();
    _thumb->Object().Parent()->SetActive(range > 0);
    if (range <= 0)
        return;
    // The thumb covers the visible share: content of 800 in a view of 200, scrolled by 300, leaves
    // 0.375 on either side and a thumb of 0.25.
    const float whole = _content->Size()[Axis()];
    const float before = Offset() / whole;
    const float after = (range - Offset()) / whole;
    const Anchors anchors =
        _isHorizontal ? Anchors{{before, 0}, {1 - after, 1}} : Anchors{{0, after}, {1, 1 - before}};
    // SetAnchors queues a layout, so it is called only for a real change.
    if (anchors != _thumb->GetAnchors())
        _thumb->SetAnchors(anchors);
}
