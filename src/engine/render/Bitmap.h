#pragma once

#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_uint4_sized.hpp>

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

// A picture in memory, eight bits a channel. As on the screen, (0, 0) is the lower left corner.
class Bitmap {
public:
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0));

    // From the contents of a PNG or JPEG file. Throws std::runtime_error if they are neither.
    static Bitmap Decode(std::span<const uint8_t> file);

    glm::ivec2 Size() const { return _size; }
    Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    // Copies `source` so that its lower left corner lands on `corner`. What sticks out is cut off.
    void Paste(const Bitmap& source, glm::ivec2 corner);
    // Turns colours that were multiplied by their alpha, as drawing leaves them, into plain ones.
    void DivideByAlpha();

    // Replaces the file. Throws std::runtime_error if it cannot be written.
    void WritePng(const std::filesystem::path& file) const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * _size.x + x; }

    glm::ivec2 _size{0};
    std::vector<Pixel> _pixels;
};
