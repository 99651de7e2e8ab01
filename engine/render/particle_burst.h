#pragma once
// A short-lived burst of particles thrown out from its object's position: flying
// out, slowed by drag, falling (or rising, with a negative gravity), growing or
// shrinking and fading from a start to an end colour. The renderer draws each
// particle as a soft round sprite facing the camera: glowing (added light, for
// sparks), alpha-blended (smoke and dust) or flame (a glowing ball that also covers). A burst can
// also light the scene with a short flash at its origin. It runs in game time, so it stands still
// at time scale 0. The simulation lives here, not in the renderer, so headless runs keep the same
// state.
//
//   auto& burst = effect.addComponent<engine::ParticleBurst>();   // plays on awake
//   burst.destroyWhenDone = true;   // the effect object removes itself afterwards
//
// A play takes its origin and throws its particles when they are first needed (the
// next update, or the first call of particles()), so the settings and the position
// the spawning code gives right after adding the component are the ones it uses.
//
// kits/effects/explosion_look.h puts a ready-made fire, smoke, dust and flash together.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class ParticleBlend {
    Additive,  // adds light: sparks, flashes
    Alpha,     // covers what is behind it by its alpha: smoke, dust
    // Glows like Additive but also covers what is behind it by its alpha, shaded as a
    // ball of flame (a white-hot core through orange to a sooty red rim), so a fireball
    // reads as fire against a bright sky too: the colour tints it, alpha is its opacity.
    Fire,
};

struct Particle {
    Vec3 position{0};
    float size = 0;      // diameter in metres
    Color color;         // alpha: how opaque (Alpha) or how bright (Additive)
    float rotation = 0;  // radians, turns the sprite's soft shape so puffs differ
};

class ParticleBurst : public Cloneable<ParticleBurst> {
  public:
    // Particles per play, before the engine's particle share
    // (RenderSettings::particleShare, as of the throw) scales it.
    int count = 48;
    float lifetime = 1.2f;     // seconds each particle lives
    float startSpeed = 8.0f;   // metres per second, spread by +-speedSpread of itself
    float speedSpread = 0.5f;  // 0..1
    float startSize = 0.35f;
    float endSize = 0.05f;
    Color startColor{1.0f, 0.78f, 0.3f, 1};
    Color endColor{0.3f, 0.25f, 0.22f, 1};
    float gravity = 9.81f;  // metres per second squared downwards; negative: rises
    // Each second the particles lose this share of their speed (0: none): smoke
    // billows out and stops instead of flying off.
    float drag = 0.0f;
    // Particles start anywhere within this many metres of the origin.
    float spawnRadius = 0.0f;
    // 0..1: each particle lives between (1 - lifetimeSpread) x lifetime and lifetime,
    // and its size is scaled by 1 +- sizeSpread, so a cloud does not vanish at once.
    float lifetimeSpread = 0.0f;
    float sizeSpread = 0.0f;
    // The shape of the throw: each particle's random direction keeps `upward` of its
    // vertical part (turned upwards) and gets `lift` more upwards before it is made
    // unit length: 0.8 and 0.2 throw a dome, 0.2 and 0.05 a flat ring along the
    // ground (dust).
    float upward = 0.8f;
    float lift = 0.2f;
    ParticleBlend blend = ParticleBlend::Additive;

    // The flash: a point light at the origin, `flashIntensity` (0: none) at the
    // start, dying out over `flashDuration` seconds, lighting surfaces up to
    // `flashRange` metres away.
    float flashIntensity = 0.0f;
    Color flashColor{1.0f, 0.72f, 0.38f, 1};
    float flashRange = 12.0f;
    float flashDuration = 0.25f;

    bool playOnAwake = true;
    bool destroyWhenDone = false;  // destroy the object when the burst has finished
    std::uint32_t seed = 1;

    // Starts (or restarts) the burst from the object's position.
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    float elapsed() const { return elapsed_; }
    Vec3 origin() const;
    // The live particles, in world space.
    std::vector<Particle> particles() const;
    // The flash's intensity now: flashIntensity at the start, falling to 0 at
    // flashDuration (and 0 while not playing).
    float flashNow() const;

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    // Takes the origin and throws the particles of a play that has not yet done so.
    // Const so that particles() can; it only fills in the play's fixed start.
    void materialise() const;

    struct Seed {
        Vec3 offset{0};
        Vec3 velocity{0};
        float life = 1;  // share of `lifetime`
        float size = 1;  // share of the size
        float rotation = 0;
    };
    mutable Vec3 origin_{0};
    mutable std::vector<Seed> seeds_;
    mutable float longest_ = 0;  // the longest particle life of this play, seconds
    mutable bool thrown_ = false;
    float elapsed_ = 0;
    bool playing_ = false;
    std::uint32_t plays_ = 0;
    std::uint32_t playIndex_ = 0;
};

}  // namespace engine
