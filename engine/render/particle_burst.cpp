/*
 * Computes a burst as a function of elapsed time instead of moving particles step by step. play()
 * only arms it; materialise() later fixes the origin and one random start record per particle, on
 * the first update or query, and particles() derives position, size and colour from those records
 * and the clock. update() advances the clock and ends the play, and the render world holds the
 * component while it is enabled.
 */
#include "engine/render/particle_burst.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/render/render_world.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {
Color mix(Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleBurst::awake() {
    if (playOnAwake) play();
}

void ParticleBurst::onEnable() {
    engine().system<RenderWorld>().add(*this);
}

void ParticleBurst::onDisable() {
    engine().system<RenderWorld>().remove(*this);
}

void ParticleBurst::play() {
    elapsed_ = 0;
    playing_ = true;
    playIndex_ = plays_++;
    thrown_ = false;
}

void ParticleBurst::materialise() const {
    if (thrown_ || !playing_) return;
    thrown_ = true;
    origin_ = transform().position();
    // Deterministic: the same seed and play count give the same burst every run.
    std::mt19937 random(seed * 2654435761u + playIndex_);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> share(0.0f, 1.0f);
    std::uniform_real_distribution<float> spread(1.0f - speedSpread, 1.0f + speedSpread);
    // Rejection sampling: points of the cube outside the unit ball are redrawn so that directions
    // do not bunch towards the corners, and points near zero because their direction is
    // ill-defined.
    auto direction = [&] {
        Vec3 d;
        do {
            d = Vec3(unit(random), unit(random), unit(random));
        } while (glm::dot(d, d) > 1.0f || glm::dot(d, d) < 1e-4f);
        return glm::normalize(d);
    };
    seeds_.clear();
    longest_ = 0;
    const float kept =
        std::clamp(engine().system<RenderWorld>().settings().particleShare, 0.0f, 1.0f);
    // A count of 26 at a share of 0.5 throws 13; a positive count never drops below one.
    const int thrown =
        count > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(count) * kept)))
                  : 0;
    for (int i = 0; i < thrown; ++i) {
        Seed s;
        Vec3 d = direction();
        d.y = std::fabs(d.y) * upward + lift;  // upwards and outwards
        if (glm::dot(d, d) < 1e-6f) d = Vec3(0, 1, 0);
        s.velocity = glm::normalize(d) * startSpeed * spread(random);
        if (spawnRadius > 0) s.offset = direction() * (spawnRadius * share(random));
        // The lifetime is the ceiling: 3.2 s with a spread of 0.4 gives lives from 1.92 to 3.2 s.
        s.life = 1.0f - std::clamp(lifetimeSpread, 0.0f, 1.0f) * share(random);
        s.size = 1.0f + std::clamp(sizeSpread, 0.0f, 1.0f) * unit(random);
        s.rotation = share(random) * 6.2831853f;
        longest_ = std::max(longest_, s.life * lifetime);
        seeds_.push_back(s);
    }
}

Vec3 ParticleBurst::origin() const {
    materialise();
    return origin_;
}

void ParticleBurst::stop() {
    playing_ = false;
    thrown_ = false;
    seeds_.clear();
}

void ParticleBurst::update() {
    if (!playing_) return;
    materialise();
    elapsed_ += engine().time().deltaTime;
    // A flash that outlasts the particles keeps the burst going; at zero intensity its duration
    // counts for nothing.
    if (elapsed_ >= std::max(longest_, flashDuration * (flashIntensity > 0 ? 1.0f : 0.0f))) {
        stop();
        if (destroyWhenDone) engine().destroy(gameObject());
    }
}

std::vector<Particle> ParticleBurst::particles() const {
    std::vector<Particle> out;
    if (!playing_ || lifetime <= 0) return out;
    materialise();
    const float t = elapsed_;
    // Distance flown under drag: the integral of v e^(-drag t).
    const float flown = drag > 0 ? (1.0f - std::exp(-drag * t)) / drag : t;
    out.reserve(seeds_.size());
    for (const Seed& s : seeds_) {
        float life = s.life * lifetime;
        // Also skips a life of zero, which the division below could not take.
        if (t >= life) continue;
        float k = std::clamp(t / life, 0.0f, 1.0f);
        Particle p;
        // Gravity is added outside the drag term, so a falling particle keeps accelerating however
        // strong the drag.
        p.position = origin_ + s.offset + s.velocity * flown + Vec3(0, -0.5f * gravity * t * t, 0);
        p.size = (startSize + (endSize - startSize) * k) * s.size;
        p.color = mix(startColor, endColor, k);
        p.rotation = s.rotation + t * 0.4f;
        out.push_back(p);
    }
    return out;
}

// The falloff is squared: intensity 6 over 0.35 s is down to 1.5 at 0.175 s.
float ParticleBurst::flashNow() const {
    if (!playing_ || flashIntensity <= 0 || flashDuration <= 0) return 0.0f;
    float k = std::clamp(elapsed_ / flashDuration, 0.0f, 1.0f);
    float left = 1.0f - k;
    return flashIntensity * left * left;
}

}  // namespace engine
