/*
 * Paints sprites that start from finished pixels, a model's icon or a stored picture, by averaging
 * them down. Straight alpha goes in and multiplied colours come out. The bitmap returned need not
 * have the size asked for.
 */
#include "engine/canvas/sprites/SpriteKinds.h"

#include "base/Log.h"
#include "engine/render/RenderSystem.h"

namespace {

// Each pixel is the mean of those that it covers, multiplied by their alpha.
Bitmap Shrink(const Bitmap& source, glm::ivec2 size) {
    Bitmap result(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec2 first = glm::ivec2(x, y) * source.Size() / size;
            // Whole-number bounds neither skip nor share a pixel: 5 shrunk to 2 gives runs of 2
            // and 3. The size must not exceed the source's, or a count of 0 would be divided by.
            const glm::ivec2 count = glm::ivec2(x + 1, y + 1) * source.Size() / size - first;
            glm::vec4 sum{0};
            for (int i = 0; i < count.x * count.y; ++i) {
                const glm::vec4 pixel = source.At(first.x + i % count.x, first.y + i / count.x);
                sum += glm::vec4(glm::vec3(pixel) * pixel.a / 255.f, pixel.a);
            }
            result.At(x, y) = sum / static_cast<float>(count.x * count.y) + 0.5f;
        }
    }
    return result;
}

} // namespace

SpriteRef Sprite::FromBitmap(std::string name, const Bitmap& picture) {
    return std::make_shared<BitmapSprite>(std::move(name), picture);
}

Bitmap ModelSprite::Paint(glm::ivec2 pixels) const {
    const int side = std::max(pixels.x, pixels.y);
    try {
        // Drawn larger and shrunk, which smooths it and multiplies it by its alpha.
        return Shrink(RenderSystem::Instance().DrawIcon(_modelPath, 2 * side), glm::ivec2(side));
    } catch (...) {
        Log::CurrentException("The icon " + Name());
        return Bitmap({1, 1});
    }
}

Bitmap BitmapSprite::Paint(glm::ivec2 pixels) const {
    if (_picture.Pixels().empty())
        return Bitmap({1, 1});
    // The limit keeps Shrink from being asked to enlarge.
    return Shrink(_picture, glm::min(pixels, _picture.Size()));
}
