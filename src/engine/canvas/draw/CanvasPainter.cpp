/*
 * Turns graphics into textured triangles and draws them in batches. Paint sets up the transform,
 * colour and appearance of one graphic and lets it draw itself; its patches and glyphs all end in
 * Emit, which moves them to the screen, clips and tints them and appends their vertices. Draw then
 * issues the batches of one camera. A frame has to run Clear, then its Paint calls, then its Draw
 * calls, because the vertices are uploaded once, and what is painted after that would not reach
 * the buffer.
 */
#include "engine/canvas/draw/CanvasPainter.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/text/GlyphField.h"
#include "engine/render/Screen.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {

// Positions arrive in pixels: on a screen 1000 wide, x 750 becomes 0.5 in clip space.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 source;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec3 effect;
uniform vec2 screenSize;
out vec2 vSource;
flat out vec4 vTint;
flat out vec3 vEffect;

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    vSource = source;
    vTint = tint;
    vEffect = effect;
})";

// Serves pictures and glyphs alike, so that both fit in one batch. With a sharpness above zero the
// texel's alpha is a field value, and cover is one half where it equals the edge value; otherwise
// the texel is the colour itself.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D page;
in vec2 vSource;
flat in vec4 vTint;
flat in vec3 vEffect;
out vec4 result;

void main() {
    vec4 texel = texture(page, vSource);
    float cover = clamp((texel.a - vEffect.x) * vEffect.y + 0.5, 0.0, 1.0);
    vec4 color = (vEffect.y > 0.0 ? vec4(cover) : texel) * vTint;
    result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vEffect.z), color.a);
})";

// Sprites are painted in steps of detail, two to each doubling, so that an animated scale needs only a few.
constexpr float StepsPerDoubling = 2;
constexpr int CoarsestStep = -6;
// At two steps to a doubling, the limits are an eighth of the sprite's own size and eight times
// it.
constexpr int FinestStep = 6;

} // namespace

// One white pixel in the shared pages lets plain colours take the same path as pictures, often
// without a change of texture.
CanvasPainter::CanvasPainter()
    : _program(VertexShader, FragmentShader), _white(_pages.Add(Bitmap({1, 1}, Bitmap::Pixel(255)))) {
    _array.Attach(_buffer, sizeof(Vertex),
                  {{0, 2, offsetof(Vertex, Position)},
                   {1, 2, offsetof(Vertex, Source)},
                   {2, 4, offsetof(Vertex, Tint), VertexAttribute::Type::Bytes},
                   {3, 3, offsetof(Vertex, Effect)}});
}

void CanvasPainter::Clear() {
    _vertices.clear();
    _batches.clear();
    _isUploaded = false;
}

void CanvasPainter::Paint(Graphic& graphic, const Appearance& appearance, const Camera* camera) {
    _camera = camera;
    _color = graphic.GetColor();
    if (_color.a * appearance.Alpha <= 0)
        return;
    const glm::mat4 toWorld = graphic.Object().WorldMatrix();
    _toScreen = {glm::vec2(toWorld[0]), glm::vec2(toWorld[1]), glm::vec2(toWorld[3]) + appearance.Shift};
    // The longer axis sets the detail, so that an uneven scale does not blur.
    _pixelsPerUnit = std::max(glm::length(_toScreen[0]), glm::length(_toScreen[1]));
    _appearance = appearance;
    _appearance.Grey = std::max(appearance.Grey, graphic.Grey());
    // Zero would reach the logarithm in UseSprite and the division in AddGlyph.
    if (_pixelsPerUnit > 0)
        graphic.Draw(*this);
}

void CanvasPainter::Draw(const Camera* camera) {
    if (std::ranges::count(_batches, camera, &Batch::After) == 0)
        return;
    _program.Use();
    _program.Set("screenSize", glm::vec2(Screen::Size()));
    _array.Bind();
    if (!std::exchange(_isUploaded, true))
        _buffer.Upload(_vertices);

    glEnable(GL_BLEND);
    // Emit has already multiplied the colours by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Batch& batch : _batches) {
        if (batch.After != camera)
            continue;
        batch.Page->Bind();
        glDrawArrays(GL_TRIANGLES, batch.First, batch.Count);
    }
    glDisable(GL_BLEND);
}

