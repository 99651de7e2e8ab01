#pragma once
// Where the 3D scene is drawn before the interface. With multisampling, a
// multisampled colour and depth target (multisample anti-aliasing that works the same
// on OpenGL 3.3 and OpenGL ES 3.0, whatever the window's pixel format), resolved
// through a single-sampled copy of the same format, as OpenGL ES requires. With a
// render scale below 1 the scene is drawn smaller than the window and the
// single-sampled copy (with a depth buffer of its own when nothing is multisampled) is
// stretched into the window with linear filtering. With one sample at full size the
// scene is drawn straight into the window and nothing is made.

#include "engine/backends/gl_api.h"

namespace engine::desktop {

class SceneTarget {
  public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // Makes (or remakes) the target for a scene of `width` x `height` shown in a
    // window of `windowWidth` x `windowHeight` with this sample request; returns the
    // samples per pixel in use (1 when multisampling is off or not possible).
    int prepare(int width, int height, int requestedSamples, int windowWidth, int windowHeight);
    // Binds the target for drawing the scene (the window's framebuffer when nothing
    // was made).
    void bind() const;
    // Copies the finished scene into the window's framebuffer and leaves that bound.
    void resolve() const;
    int samples() const { return samples_; }
    // The size the scene is drawn at (the window's when nothing was made).
    int width() const { return offscreen() ? width_ : windowWidth_; }
    int height() const { return offscreen() ? height_ : windowHeight_; }

  private:
    void release();
    bool offscreen() const { return resolved_ != 0; }

    int width_ = 0, height_ = 0, requested_ = 0, samples_ = 1;
    int windowWidth_ = 0, windowHeight_ = 0;
    GLuint multisampled_ = 0, resolved_ = 0;
    GLuint colour_ = 0, depth_ = 0, resolvedColour_ = 0, resolvedDepth_ = 0;
};

}  // namespace engine::desktop
