/*
 * Draws into textures through framebuffers and passes the results on by blits. A target with
 * several samples has two framebuffers: drawing goes into multisampled renderbuffers, and Resolve
 * merges them into the texture behind the other, the one that reading and copying use. So the
 * order is Clear, draw, Resolve, then Read or a copy. The methods leave their framebuffer
 * bindings, and often the viewport, changed for whatever draws next.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr GLuint WindowFramebuffer = 0;

// Leaves the new framebuffer bound, because the attaching calls in the constructors act on the
// bound one.
GlName BindNewFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    return {name, [](GLuint old) { glDeleteFramebuffers(1, &old); }};
}

// With `samples` at 0 the storage is single-sampled, as it must be beside a plain texture.
GlName AttachNewRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    return {name, [](GLuint old) { glDeleteRenderbuffers(1, &old); }};
}

void CheckFramebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver refuses an off-screen target");
}

void BindWhole(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

// The scissor test would clip a blit too, so it is turned off and stays off. Merging samples
// requires equal sizes, which take GL_NEAREST; 800x600 into 400x300 is filtered linearly.
void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

} // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples)
    : _picture(size), _framebuffer(BindNewFramebuffer()) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Name(), 0);
    _depth = AttachNewRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, 0);
    CheckFramebuffer();

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // Asking for 8 where the driver has 4 gives 4. At 1 or less `_sampleFramebuffer` stays 0,
    // which sends Bind to the picture and makes Resolve skip the merge.
    samples = std::min(samples, mostSamples);
    if (samples <= 1)
        return;
    _sampleFramebuffer = BindNewFramebuffer();
    // The format has to equal the picture's, or the merging blit is an error.
    _sampleColors = AttachNewRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    _sampleDepth = AttachNewRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    CheckFramebuffer();
}

void RenderTarget::Bind() const {
    BindWhole(_sampleFramebuffer ? _sampleFramebuffer : _framebuffer, Size());
}

void RenderTarget::Clear(const glm::vec4& color) const {
    Bind();
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the depth mask: left off by earlier drawing, it would keep the old depths.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::Resolve() const {
    if (_sampleFramebuffer)
        Blit(_sampleFramebuffer, Size(), _framebuffer, Size());
    BindWhole(_framebuffer, Size());
}

void RenderTarget::ClearPictureDepth() const {
    BindWhole(_framebuffer, Size());
    glClear(GL_DEPTH_BUFFER_BIT);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(Size());
    // Only the read binding changes, so drawing goes on into the same target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

void RenderTarget::CopyToWindow() const {
    Blit(_framebuffer, Size(), WindowFramebuffer, Size());
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    Blit(_framebuffer, Size(), other._framebuffer, other.Size());
    // The blit leaves reading and drawing on different framebuffers; this joins them again.
    BindWhole(other._framebuffer, other.Size());
}

DepthTarget::DepthTarget(int side)
    : _depths(glm::ivec2(side), Texture::Format::Depth), _framebuffer(BindNewFramebuffer()) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths.Name(), 0);
    CheckFramebuffer();
}

void DepthTarget::Clear() const {
    BindWhole(_framebuffer, _depths.Size());
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}
