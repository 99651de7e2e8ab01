#pragma once
// Audio on OpenAL. Follows the engine's audio state each frame: the listener's
// volume and pause flag, and every enabled AudioSource (a restart on each play(),
// stop, volume, pitch, loop). Clips are uploaded once per clip as 16-bit mono.
//
// The device is opened on the first frame. With no device (no sound card, a
// server) the game runs silently after one warning line; ALSOFT_DRIVERS=null gives
// OpenAL Soft's null device, which lets tests run this path without sound.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/app/backends.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

namespace engine::desktop {

class OpenAlAudio : public AudioBackend {
  public:
    // `enabled` false: never opens a device.
    explicit OpenAlAudio(bool enabled = true) : enabled_(enabled) {}
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;
    ~OpenAlAudio() override;

    void update(Engine& engine) override;
    // True once a device is open and playing.
    bool active() const { return context_ != nullptr; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    // The OpenAL source that plays `source`, 0 when it has none; lets checks read the
    // device's own state of a voice.
    unsigned int voiceOf(const AudioSource& source) const {
        auto it = voices_.find(&source);
        return it == voices_.end() ? 0 : it->second.id;
    }

  private:
    struct Voice {
        Ref<AudioSource> source;
        unsigned int id = 0;
        std::uint64_t playCount = 0;
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned int id = 0;
    };
    bool open(Engine& engine);
    unsigned int bufferFor(const AudioClipPtr& clip);
    void releaseExpiredBuffers();

    bool enabled_;
    bool tried_ = false;
    // ALCdevice* and ALCcontext*, kept opaque so that this header needs no AL headers.
    void* device_ = nullptr;
    void* context_ = nullptr;
    bool paused_ = false;
    std::unordered_map<const AudioSource*, Voice> voices_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace engine::desktop
