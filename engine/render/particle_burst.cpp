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
    origin_ = transform().position();
    elapsed_ = 0;
    playing_ = true;
    // Deterministic: the same seed and play count give the same burst every run.
    std::mt19937 random(seed * 2654435761u + plays_++);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> spread(1.0f - speedSpread, 1.0f + speedSpread);
    velocities_.clear();
    for (int i = 0; i < std::max(count, 0); ++i) {
        Vec3 d;
        do {
            d = Vec3(unit(random), unit(random), unit(random));
        } while (glm::dot(d, d) > 1.0f || glm::dot(d, d) < 1e-4f);
        d = glm::normalize(d);
        d.y = std::fabs(d.y) * 0.8f + 0.2f;  // mostly upwards and outwards
        velocities_.push_back(glm::normalize(d) * startSpeed * spread(random));
    }
}

void ParticleBurst::stop() {
    playing_ = false;
    velocities_.clear();
}

void ParticleBurst::update() {
    if (!playing_) return;
    elapsed_ += engine().time().deltaTime;
    if (elapsed_ >= lifetime) {
        stop();
        if (destroyWhenDone) engine().destroy(gameObject());
    }
}

std::vector<Particle> ParticleBurst::particles() const {
    std::vector<Particle> out;
    if (!playing_ || lifetime <= 0) return out;
    float t = elapsed_;
    float k = std::clamp(t / lifetime, 0.0f, 1.0f);
    out.reserve(velocities_.size());
    for (const Vec3& v : velocities_) {
        Particle p;
        p.position = origin_ + v * t + Vec3(0, -0.5f * gravity * t * t, 0);
        p.size = startSize + (endSize - startSize) * k;
        p.color = mix(startColor, endColor, k);
        out.push_back(p);
    }
    return out;
}

}  // namespace engine
