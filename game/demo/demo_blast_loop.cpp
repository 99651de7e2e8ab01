/*
 * Repeats a blast on a timer set in start, passing the effect a count that runs from 1 and playing
 * a sound if the object has one.
 */
#include "game/demo/demo_blast_loop.h"

#include "engine/audio/audio_source.h"
#include "engine/render/blast_effect.h"
#include "engine/scene/engine.h"

namespace demo {

void DemoBlastLoop::start() {
    invoke([this] { Blast(); }, firstDelay, period);
}

void DemoBlastLoop::Blast() {
    engine::spawnBlastEffect(engine(), transform().position(), radius, ++blasts_);
    if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
}

}  // namespace demo
