#pragma once

#include "engine/canvas/Anchors.h"
#include "engine/canvas/Box.h"
#include "engine/scene/IHierarchyListener.h"
#include "engine/scene/SceneObject.h"

#include <optional>

// The rectangle of an object on a canvas, with y up. It keeps the object's position on its pivot; moving the
// object itself moves the rectangle too. On every canvas a world position is a screen pixel.
//
// With nothing set it fills its parent, and with only a size it is centred. The pivot follows the anchors
// unless it is set: a rectangle anchored at the top left hangs by its own top left corner.
class UiRect : public Component, public IHierarchyListener {
public:
    // The rectangle of that object, which gets one that fills its parent if it has none.
    static UiRect& Of(SceneObject& object);

    Anchors GetAnchors() const;
    // Keeps the pivot, the anchored position and the size delta, and drops the margin.
    void SetAnchors(const Anchors& anchors);
    glm::vec2 Pivot() const;
    void SetPivot(glm::vec2 pivot);

    // From the anchors, or from the place that a layout has given it, to the pivot.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    // How much larger it is than the box between its anchors: with both in one place, its size.
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 delta);

    // Takes over the pivot, anchors, margin, size delta and anchored position of another.
    void CopyShape(const UiRect& other);

    glm::vec2 Size() const;
    void SetSize(glm::vec2 size);
    // In the object's own space, whose origin is the pivot.
    Box Area() const;
    // The same, for one who has the area of the parent's rectangle at hand already.
    Box AreaIn(const Box& parentArea) const;
    // Differs from an earlier reading whenever what its area is worked out from may have changed since, other
    // than its parent's area.
    uint32_t ShapeStamp() const { return _shapeStamp; }
    // Differs from an earlier reading whenever any rectangle's ShapeStamp has changed since, so that one who
    // measures many rectangles in every frame need not ask each of them while none has.
    static uint32_t ShapesStamp();
    // Whether its area follows its parent's: it is stretched between anchors, and no layout sizes it.
    bool FollowsParentArea() const;
    // The smallest upright box of pixels that holds it.
    Box ScreenArea() const;

    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // Layouts and size fitters catch up with changes at the end of the frame. This has those on and below
    // this object, and those that it takes part in, do so now.
    void LayOutNow();
    // Whether changes on or below it wait for that, where it is the outermost rectangle that they reshape.
    bool AwaitsLayout() const { return _awaitsLayout; }
    // For components whose size or content matters to a layout.
    void InvalidateLayout();

    static constexpr auto Fields(auto field) {
        using S = UiRect;
        return std::tuple{field("Anchor", &S::_anchors),
                          field("Pivot", &S::_pivot),
                          field("Pos", &S::_position),
                          field("Size", &S::_sizeDelta),
                          field("Margin", &S::_margin),
                          field("Grow", &S::_grow),
                          field("IgnoreLayout", &S::_ignoresLayout)};
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep kept) override;
    void OnChildrenMoved() override;

private:
    friend class CanvasSystem;
    friend class Layout;

    UiRect* ParentRect() const;
    // What the anchors, or the layout, offer it in the parent's space. Without the parent's area given, the
    // parent's rectangle is asked for it.
    Box Frame(const Box* parentArea = nullptr) const;
    glm::vec2 SizeIn(const Box* parentArea) const;
    void PinDefaults();
    void MarkReshaped();
    void Reshape();
    void Place();
    void PlaceSubtree();
    UiRect& LayoutRoot();
    void LayOutSubtree();

    std::optional<Anchors> _anchors;
    std::optional<glm::vec2> _pivot;
    glm::vec2 _position{0};
    glm::vec2 _sizeDelta{0};
    Insets _margin;  // taken off the parent before the anchors apply
    float _grow = 0; // its share of the spare room in a row or column
    bool _ignoresLayout = false;

    std::optional<Box> _cell;           // given by the parent's layout
    std::optional<glm::vec2> _placedAt; // the local position last written, to notice outside moves
    bool _awaitsLayout = false;
    uint32_t _shapeStamp = 0;
    // The rectangle last found on the parent. Sizes and screen areas ask for it many times a frame, and
    // finding it anew casts each of the parent's components.
    mutable Ref<UiRect> _parentRect;
};
