#pragma once
// The scene's audio sources, kept by the engine as a system
// (engine.system<AudioWorld>()). Each frame, before the per-frame updates, it
// advances every playing source by the real frame time unless the global listener
// is paused (see audio_listener.h), so isPlaying() turns false when a clip has played out, headless
// or not.

#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/scene/engine_system.h"

namespace engine {

class Engine;
class AudioSource;

class AudioWorld : public EngineSystem {
  public:
    explicit AudioWorld(Engine& engine) : engine_(&engine) {}

    const std::vector<AudioSource*>& sources() const { return sources_; }
    AudioListener& listener() { return listener_; }

    void add(AudioSource& source);
    void remove(AudioSource& source);

    void update() override;
    void onComponentDestroyed(Component& component) override;

  private:
    Engine* engine_;
    AudioListener listener_;
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
