#pragma once

#include "engine/canvas/Theme.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/IContentSize.h"
#include "engine/canvas/text/Paragraph.h"

#include <string>

// One of the theme's text styles, by its name in JSON.
struct TextStyleName {
    std::optional<TextStyle> Style;
};

void ReadJson(JsonView json, TextStyleName& name);

// UTF-8 text with <b> and <color=…> tags. It wraps, and shrinks when it would not fit its rectangle.
// Its style gives the size, colour, weight and outline that the label does not set itself.
class Label : public Graphic, public IContentSize {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    // The size before any shrinking.
    float FontSize() const { return _size.value_or(Style().Size); }
    void SetFontSize(float size);
    void SetAlignment(Alignment alignment);

    // The letters as they are drawn now.
    const PlacedText& Placed() const;
    // Whether the text sticks out of the rectangle in spite of shrinking.
    bool Overflows() const;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Draw(CanvasPainter& painter) override;

    static constexpr auto Fields(auto field) {
        using S = Label;
        return std::tuple_cat(Graphic::Fields(field),
                              std::tuple{field("Text", &S::_text), field("Style", &S::_style),
                                         field("Size", &S::_size), field("Align", &S::_alignment),
                                         field("Wrap", &S::_wraps), field("Shrink", &S::_shrinks),
                                         field("Bold", &S::_isBold), field("Outline", &S::_outline)});
    }

protected:
    Color DefaultColor() const override { return Style().Fill; }

private:
    const TextStyle& Style() const;
    const Paragraph& Shaped() const;
    void Invalidate();

    std::string _text;
    TextStyleName _style;
    std::optional<float> _size;
    Alignment _alignment = Alignment::Center;
    bool _wraps = true;
    bool _shrinks = true;
    std::optional<bool> _isBold;
    std::optional<float> _outline;

    // Worked out only when a layout or the painter asks, so that unseen text costs nothing.
    mutable std::optional<Paragraph> _paragraph;
    mutable std::optional<PlacedText> _placed;
    mutable glm::vec2 _placedIn{0};
};
