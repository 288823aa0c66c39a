#pragma once

#include "base/EnumNames.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/IContentSize.h"
#include "engine/canvas/sprites/Sprite.h"

class Patch;

// The way in which a part-filled image grows. The two round ways start at noon.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

constexpr auto EnumNames(FillDirection) {
    using enum FillDirection;
    return NameTable<FillDirection>({{Right, "Right"},
                                     {Left, "Left"},
                                     {Up, "Up"},
                                     {Down, "Down"},
                                     {Clockwise, "Clockwise"},
                                     {Anticlockwise, "Anticlockwise"}});
}

// A tinted sprite or, without one, a plain rectangle. A sprite with a border is stretched in nine slices.
class Image : public Graphic, public IContentSize {
public:
    FillDirection Fill = FillDirection::Right;
    bool KeepAspect = false;
    float BorderScale = 1; // borders also shrink by themselves where they would overlap

    const SpriteRef& GetSprite() const { return _sprite; }
    void SetSprite(SpriteRef sprite);

    // How much of it is shown, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = glm::clamp(amount, 0.f, 1.f); }

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Draw(CanvasPainter& painter) override;

    static constexpr auto Fields(auto field) {
        using S = Image;
        return std::tuple_cat(Graphic::Fields(field),
                              std::tuple{field("Sprite", &S::_sprite), field("Fill", &S::Fill),
                                         field("FillAmount", &S::_fillAmount),
                                         field("KeepAspect", &S::KeepAspect),
                                         field("BorderScale", &S::BorderScale)});
    }

private:
    Box DrawnArea() const;
    void DrawSlices(CanvasPainter& painter, const Box& area) const;
    void DrawFilledPart(CanvasPainter& painter, Patch patch, const Box& area) const;

    SpriteRef _sprite;
    float _fillAmount = 1;
};
