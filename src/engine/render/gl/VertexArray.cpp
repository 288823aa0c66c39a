/*
 * Uploads data into GL buffers and records in a vertex array how shader inputs are read from them.
 * Attach stores the buffer's name, not its contents, so a buffer can be uploaded again without
 * being attached anew.
 */
#include "engine/render/gl/VertexArray.h"

#include <GLES3/gl3.h>

namespace {

GLenum Target(GlBuffer::Kind kind) {
    return kind == GlBuffer::Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
}

} // namespace

GlBuffer::GlBuffer(Kind kind, Usage usage) : _kind(kind), _usage(usage) {
    GLuint name = 0;
    glGenBuffers(1, &name);
    _buffer = GlName(name, [](GLuint old) { glDeleteBuffers(1, &old); });
}

void GlBuffer::Bind() const {
    glBindBuffer(Target(_kind), _buffer);
}

void GlBuffer::UploadBytes(std::span<const std::byte> bytes) {
    Bind();
    // Allocates the whole store afresh, so the size may differ from one upload to the next.
    glBufferData(Target(_kind), static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 _usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

VertexArray::VertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    _array = GlName(name, [](GLuint old) { glDeleteVertexArrays(1, &old); });
}

void VertexArray::Bind() const {
    glBindVertexArray(_array);
}

void VertexArray::Attach(const GlBuffer& buffer, size_t stride,
                         std::initializer_list<VertexAttribute> attributes, Step step, size_t first) {
    Bind();
    // glVertexAttribPointer records the vertex buffer bound at that moment, so this must precede
    // the loop.
    buffer.Bind();
    for (const VertexAttribute& attribute : attributes) {
        const bool bytes = attribute.Of == VertexAttribute::Type::Bytes;
        glEnableVertexAttribArray(attribute.Location);
        // With a stride of 24, `first` at 10 and an offset of 12, reading starts at byte 252. The
        // flag `bytes` also asks for scaling, so 255 arrives as 1.
        glVertexAttribPointer(attribute.Location, attribute.Count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(first * stride + attribute.Offset));
        glVertexAttribDivisor(attribute.Location, step == Step::PerInstance ? 1 : 0);
    }
}
