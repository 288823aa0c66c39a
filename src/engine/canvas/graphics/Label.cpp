/*
 * Shapes text, places it in the label's rectangle and draws it in layers. The shaped paragraph
 * depends on the text alone, while the placed letters also depend on size, alignment and
 * rectangle, so the two are cached apart. Setters drop just the caches they make stale, and Placed
 * and Shaped fill them again when asked.
 */
#include "engine/canvas/graphics/Label.h"

#include "base/Json.h"
#include "engine/canvas/draw/CanvasPainter.h"

namespace {

constexpr float SmallestShare = 0.4f;

// Ems added round the strokes. The fallback fonts are lighter than the main one, but their dense letters
// would clog if bold added as much.
float WeightOf(const Glyph& glyph, bool isBold) {
    if (glyph.IsFallback)
        return isBold ? 0.018f : 0.008f;
    return isBold ? 0.024f : 0;
}

} // namespace

void ReadJson(JsonView json, TextStyleName& name) {
    const TextStyle* style = Theme::Current().TextStyles.Find(json.AsString());
    if (!style)
        json.Fail("the theme has no text style " + json.Text());
    // The style is copied, so a named style stays as it was read, while a label without one asks
    // the current theme each time.
    name.Style = *style;
}

void Label::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    _paragraph.reset();
    Invalidate();
}

void Label::SetFontSize(float size) {
    _size = size;
    Invalidate();
}

// Alignment does not alter the size the text asks for, so the layout is left alone.
void Label::SetAlignment(Alignment alignment) {
    _alignment = alignment;
    _placed.reset();
}

const PlacedText& Label::Placed() const {
    const glm::vec2 box = Rect().Size();
    // The rectangle can change without any setter of the label being called, so the box used last
    // is compared as well.
    if (!_placed || box != _placedIn) {
        // A font size of 30 may shrink to 30 * 0.4 = 12; a limit of 0 is passed when shrinking is
        // off.
        _placed =
            Shaped().Place({FontSize(), _shrinks ? FontSize() * SmallestShare : 0, _wraps, _alignment}, box);
        _placedIn = box;
    }
    return *_placed;
}

bool Label::Overflows() const {
    const glm::vec2 box = Rect().Size();
    // Measures at the size after shrinking, and allows one unit of excess so that rounding does
    // not count as overflow.
    const glm::vec2 extent = Shaped().Measure(Placed().Size, _wraps ? box.x : Paragraph::Unlimited);
    return glm::any(glm::greaterThan(extent, box + 1.f));
}

float Label::ContentWidth() const {
    // Uses the size before shrinking; otherwise the wish would depend on the rectangle that it
    // helps to settle.
    return Shaped().Measure(FontSize()).x;
}

float Label::ContentHeight(float width) const {
    return Shaped().Measure(FontSize(), _wraps ? width : Paragraph::Unlimited).y;
}

void Label::Draw(CanvasPainter& painter) {
    const PlacedText& text = Placed();
    const glm::vec2 corner = Rect().Area().Min;
    const bool isBold = _isBold.value_or(Style().Bold);
    const float outline = _outline.value_or(Style().Outline);
    const Color fill = GetColor();

    // Each layer is finished before the next, or a letter's outline would cover its neighbour.
    const auto drawLayer = [&](float grow, float drop, const std::optional<Color>& ink) {
        for (const PlacedGlyph& glyph : text.Glyphs) {
            Color color = ink ? *ink : glyph.Character.Tint.value_or(fill);
            // Ink and tints take on the label's alpha, so they fade with it. The fill already
            // contains it: at 0.5, multiplying again would give 0.25.
            color.a *= ink || glyph.Character.Tint ? fill.a : 1;
            const float weight = WeightOf(*glyph.Shape, isBold || glyph.Character.Bold);
            painter.AddGlyph(*glyph.Shape, corner + glyph.Pen - glm::vec2(0, drop * text.Size), text.Size,
                             weight + grow, color);
        }
    };
    // The shadow grows by the outline's width too, so it matches the outlined letter. The drop is
    // a share of the font size and shrinks with the text.
    if (Style().Shadow > 0)
        drawLayer(outline, Style().Shadow, Theme::Current().Ink);
    if (outline > 0)
        drawLayer(outline, 0, Theme::Current().Ink);
    drawLayer(0, 0, std::nullopt);
}

const TextStyle& Label::Style() const {
    return _style.Style ? *_style.Style : Theme::Current().DefaultTextStyle();
}

const Paragraph& Label::Shaped() const {
    if (!_paragraph)
        _paragraph.emplace(Fonts::OfTheme(), _text);
    return *_paragraph;
}

// The shaped paragraph is kept, since a new size does not affect it; SetText drops it separately.
void Label::Invalidate() {
    _placed.reset();
    Rect().InvalidateLayout();
}