void CanvasPainter::UseSprite(const SpriteRef& sprite, float scale) {
    // Rounds up, so that within the limits a picture is not painted too small: 1.5 pixels to a
    // unit give 1.17, hence step 2, twice the sprite's size.
    const float wanted = std::ceil(std::log2(scale * _pixelsPerUnit) * StepsPerDoubling);
    const int step = static_cast<int>(std::clamp<float>(wanted, CoarsestStep, FinestStep));
    TextureRegion& region = _sprites[{sprite, step}];
    // The lookup has just made an entry without a page if this sprite is new at this step.
    if (!region.Page) {
        const glm::ivec2 pixels = glm::ceil(sprite->Size() * std::exp2(step / StepsPerDoubling));
        region = _pages.Add(sprite->Paint(glm::clamp(pixels, 1, TexturePages::LargestPicture)));
    }
    _picture = region;
}

void CanvasPainter::Add(const Patch& patch) {
    Emit(patch, _picture, _color, {0, 0});
}

void CanvasPainter::AddGlyph(const Glyph& glyph, glm::vec2 pen, float size, float grow, const Color& color) {
    const PackedGlyph& packed = Pack(glyph);
    if (!packed.Region.Page)
        return;
    constexpr float emsAcrossField = 2 * GlyphField::Reach;
    // The pixels that the field's values from 0 to 1 span, which makes the shader's ramp one pixel
    // wide. At the smallest edge allowed below, a value of 0 has a cover of exactly 0.
    const float sharpness = emsAcrossField * size * _pixelsPerUnit;
    // The soft rim has to end before the field does, or the glyph's whole box would show.
    const float edge = std::max(0.5f - grow / emsAcrossField, 0.5f / sharpness);
    const Box area{pen + packed.Area.Min * size, pen + packed.Area.Max * size};
    Emit({area, Box::Unit()}, packed.Region, color, {edge, sharpness});
}

const CanvasPainter::PackedGlyph& CanvasPainter::Pack(const Glyph& glyph) {
    // The entry is stored before the field is made, so a blank is remembered too. Glyphs are known
    // by address, which must not pass to another glyph while the painter lives.
    const auto [entry, isNew] = _glyphs.try_emplace(&glyph);
    if (!isNew)
        return entry->second;
    const GlyphField field = MakeGlyphField(Fonts::OfTheme(), glyph);
    if (field.Values.empty())
        return entry->second;

    Bitmap picture(field.Size);
    // The rows are turned over: of 40, the field's row 0 becomes the picture's row 39.
    for (int y = 0; y < field.Size.y; ++y) {
        for (int x = 0; x < field.Size.x; ++x)
            picture.At(x, field.Size.y - 1 - y).a = field.Values[y * field.Size.x + x];
    }
    const glm::vec2 size = glm::vec2(field.Size) / static_cast<float>(GlyphField::PixelsPerEm);
    // With y up, the box reaches down from the field's top left corner.
    return entry->second = {_pages.Add(picture), Box::FromCorner(field.TopLeft - glm::vec2(0, size.y), size)};
}

void CanvasPainter::Emit(Patch patch, const TextureRegion& region, const Color& color, glm::vec2 edge) {
    patch.Transform(_toScreen);
    if (_appearance.Clip)
        patch.Clip(*_appearance.Clip);
    const auto corners = patch.Corners();
    // Clipping may have left nothing to fill.
    if (corners.size() < 3)
        return;
    // Only the last batch can grow, which keeps the painting order: pages A, B, A make three
    // batches.
    if (_batches.empty() || _batches.back().Page != region.Page || _batches.back().After != _camera)
        _batches.push_back({region.Page, _camera, static_cast<int>(_vertices.size())});
    // A fan over n corners has n - 2 triangles: a rectangle clipped to five corners takes 9
    // vertices.
    _batches.back().Count += 3 * (static_cast<int>(corners.size()) - 2);

    const glm::vec4 lit(glm::vec3(color.r, color.g, color.b) * _appearance.Brightness, 1);
    // Brightness spares the alpha, while alpha multiplies all four channels. Adding a half rounds:
    // white at alpha 0.5 becomes 128 throughout.
    const glm::u8vec4 tint = glm::clamp(lit * color.a * _appearance.Alpha, 0.f, 1.f) * 255.f + 0.5f;
    for (size_t i = 2; i < corners.size(); ++i) {
        for (const Patch::Corner& corner : {corners[0], corners[i - 1], corners[i]})
            _vertices.push_back(
                {corner.Position, region.Area.PointAt(corner.Source), tint, {edge, _appearance.Grey}});
    }
}
