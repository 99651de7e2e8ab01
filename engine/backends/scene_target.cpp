/*
 * Provides the framebuffer the 3D scene is drawn into when it needs multisampling or a size other
 * than the window's. prepare() builds or reuses the buffers, bind() selects them for drawing, and
 * resolve() copies the result to the window; they are meant to be called in that order. When
 * neither feature is needed or the buffers cannot be made, the ids stay 0, bind() selects the
 * window's framebuffer and resolve() copies nothing.
 */
#include "engine/backends/scene_target.h"

#include <algorithm>

#include "engine/render/lighting_model.h"

namespace engine::desktop {

namespace {
GLuint renderbuffer(int samples, GLenum format, int width, int height) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    if (samples > 1) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    }
    return id;
}

// A framebuffer of a colour and an optional depth renderbuffer; false when incomplete.
bool framebuffer(GLuint& id, GLuint colour, GLuint depth) {
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    if (depth != 0)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}
}  // namespace

SceneTarget::~SceneTarget() {
    release();
}

// Leaves ids at 0 and the sample count at 1, but keeps the remembered sizes, which prepare()
// relies on after a failure.
void SceneTarget::release() {
    if (multisampled_ != 0) glDeleteFramebuffers(1, &multisampled_);
    if (resolved_ != 0) glDeleteFramebuffers(1, &resolved_);
    GLuint buffers[] = {colour_, depth_, resolvedColour_, resolvedDepth_};
    for (GLuint b : buffers) {
        if (b != 0) glDeleteRenderbuffers(1, &b);
    }
    multisampled_ = resolved_ = colour_ = depth_ = resolvedColour_ = resolvedDepth_ = 0;
    samples_ = 1;
}

int SceneTarget::prepare(int width, int height, int requestedSamples, int windowWidth,
                         int windowHeight) {
    // The request is compared, not the outcome, so a setup that failed is not tried again until a
    // size or the sample count changes.
    if (width == width_ && height == height_ && requestedSamples == requested_ &&
        windowWidth == windowWidth_ && windowHeight == windowHeight_)
        return samples_;
    release();
    width_ = width;
    height_ = height;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    requested_ = requestedSamples;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    int samples = multisampleCount(requestedSamples, maxSamples);
    const bool scaled = width != windowWidth || height != windowHeight;
    // With samples_ at 1 and no framebuffer, drawing goes straight to the window.
    if ((samples <= 1 && !scaled) || width <= 0 || height <= 0) return samples_;

    bool complete = true;
    if (samples > 1) {
        colour_ = renderbuffer(samples, GL_RGBA8, width, height);
        depth_ = renderbuffer(samples, GL_DEPTH_COMPONENT24, width, height);
        complete = framebuffer(multisampled_, colour_, depth_);
    }
    // Needed with multisampling even at window size, because resolve() always goes through it. A
    // 640x360 scene in a 1280x720 window with one sample uses only this framebuffer, plus a depth
    // buffer.
    resolvedColour_ = renderbuffer(1, GL_RGBA8, width, height);
    // Drawn into directly when nothing is multisampled: it needs its own depth.
    if (samples <= 1) resolvedDepth_ = renderbuffer(1, GL_DEPTH_COMPONENT24, width, height);
    // The call stands before the && so that it runs even if the multisampled framebuffer was
    // incomplete.
    complete = framebuffer(resolved_, resolvedColour_, resolvedDepth_) && complete;
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        release();
        return samples_;
    }
    samples_ = std::max(samples, 1);
    return samples_;
}

void SceneTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ != 0 ? multisampled_
                                      : resolved_ != 0   ? resolved_
                                                         : 0);
}

void SceneTarget::resolve() const {
    if (multisampled_ != 0) {
        // Samples are merged at equal size first, because OpenGL does not allow a multisampled
        // blit to change the size.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    if (resolved_ != 0) {
        const bool scaled = width_ != windowWidth_ || height_ != windowHeight_;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Linear filtering smooths a scaled copy; at equal size nearest copies the pixels exactly.
        // Only colour is copied, so the window's depth buffer does not receive the scene's depth.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_,
                          GL_COLOR_BUFFER_BIT, scaled ? GL_LINEAR : GL_NEAREST);
    }
    // Whatever is drawn next, such as the interface, lands in the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::desktop
