#pragma once

#include "engine/render/gl/GlName.h"

#include <cstddef>
#include <initializer_list>
#include <span>

// Vertices, instances or indices in the driver's memory.
class GlBuffer {
public:
    enum class Kind { Vertices, Indices };
    enum class Usage { Static, EveryFrame };

    explicit GlBuffer(Kind kind = Kind::Vertices, Usage usage = Usage::EveryFrame);

    // Binding indices, which uploading does too, attaches them to the vertex array that is bound.
    void Bind() const;
    // Replaces the contents with those of a vector or an array.
    void Upload(const auto& elements) { UploadBytes(std::as_bytes(std::span(elements))); }

private:
    void UploadBytes(std::span<const std::byte> bytes);

    Kind _kind;
    Usage _usage;
    GlName _buffer;
};

// One input of a vertex shader, and where it lies in a record of a buffer.
struct VertexAttribute {
    // Bytes reach the shader as numbers from 0 to 1.
    enum class Type { Floats, Bytes };

    int Location;
    int Count;
    size_t Offset;
    Type Of = Type::Floats;
};

// Ties buffers to the inputs of a vertex shader.
class VertexArray {
public:
    enum class Step { PerVertex, PerInstance };

    VertexArray();

    void Bind() const;
    // Reads `attributes` from records of `stride` bytes, starting with record number `first`.
    // The array is left bound.
    void Attach(const GlBuffer& buffer, size_t stride, std::initializer_list<VertexAttribute> attributes,
                Step step = Step::PerVertex, size_t first = 0);

private:
    GlName _array;
};
