#pragma once

#include "engine/canvas/Appearance.h"
#include "engine/canvas/draw/Patch.h"
#include "engine/canvas/draw/TexturePages.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/maths/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/VertexArray.h"

#include <map>
#include <unordered_map>
#include <vector>

class Camera;
class Graphic;
struct Glyph;

// Collects the triangles of a frame's canvases and draws them with one call for each change of texture.
// Sprites are painted for the size at which they are shown, and share their textures with the glyphs.
class CanvasPainter {
public:
    CanvasPainter();

    void Clear();
    // `camera` is the one after which the graphic is to be drawn, or null for an overlay. Painting may draw
    // off-screen, so it has to be over before the frame's own drawing begins.
    void Paint(Graphic& graphic, const Appearance& appearance, const Camera* camera);
    // Draws that camera's share into the bound target, which is as large as the screen.
    void Draw(const Camera* camera);
    int BatchCount() const { return static_cast<int>(_batches.size()); }

    // For Graphic::Draw. Positions are in the graphic's own space, and pictures have its colour.

    // These choose the picture that Add takes from. `scale` is canvas units to a unit of the sprite.
    void UseSprite(const SpriteRef& sprite, float scale);
    void UseTexture(const Texture& premultiplied) { _picture = {&premultiplied}; }
    void UsePlainColor() { _picture = _white; }
    void Add(const Patch& patch);

    // `grow` is in ems, added all round the strokes.
    void AddGlyph(const Glyph& glyph, glm::vec2 pen, float size, float grow, const Color& color);

private:
    struct Vertex {
        glm::vec2 Position;
        glm::vec2 Source;
        glm::u8vec4 Tint;
        glm::vec3 Effect; // a glyph's edge value and sharpness (0 for a picture), and the grey-out
    };

    struct Batch {
        const Texture* Page;
        const Camera* After;
        int First;
        int Count = 0;
    };

    struct PackedGlyph {
        TextureRegion Region; // without a page for a blank
        Box Area;             // in ems from the pen
    };

    const PackedGlyph& Pack(const Glyph& glyph);
    void Emit(Patch patch, const TextureRegion& region, const Color& color, glm::vec2 edge);

    ShaderProgram _program;
    VertexArray _array;
    GlBuffer _buffer;
    TexturePages _pages;
    TextureRegion _white;
    std::map<std::pair<SpriteRef, int>, TextureRegion> _sprites; // by step of detail
    std::unordered_map<const Glyph*, PackedGlyph> _glyphs;

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    bool _isUploaded = false;

    // Of the graphic being painted.
    const Camera* _camera = nullptr;
    glm::mat3x2 _toScreen{1};
    float _pixelsPerUnit = 1;
    Appearance _appearance;
    Color _color;
    TextureRegion _picture;
};
