#pragma once
// The particles' camera-facing quads, drawn instanced: one shared quad (attribute 0,
// the corner -1..1) and per-particle attributes 1..3 (see SpriteInstance) from an
// instance buffer of its own, refilled every frame.

#include <cstddef>
#include <vector>

#include "engine/backends/gl_api.h"

namespace engine::desktop {

struct SpriteInstance {
    float centre[4];  // xyz, diameter in metres
    float color[4];   // linear colour, alpha
    float sprite[4];  // rotation (radians), look (0 smoke, 1 glow, 2 flame), seed 0..1, unused
};

class ParticleSprites {
  public:
    ParticleSprites();
    ParticleSprites(const ParticleSprites&) = delete;
    ParticleSprites& operator=(const ParticleSprites&) = delete;
    ~ParticleSprites();

    void upload(const std::vector<SpriteInstance>& sprites);
    // Draws `count` of the uploaded sprites from `first` on.
    void draw(std::size_t first, int count) const;

  private:
    GLuint vao_ = 0, quad_ = 0, instances_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace engine::desktop
