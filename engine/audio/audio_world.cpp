/*
 * Holds unowned pointers to the enabled sources, which register themselves through onEnable and
 * onDisable, and advances their playback clocks on each unpaused update.
 */
#include "engine/audio/audio_world.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"

namespace engine {

AudioListener& audioListener(Engine& engine) {
    return engine.system<AudioWorld>().listener();
}

void AudioWorld::add(AudioSource& source) {
    // A source listed twice would advance at double speed.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void AudioWorld::remove(AudioSource& source) {
    auto it = std::find(sources_.begin(), sources_.end(), &source);
    if (it != sources_.end()) sources_.erase(it);
}

void AudioWorld::update() {
    if (listener_.pause) return;
    float dt = engine_->time().unscaledDeltaTime;
    for (AudioSource* s : sources_) s->advance(dt);
}

// A pointer left behind here would dangle in the next update().
void AudioWorld::onComponentDestroyed(Component& component) {
    if (auto* s = dynamic_cast<AudioSource*>(&component)) remove(*s);
}

}  // namespace engine
