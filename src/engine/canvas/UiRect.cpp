/*
 * Works out a rectangle's size and place from its anchors, margin, pivot and size delta, or from
 * the cell that a layout gave it. Sizes are computed when asked for, climbing the parents as far
 * as needed, while positions are stored in the scene object by Place. A change of shape therefore
 * goes through Reshape, which places the rectangles below anew and queues a layout. The layout
 * pass starts at the outermost rectangle concerned and works downwards: fit, place, arrange the
 * children, descend.
 */
#include "engine/canvas/UiRect.h"

#include "base/Global.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/SizeFitter.h"

namespace {

Global<uint32_t> shapesStamp;

} // namespace

UiRect& UiRect::Of(SceneObject& object) {
    return object.GetOrAddComponent<UiRect>();
}

Anchors UiRect::GetAnchors() const {
    return _anchors.value_or(_sizeDelta == glm::vec2(0) ? Anchors::Fill() : Anchors{});
}

void UiRect::SetAnchors(const Anchors& anchors) {
    // An unset pivot would follow the new anchors, so it is pinned first.
    PinDefaults();
    _anchors = anchors;
    _margin = {};
    Reshape();
}

glm::vec2 UiRect::Pivot() const {
    const Anchors anchors = GetAnchors();
    const glm::bvec2 isFixed = glm::equal(anchors.Min, anchors.Max);
    // On an axis where the anchors coincide an unset pivot takes their value, elsewhere the
    // middle: anchors from (0, 1) to (1, 1) give (0.5, 1).
    return _pivot.value_or(glm::mix(glm::vec2(0.5f), anchors.Min, isFixed));
}

void UiRect::SetPivot(glm::vec2 pivot) {
    _pivot = pivot;
    Reshape();
}

glm::vec2 UiRect::AnchoredPosition() const {
    // Counts what the object was moved by since Place last wrote it: placed at x 100 and now at
    // 130, a stored 10 reads as 40.
    return _placedAt ? _position + (glm::vec2(Object().LocalPosition()) - *_placedAt) : _position;
}

void UiRect::SetAnchoredPosition(glm::vec2 position) {
    _position = position;
    // With the last placement forgotten, Place does not add an earlier outside move to the new
    // position.
    _placedAt.reset();
    Place();
}

void UiRect::SetSizeDelta(glm::vec2 delta) {
    // Unset anchors would stop filling the parent once the delta leaves zero.
    PinDefaults();
    if (std::exchange(_sizeDelta, delta) != delta)
        Reshape();
}

void UiRect::CopyShape(const UiRect& other) {
    _pivot = other.Pivot();
    _anchors = other.GetAnchors();
    _margin = other._margin;
    _sizeDelta = other._sizeDelta;
    SetAnchoredPosition(other.AnchoredPosition());
    Reshape();
}

glm::vec2 UiRect::Size() const {
    return SizeIn(nullptr);
}

void UiRect::SetSize(glm::vec2 size) {
    // A layout reads the size delta as the size that is wished for.
    SetSizeDelta(_cell ? size : size - Frame().Size());
}

Box UiRect::Area() const {
    const glm::vec2 size = Size();
    return Box::FromCorner(-size * Pivot(), size);
}

Box UiRect::AreaIn(const Box& parentArea) const {
    const glm::vec2 size = SizeIn(&parentArea);
    return Box::FromCorner(-size * Pivot(), size);
}

bool UiRect::FollowsParentArea() const {
    const Anchors anchors = GetAnchors();
    return !_cell && anchors.Min != anchors.Max;
}

Box UiRect::ScreenArea() const {
    const Box area = Area();
    const glm::mat4& toWorld = Object().WorldMatrix();
    const auto corner = [&](float x, float y) {
        const glm::vec2 point = toWorld * glm::vec4(area.PointAt({x, y}), 0, 1);
        return Box{point, point};
    };
    // Each corner is a box without extent, so their union also bounds a rectangle that is turned
    // or mirrored.
    return corner(0, 0).Union(corner(1, 0)).Union(corner(0, 1)).Union(corner(1, 1));
}

glm::vec2 UiRect::ScreenToLocal(glm::vec2 screenPoint) const {
    const glm::mat4 toWorld = Object().WorldMatrix();
    return glm::inverse(glm::mat2(toWorld)) * (screenPoint - glm::vec2(toWorld[3]));
}

bool UiRect::ContainsScreenPoint(glm::vec2 screenPoint) const {
    return Area().Contains(ScreenToLocal(screenPoint));
}

void UiRect::LayOutNow() {
    LayoutRoot().LayOutSubtree();
}

void UiRect::InvalidateLayout() {
    if (!Object().IsInScene())
        return;
    UiRect& root = LayoutRoot();
    // The flag queues a root once, however many changes reach it before LayOutSubtree clears it.
    if (!std::exchange(root._awaitsLayout, true))
        CanvasSystem::QueueLayout(root);
}

