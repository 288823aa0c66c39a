#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/Texture.h"

#include <glm/ext/vector_float4.hpp>

// An off-screen picture to draw into, with a depth and a stencil buffer.
class RenderTarget {
public:
    // With more than one sample a pixel, edges are smoothed as far as the driver can.
    explicit RenderTarget(glm::ivec2 size, int samples = 1);

    glm::ivec2 Size() const { return _picture.Size(); }

    // Makes this the target of drawing, with a viewport that covers it.
    void Bind() const;
    // Binds the target, fills it with `color` and empties its depth and stencil buffers.
    void Clear(const glm::vec4& color) const;

    // Ends multisampled drawing: the samples are merged into the picture, which is then left bound, so
    // that flat things can be drawn over it at a sample a pixel. With one sample it only binds.
    void Resolve() const;
    // Binds the picture itself, whatever the samples, and empties its depth buffer.
    void ClearPictureDepth() const;

    // These three show what was drawn up to the last Resolve, and directly into the picture since.
    const Texture& Picture() const { return _picture; }
    Bitmap Read() const;
    void CopyToWindow() const;
    // Stretches the picture over all of that of `other`, which is left bound.
    void CopyTo(const RenderTarget& other) const;

private:
    Texture _picture;
    GlName _depth;
    GlName _framebuffer;
    GlName _sampleColors;
    GlName _sampleDepth;
    GlName _sampleFramebuffer;
};

// A square depth texture to draw into, for shadows.
class DepthTarget {
public:
    explicit DepthTarget(int side);

    // Makes this the target of drawing and empties it.
    void Clear() const;
    const Texture& Depths() const { return _depths; }

private:
    Texture _depths;
    GlName _framebuffer;
};
