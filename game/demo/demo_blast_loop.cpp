/*
 * Repeats a blast on a timer: start() schedules Blast(), which gives each effect the next count,
 * from 1, and plays the object's own sound, if any.
 */
#include "game/demo/demo_blast_loop.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "kits/effects/explosion_look.h"

namespace demo {

void DemoBlastLoop::start() {
    invoke([this] { Blast(); }, firstDelay, period);
}

void DemoBlastLoop::Blast() {
    kits::effects::spawnBlastEffect(engine(), transform().position(), radius, ++blasts_);
    if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
}

}  // namespace demo
