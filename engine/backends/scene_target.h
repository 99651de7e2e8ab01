#pragma once
// Where the 3D scene is drawn before the interface: a multisampled colour and depth
// target the size of the window, resolved into the window's own framebuffer when
// the scene is done (multisample anti-aliasing that works the same on OpenGL 3.3 and
// OpenGL ES 3.0, whatever the window's pixel format). The resolve goes through a
// single-sampled copy of the same format, as OpenGL ES requires. With one sample
// the scene is drawn straight into the window and nothing is made.

#include "engine/backends/gl_api.h"

namespace engine::desktop {

class SceneTarget {
  public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // Makes (or remakes) the target for this size and sample request; returns the
    // samples per pixel in use (1 when multisampling is off or not possible).
    int prepare(int width, int height, int requestedSamples);
    // Binds the target for drawing the scene (the window's framebuffer with one
    // sample).
    void bind() const;
    // Copies the finished scene into the window's framebuffer and leaves that bound.
    void resolve() const;
    int samples() const { return samples_; }

  private:
    void release();

    int width_ = 0, height_ = 0, requested_ = 0, samples_ = 1;
    GLuint multisampled_ = 0, resolved_ = 0;
    GLuint colour_ = 0, depth_ = 0, resolvedColour_ = 0;
};

}  // namespace engine::desktop
