#include "game/demo/demo_blast_loop.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_burst.h"
#include "engine/scene/game_object.h"

namespace demo {

void DemoBlastLoop::start() {
    invoke([this] { Blast(); }, firstDelay, period);
}

void DemoBlastLoop::Blast() {
    if (auto* burst = gameObject().getComponent<engine::ParticleBurst>()) burst->play();
    if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->play();
}

}  // namespace demo
