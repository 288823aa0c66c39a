#pragma once

#include "engine/canvas/Box.h"
#include "engine/render/gl/Texture.h"

#include <deque>

// Where a picture lies in a texture, in texture coordinates.
struct TextureRegion {
    const Texture* Page = nullptr;
    Box Area = Box::Unit();
};

// Packs sprites and glyphs together into a few large textures, so that a screen takes a draw call or two.
class TexturePages {
public:
    static constexpr int LargestPicture = 1024;

    TextureRegion Add(const Bitmap& picture);

private:
    struct Shelf {
        glm::ivec2 Free; // the lower left corner of its unused part
        int Height;
    };

    glm::ivec2 Reserve(glm::ivec2 size);

    std::deque<Texture> _pages;
    std::deque<Shelf> _shelves; // of the newest page
};
