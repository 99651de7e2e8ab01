/*
 * Owns the offscreen framebuffers the scene is drawn into and falls back to the window's
 * framebuffer when multisampling is unavailable. A frame calls prepare, then bind, draws, and then
 * calls resolve. The choice between the two routes rests on samples_, which exceeds 1 only while a
 * complete set of GL objects exists. These calls, and the destructor, need the GL context to be
 * current.
 */
#include "engine/backends/scene_target.h"

#include "engine/render/lighting_model.h"

namespace engine::desktop {

SceneTarget::~SceneTarget() {
    release();
}

// Zeroes the ids, so a second call deletes nothing. The size and request are left alone: prepare
// relies on that to remember a failed attempt.
void SceneTarget::release() {
    if (multisampled_ != 0) glDeleteFramebuffers(1, &multisampled_);
    if (resolved_ != 0) glDeleteFramebuffers(1, &resolved_);
    GLuint buffers[] = {colour_, depth_, resolvedColour_};
    for (GLuint b : buffers) {
        if (b != 0) glDeleteRenderbuffers(1, &b);
    }
    multisampled_ = resolved_ = colour_ = depth_ = resolvedColour_ = 0;
    samples_ = 1;
}

int SceneTarget::prepare(int width, int height, int requestedSamples) {
    // Unchanged arguments return at once, even after a failure, so an unsupported setup is not
    // rebuilt every frame.
    if (width == width_ && height == height_ && requestedSamples == requested_) return samples_;
    release();
    width_ = width;
    height_ = height;
    requested_ = requestedSamples;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    int samples = multisampleCount(requestedSamples, maxSamples);
    if (samples <= 1 || width <= 0 || height <= 0) return samples_;

    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &multisampled_);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // The status check looks at whichever framebuffer is bound, so it has to come before the
    // second one is bound.
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    glGenRenderbuffers(1, &resolvedColour_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolvedColour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &resolved_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              resolvedColour_);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        release();
        return samples_;
    }
    // Set last, once both framebuffers are complete, so bind and resolve never use a half-built
    // target.
    samples_ = samples;
    return samples_;
}

void SceneTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 1 ? multisampled_ : 0);
}

void SceneTarget::resolve() const {
    if (samples_ > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
        // Source and destination rectangles are equal because a multisample resolve cannot scale.
        // Only colour is copied; depth stays behind.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::desktop
