/*
 * Each frame works out the wanted boost and passes it to applyBoost, which moves the shared light
 * by the change alone.
 */
#include "game/destruction/blast_flash.h"

#include <algorithm>

#include "engine/render/light.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"

void BlastFlash::start() {
    light = engine::Light::main(engine());
    elapsed = 0;
    applyBoost(intensityBoost);
    invoke([this] { engine().destroy(gameObject()); }, lifetime);
}

void BlastFlash::update() {
    elapsed += engine().time().deltaTime;
    const float k = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    // Fades by the square: halfway through, 2.5 * 0.5 * 0.5 leaves 0.625.
    applyBoost(intensityBoost * (1 - k) * (1 - k));
}

void BlastFlash::onDisable() {
    // Gives back whatever share is left if the flash is disabled early.
    applyBoost(0);
}

void BlastFlash::applyBoost(float boost) {
    engine::Light* target = light.get();
    if (target == nullptr) {
        appliedBoost = 0;
        return;
    }
    target->intensity += boost - appliedBoost;
    appliedBoost = boost;
}

void BlastFlash::remapRefs(const engine::RefRemapper& remap) {
    remap(light);
}
