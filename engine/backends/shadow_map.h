#pragma once
// The directional light's depth texture and its framebuffer. Sampled with depth
// comparison (sampler2DShadow): linear filtering gives soft edges with the shader's
// 3 x 3 taps, nearest filtering hard ones.

#include "engine/backends/gl_api.h"

namespace engine::desktop {

class ShadowMap {
  public:
    explicit ShadowMap(int size);
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    int size() const { return size_; }
    bool complete() const { return complete_; }
    // Binds the framebuffer and viewport for drawing depth.
    void bindForDrawing() const;
    void setSoft(bool soft);
    void bindTexture(GLenum unit) const;

  private:
    int size_;
    GLuint texture_ = 0, framebuffer_ = 0;
    bool complete_ = false;
    bool soft_ = true;
};

}  // namespace engine::desktop
