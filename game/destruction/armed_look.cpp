/*
 * Drives the fuse's glow and the tick from the bomb's armed flag, polled each frame. start() saves
 * the fuse's own look, which light() puts back whenever the glow goes off.
 */
#include "game/destruction/armed_look.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "game/destruction/explosion_col.h"

void ArmedLook::start() {
    if (engine::MeshRenderer* r = fuse.get()) {
        unlitColor_ = r->material.color;
        unlitEmission_ = r->material.emission;
    }
}

void ArmedLook::update() {
    const ExplosionCol* explosive = bomb.get();
    if (explosive == nullptr || !explosive->isActivate) {
        // Restores the fuse once, on the change to unarmed; the zeroed phase makes the next arming
        // begin with a lit half.
        if (lit_) light(false);
        phase_ = 0;
        return;
    }
    // Lit for the first half of each blink, from the frame the bomb is armed.
    const float period = blinkSeconds > 0 ? blinkSeconds : 0.5f;
    // Tested before the phase advances, so phase 0 lights at once. With a period of 0.5, phases
    // below 0.25 are lit; 0.48 plus a 0.04 frame wraps to 0.02 and lights again.
    const bool on = phase_ < period * 0.5f;
    phase_ = std::fmod(phase_ + engine().time().deltaTime, period);
    if (on != lit_) {
        light(on);
        if (on) {
            ++ticks_;
            if (engine::AudioSource* sound = tick.get()) sound->play();
        }
    }
}

void ArmedLook::light(bool on) {
    lit_ = on;
    engine::MeshRenderer* r = fuse.get();
    if (r == nullptr) return;
    r->material.color = on ? litColor : unlitColor_;
    r->material.emission = on ? 1.0f : unlitEmission_;
}

void ArmedLook::remapRefs(const engine::RefRemapper& remap) {
    remap(bomb);
    remap(fuse);
    remap(tick);
}
