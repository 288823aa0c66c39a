/*
 * Reads, combines and writes pictures whose rows run from the bottom up. Image files run from the
 * top down, so Decode and WritePng each turn the rows over, and the code between them need not
 * care.
 */
#include "engine/render/Bitmap.h"

#include <glm/common.hpp>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

// Index(0, size.y) is one past the last pixel, hence the pixel count. It reads _size, which must
// therefore stay declared before _pixels.
Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : _size(size), _pixels(Index(0, size.y), fill) {}

Bitmap Bitmap::Decode(std::span<const uint8_t> file) {
    glm::ivec2 size{0};
    // Asking for 4 channels makes each decoded pixel as wide as Pixel, whatever the file holds;
    // the row copies rely on it.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &size.x, &size.y, nullptr, 4),
        stbi_image_free);
    if (!rows)
        throw std::runtime_error(stbi_failure_reason());

    // The file starts with its top row.
    Bitmap picture(size);
    const size_t rowBytes = size.x * sizeof(Pixel);
    for (int row = 0; row < size.y; ++row)
        std::memcpy(&picture.At(0, size.y - 1 - row).r, rows.get() + row * rowBytes, rowBytes);
    return picture;
}

void Bitmap::Paste(const Bitmap& source, glm::ivec2 corner) {
    // With a corner at x = -2, copying starts at 0 here and at 2 in the source. Without overlap
    // the loops do not run.
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + source._size, _size);
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            At(x, y) = source.At(x - corner.x, y - corner.y);
}

void Bitmap::DivideByAlpha() {
    for (Pixel& pixel : _pixels) {
        // Zero cannot be divided by, and 255 would change nothing. Otherwise 64 at alpha 128
        // becomes 127.
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<uint8_t>(std::min(255, pixel[channel] * 255 / pixel.a));
    }
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    if (_pixels.empty())
        throw std::runtime_error("There is no picture to write to " + file.string());

    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* context, void* data, int size) {
        static_cast<std::ofstream*>(context)->write(static_cast<const char*>(data), size);
    };
    // A PNG starts with its top row, so the rows are handed over backwards.
    const int stride = -_size.x * static_cast<int>(sizeof(Pixel));
    // Writing starts at the top row and the negative stride steps down. The callback reports no
    // errors, so the flush below has to reveal them.
    const bool encoded =
        stbi_write_png_to_func(write, &stream, _size.x, _size.y, 4, &At(0, _size.y - 1), stride);
    if (!encoded || !stream.flush())
        throw std::runtime_error("Cannot write " + file.string());
}
