#pragma once

#include "engine/canvas/UiComponent.h"

// Sizes its rectangle to its content: the layout on its object, else the label or image there.
class SizeFitter : public UiComponent {
public:
    // What the content of that rectangle asks for; 0 if it has none.
    static float ContentWidth(const UiRect& rect);
    static float ContentHeight(const UiRect& rect, float width);

    bool FitsWidth() const { return _fitsWidth; }
    bool FitsHeight() const { return _fitsHeight; }
    void SetFit(bool width, bool height);

    glm::vec2 FittedSize(const UiRect& rect) const;

    static constexpr auto Fields(auto field) {
        using S = SizeFitter;
        return std::tuple{field("Width", &S::_fitsWidth), field("Height", &S::_fitsHeight),
                          field("MaxWidth", &S::_maxWidth)};
    }

protected:
    void OnEnable() override { Rect().InvalidateLayout(); }

private:
    bool _fitsWidth = false;
    bool _fitsHeight = false;
    std::optional<float> _maxWidth;
};
