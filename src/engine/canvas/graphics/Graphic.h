#pragma once

#include "engine/canvas/UiComponent.h"
#include "engine/maths/Color.h"

class CanvasPainter;

// Something drawn in its object's rectangle.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return _color ? *_color : DefaultColor(); }
    void SetColor(const Color& color) { _color = color; }

    // From 0 for full colour to 1 for shades of grey.
    float Grey() const { return _grey; }
    void SetGrey(float grey) { _grey = grey; }

    // Whether the pointer stops at its rectangle, however transparent it is. Unless this is set, it does so
    // only if a component of its own object handles pointer events.
    bool TakesHits() const;
    void SetTakesHits(bool takesHits) { _takesHits = takesHits; }

    virtual void Draw(CanvasPainter& painter) = 0;

    static constexpr auto Fields(auto field) {
        using S = Graphic;
        return std::tuple{field("Color", &S::_color), field("Grey", &S::_grey), field("Hit", &S::_takesHits)};
    }

protected:
    virtual Color DefaultColor() const { return Color::White; }

private:
    std::optional<Color> _color;
    float _grey = 0;
    std::optional<bool> _takesHits;
};
