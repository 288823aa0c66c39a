/*
 * Copies pictures into large square textures and returns where each one landed. A picture first
 * gets a border one pixel wide, then a place on a shelf, and is then written to the newest page.
 * Only that page takes new pictures.
 */
#include "engine/canvas/draw/TexturePages.h"

#include "engine/render/Bitmap.h"

#include <algorithm>

namespace {

constexpr int PageSide = 2048;
// Shelves come in steps of this height, so that pictures of about one size share them.
constexpr int ShelfStep = 16;

// Repeats the outermost pixels, so that filtering never reaches a neighbour on the page.
Bitmap WithGutter(const Bitmap& picture) {
    Bitmap padded(picture.Size() + 2);
    for (int y = 0; y < padded.Size().y; ++y) {
        for (int x = 0; x < padded.Size().x; ++x) {
            const glm::ivec2 source = glm::clamp(glm::ivec2(x, y) - 1, glm::ivec2(0), picture.Size() - 1);
            padded.At(x, y) = picture.At(source.x, source.y);
        }
    }
    return padded;
}

} // namespace

TextureRegion TexturePages::Add(const Bitmap& picture) {
    const Bitmap padded = WithGutter(picture);
    const glm::ivec2 corner = Reserve(padded.Size());
    // Reserve may have opened a page, so the last page is looked up only after it.
    _pages.back().Write(corner, padded.Size(), padded.Pixels().data());
    constexpr float side = PageSide;
    // The region leaves out the gutter, hence the step of one pixel. Adding to a deque's end does
    // not move its elements, so the page pointers handed out stay valid.
    return {&_pages.back(), Box::FromCorner(glm::vec2(corner + 1) / side, glm::vec2(picture.Size()) / side)};
}

glm::ivec2 TexturePages::Reserve(glm::ivec2 size) {
    // Rounds up to a whole step: a height of 50 gives (50 + 15) / 16 * 16 = 64.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& each) {
        return each.Height == height && each.Free.x + size.x <= PageSide;
    });
    if (shelf == _shelves.end()) {
        // With no shelves the floor is the page's top, which makes the first picture open a page.
        int floor = _shelves.empty() ? PageSide : _shelves.back().Free.y + _shelves.back().Height;
        if (floor + height > PageSide) {
            _pages.emplace_back(glm::ivec2(PageSide));
            _shelves.clear();
            floor = 0;
        }
        shelf = _shelves.insert(_shelves.end(), {{0, floor}, height});
    }
    const glm::ivec2 corner = shelf->Free;
    shelf->Free.x += size.x;
    return corner;
}
