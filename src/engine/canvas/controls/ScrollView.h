#pragma once

#include "engine/canvas/Clipper.h"
#include "engine/canvas/pointer/PointerHandlers.h"

// Shows part of a larger child, which is moved by dragging, flicking, the wheel or a scroll bar. The content
// hangs from the top edge (the left edge, if it scrolls sideways) and usually has a layout and a size fitter.
class ScrollView : public Clipper, public IDragHandler, public IWheelHandler {
public:
    // How far the content has been scrolled from its start, and how far it can be.
    float Offset() const;
    float MaxOffset() const;
    void ScrollTo(float offset);

    void OnDragBegin(const PointerEvent& event) override;
    void OnDragMove(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { _drag.reset(); }
    void OnWheel(glm::vec2 notches) override;

    static constexpr auto Fields(auto field) {
        using S = ScrollView;
        return std::tuple{field("Content", &S::_content), field("Horizontal", &S::_isHorizontal),
                          field("Thumb", &S::_thumb)};
    }

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Drag {
        float StartOffset;
        float Gain; // offset for each unit that the pointer moves
    };

    int Axis() const { return _isHorizontal ? 0 : 1; }
    // Which way the content moves as the offset grows.
    float Direction() const { return _isHorizontal ? -1 : 1; }
    void Coast(float seconds);
    void PlaceThumb();

    Ref<UiRect> _content;
    bool _isHorizontal = false;
    Ref<UiRect> _thumb; // slides in its parent, which is hidden while all of the content shows

    std::optional<Drag> _drag;
    float _speed = 0;
    float _lastOffset = 0;
};