void UiRect::OnCreate() {
    // A bare node between two rectangles is a group, and fills its parent.
    if (SceneObject* parent = Object().Parent(); parent && parent->GetComponentInParent<UiRect>())
        Of(*parent);
    Place();
}

void UiRect::OnEnable() {
    Place();
    InvalidateLayout();
}

void UiRect::OnDisable() {
    InvalidateLayout();
}

void UiRect::OnParentChanged(Keep kept) {
    if (_cell && kept == Keep::World) {
        // The size has to be read before the cell goes. The new delta makes up the difference to
        // the new frame: a cell 200 wide, now in a frame 500 wide, gets -300.
        const glm::vec2 size = _cell->Size();
        PinDefaults();
        _cell.reset();
        _sizeDelta = size - Frame().Size();
    }
    _cell.reset();
    // The reverse of Place: what the local position has beyond the frame's pivot point becomes the
    // anchored position.
    if (kept == Keep::World)
        SetAnchoredPosition(glm::vec2(Object().LocalPosition()) - Frame().PointAt(Pivot()));
    Reshape();
}

void UiRect::OnChildrenMoved() {
    if (Layout::On(*this))
        InvalidateLayout();
}

UiRect* UiRect::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    if (!parent)
        return nullptr;
    // Components are only ever added after the others, so the parent's first rectangle stays its first for as
    // long as it lives there.
    if (UiRect* known = _parentRect.Get(); known && &known->Object() == parent)
        return known;
    UiRect* found = parent->GetComponent<UiRect>();
    _parentRect = found;
    return found;
}

Box UiRect::Frame(const Box* parentArea) const {
    if (_cell)
        return *_cell;
    const UiRect* parent = parentArea ? nullptr : ParentRect();
    if (!parentArea && !parent)
        return {};
    // In a room from 0 to 400, anchors at 0.25 and 0.75 frame 100 to 300.
    const Box room = (parentArea ? *parentArea : parent->Area()).Inset(_margin);
    const Anchors anchors = GetAnchors();
    return {room.PointAt(anchors.Min), room.PointAt(anchors.Max)};
}

glm::vec2 UiRect::SizeIn(const Box* parentArea) const {
    if (_cell)
        return _cell->Size();
    const Anchors anchors = GetAnchors();
    // Anchors in one place frame nothing, so the climb through the parents ends here.
    return anchors.Min == anchors.Max ? _sizeDelta : Frame(parentArea).Size() + _sizeDelta;
}

// The default anchors and pivot follow from other fields, and must not jump when code changes those.
void UiRect::PinDefaults() {
    _pivot = Pivot();
    _anchors = GetAnchors();
}

uint32_t UiRect::ShapesStamp() {
    return *shapesStamp;
}

void UiRect::MarkReshaped() {
    ++_shapeStamp;
    ++*shapesStamp;
}

void UiRect::Reshape() {
    MarkReshaped();
    PlaceSubtree();
    InvalidateLayout();
}

void UiRect::Place() {
    // Takes in an outside move before _placedAt is overwritten, or the move would be lost.
    _position = AnchoredPosition();
    _placedAt = Frame().PointAt(Pivot()) + _position;
    Object().SetLocalPosition(glm::vec3(*_placedAt, Object().LocalPosition().z));
}

void UiRect::PlaceSubtree() {
    Place();
    for (SceneObject* child : Object().Children()) {
        if (auto* rect = child->GetComponent<UiRect>())
            rect->PlaceSubtree();
    }
}

UiRect& UiRect::LayoutRoot() {
    // Climbs for as long as the parent has a layout that this rectangle takes part in, since its
    // size may then change its siblings and the parent.
    UiRect* parent = _ignoresLayout ? nullptr : ParentRect();
    return parent && Layout::On(*parent) ? parent->LayoutRoot() : *this;
}

void UiRect::LayOutSubtree() {
    // Cleared before the work, so that a later change can queue this root again.
    _awaitsLayout = false;
    if (const auto* fitter = Object().GetComponent<SizeFitter>(); fitter && fitter->IsEnabled() && !_cell) {
        PinDefaults();
        // Correcting the delta by the difference suits fixed and stretched anchors alike: at a
        // size of 120, a fitted 150 adds 30. Reshape is not used, as it would queue another
        // layout, and the descent below places the children anyway.
        const glm::vec2 fitted = _sizeDelta + (fitter->FittedSize(*this) - Size());
        if (std::exchange(_sizeDelta, fitted) != fitted)
            MarkReshaped();
    }
    Place();
    if (const Layout* layout = Layout::On(*this))
        layout->Arrange(Area());
    for (SceneObject* child : Object().Children()) {
        // A child without a rectangle, or an inactive one, ends the descent on its branch.
        if (auto* rect = child->GetComponent<UiRect>(); rect && child->IsActive())
            rect->LayOutSubtree();
    }
}
