#pragma once
// A short-lived burst of glowing particles thrown out from its object's position,
// falling under gravity, shrinking and fading from a start to an end colour (the
// blast effect). It runs in game time, so it stands still at time scale 0. The
// simulation lives here, not in the renderer, so headless runs keep the same state.
//
//   auto& burst = effect.addComponent<engine::ParticleBurst>();   // plays on awake
//   burst.destroyWhenDone = true;   // the effect object removes itself afterwards

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Particle {
    Vec3 position{0};
    float size = 0;
    Color color;
};

class ParticleBurst : public Cloneable<ParticleBurst> {
  public:
    int count = 48;
    float lifetime = 1.2f;     // seconds each particle lives
    float startSpeed = 8.0f;   // metres per second, spread by +-speedSpread of itself
    float speedSpread = 0.5f;  // 0..1
    float startSize = 0.35f;
    float endSize = 0.05f;
    Color startColor{1.0f, 0.78f, 0.3f, 1};
    Color endColor{0.3f, 0.25f, 0.22f, 1};
    float gravity = 9.81f;
    bool playOnAwake = true;
    bool destroyWhenDone = false;  // destroy the object when the burst has finished
    std::uint32_t seed = 1;

    // Starts (or restarts) the burst from the object's current position.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    float elapsed() const { return elapsed_; }
    // The live particles, in world space.
    std::vector<Particle> particles() const;

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    Vec3 origin_{0};
    std::vector<Vec3> velocities_;
    float elapsed_ = 0;
    bool playing_ = false;
    std::uint32_t plays_ = 0;
};

}  // namespace engine
