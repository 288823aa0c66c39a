#pragma once

#include "engine/render/gl/GlName.h"

#include <glm/ext/vector_int2.hpp>

class Bitmap;

// A picture that shaders can read, filtered linearly and clamped at its edges. Row 0 is at v = 0.
class Texture {
public:
    // A Depth texture is read through a shadow sampler.
    enum class Format { Rgba, Red, Depth };

    // The contents are undefined until they are written or drawn.
    explicit Texture(glm::ivec2 size, Format format = Format::Rgba);
    explicit Texture(const Bitmap& bitmap);

    glm::ivec2 Size() const { return _size; }
    unsigned Name() const { return _texture; }

    void Bind(int unit = 0) const;
    // Replaces a rectangle with tightly packed rows of the texture's format.
    void Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels);

private:
    glm::ivec2 _size;
    Format _format;
    GlName _texture;
};
