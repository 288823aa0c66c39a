/*
 * Creates textures of fixed size with a single level and fills them from memory. Creating and
 * writing both go through Bind with its default, so they replace whatever texture unit 0 held and
 * leave that unit active.
 */
#include "engine/render/gl/Texture.h"

#include "engine/render/Bitmap.h"

#include <GLES3/gl3.h>

namespace {

GLenum Storage(Texture::Format format) {
    if (format == Texture::Format::Depth)
        return GL_DEPTH_COMPONENT16;
    return format == Texture::Format::Red ? GL_R8 : GL_RGBA8;
}

} // namespace

Texture::Texture(glm::ivec2 size, Format format) : _size(size), _format(format) {
    GLuint name = 0;
    glGenTextures(1, &name);
    _texture = GlName(name, [](GLuint old) { glDeleteTextures(1, &old); });

    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, Storage(format), size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the outcome of comparing a reference depth with the stored one, as
    // shadow samplers need.
    if (format == Format::Depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.Size()) {
    Write({0, 0}, _size, bitmap.Pixels().data());
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
    Bind();
    // GL otherwise expects rows to start at multiples of 4 bytes: a Red row 5 pixels wide would be
    // read as 8 bytes, skewing the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y,
                    _format == Format::Red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}
