/*
 * Mirrors the engine's audio sources onto OpenAL sources, called voices here, once per update().
 * The first update opens the device; without one, later updates return early. Each update sets the
 * listener gain, drops voices whose source is gone, frees buffers of expired clips, then creates,
 * adjusts, starts or stops voices. Starts are found by comparing play counts, so no event has to
 * be passed in. Voices and buffers are keyed by raw address, and a Ref or weak_ptr beside each key
 * tells whether the object there is still the same one.
 */
#include "engine/backends/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_world.h"
#include "engine/backends/quiet_stderr.h"
#include "engine/scene/engine.h"

namespace engine::desktop {

namespace {
ALCdevice* asDevice(void* p) {
    return static_cast<ALCdevice*>(p);
}
ALCcontext* asContext(void* p) {
    return static_cast<ALCcontext*>(p);
}
}  // namespace

// Voices go before buffers because OpenAL refuses to delete a buffer that is attached to a source.
// The context is made non-current before it is destroyed, and the device is closed last. A null
// context_ means open() kept nothing, so there is nothing to free.
OpenAlAudio::~OpenAlAudio() {
    if (context_ == nullptr) return;
    for (auto& [key, voice] : voices_) {
        alSourceStop(voice.id);
        alDeleteSources(1, &voice.id);
    }
    for (auto& [key, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(asContext(context_));
    alcCloseDevice(asDevice(device_));
}

bool OpenAlAudio::open(Engine& engine) {
    // Set before anything can fail, so a failed or disabled start is not repeated, nor its
    // warning, in each frame.
    tried_ = true;
    if (!enabled_) return false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    {
        // The library's own device errors stay out of the output: the warning below
        // says what matters.
        QuietStderr quiet;
        device = alcOpenDevice(nullptr);
        if (device != nullptr) context = alcCreateContext(device, nullptr);
    }
    device_ = device;
    if (device != nullptr) {
        context_ = context;
        if (context != nullptr && alcMakeContextCurrent(context) == ALC_TRUE) {
            const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
            engine.log().info(std::string("Audio device: ") + (name ? name : "default"));
            return true;
        }
        // Whichever step failed, both members end up null, which is what active(), update() and
        // the destructor rely on.
        if (context != nullptr) alcDestroyContext(context);
        context_ = nullptr;
        alcCloseDevice(device);
        device_ = nullptr;
    }
    engine.log().warning("No audio device could be opened; the game runs without sound.");
    return false;
}

// Returns the clip's buffer, uploading it on first use, or 0 when OpenAL reports an error. A
// failed upload is not cached, so the next start of the clip tries again.
unsigned int OpenAlAudio::bufferFor(const AudioClipPtr& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        // Comparing the locked weak_ptr with the clip tells a true hit from a reused address.
        if (it->second.clip.lock() == clip) return it->second.id;
        // Another clip now lives at the address of one that is gone.
        alDeleteBuffers(1, &it->second.id);
        buffers_.erase(it);
    }
    std::vector<ALshort> pcm(clip->samples().size());
    // Scales to 16 bits: 0.5 becomes 16383 and -1 becomes -32767, the fraction being cut off.
    std::transform(clip->samples().begin(), clip->samples().end(), pcm.begin(),
                   [](float s) { return static_cast<ALshort>(s * 32767.0f); });
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &id);
        return 0;
    }
    buffers_[clip.get()] = Buffer{clip, id};
    return id;
}

void OpenAlAudio::releaseExpiredBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            // Clears any older error, so the check below reflects this deletion alone.
            alGetError();
            alDeleteBuffers(1, &it->second.id);
            // A source still holding it refuses the deletion; try again later.
            if (alGetError() == AL_NO_ERROR) {
                it = buffers_.erase(it);
                continue;
            }
        }
        ++it;
    }
}

void OpenAlAudio::update(Engine& engine) {
    if (!tried_) open(engine);
    if (context_ == nullptr) return;

    const AudioListener& listener = engine::audioListener(engine);
    alListenerf(AL_GAIN,
                std::clamp(listener.volume, 0.0f, 1.0f) * std::clamp(listener.gain, 0.0f, 1.0f));

    const AudioWorld* world = engine.findSystem<AudioWorld>();
    std::unordered_set<const AudioSource*> live;
    if (world != nullptr) live.insert(world->sources().begin(), world->sources().end());
    // Sources that were disabled or destroyed stop.
    for (auto it = voices_.begin(); it != voices_.end();) {
        // The first test catches destroyed sources, the second those no longer listed by the
        // world, and the third a new source living at an old address.
        if (!it->second.source || live.count(it->first) == 0 ||
            it->second.source.get() != it->first) {
            alSourceStop(it->second.id);
            alDeleteSources(1, &it->second.id);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    // Comes after the voices are dropped, since deleting a source detaches its buffer and lets the
    // buffer be freed in the same update.
    releaseExpiredBuffers();
    if (world == nullptr) return;

    for (AudioSource* source : world->sources()) {
        auto it = voices_.find(source);
        if (it == voices_.end()) {
            if (!source->isPlaying()) continue;  // a voice only for sources that play
            Voice v;
            v.source = Ref<AudioSource>(source);
            alGetError();
            alGenSources(1, &v.id);
            // No voice is stored, so a source that is still playing tries again in the next
            // update.
            if (alGetError() != AL_NO_ERROR) continue;  // out of voices
            // Relative to the listener at position zero, so a sound has no direction and no
            // distance falloff.
            alSourcei(v.id, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(v.id, AL_POSITION, 0, 0, 0);
            it = voices_.emplace(source, v).first;
        }
        Voice& voice = it->second;
        alSourcef(voice.id, AL_GAIN, source->mute ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f));
        alSourcef(voice.id, AL_PITCH, std::clamp(source->pitch, 0.05f, 4.0f));
        alSourcei(voice.id, AL_LOOPING, source->loop ? AL_TRUE : AL_FALSE);
        ALint state = AL_STOPPED;
        alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
        // A new voice starts with count 0, so a source whose count is already 1 differs and starts
        // here. A source played again while still sounding differs as well and restarts from the
        // beginning.
        if (source->playCount() != voice.playCount) {
            // Recorded even if the upload fails, so the same play is not attempted in each frame.
            voice.playCount = source->playCount();
            alSourceStop(voice.id);
            if (source->isPlaying() && source->clip) {
                ALuint buffer = bufferFor(source->clip);
                alSourcei(voice.id, AL_BUFFER, static_cast<ALint>(buffer));
                if (buffer != 0) {
                    alSourcePlay(voice.id);
                    // The pass at the end acts only when the pause flag changes, so a sound
                    // started during a pause has to be paused here.
                    if (listener.pause) alSourcePause(voice.id);
                }
            }
        } else if (!source->isPlaying() && (state == AL_PLAYING || state == AL_PAUSED)) {
            // The count is unchanged but the engine no longer plays the source, so the voice is
            // stopped, whether it was sounding or paused.
            alSourceStop(voice.id);
        }
    }

    if (listener.pause != paused_) {
        paused_ = listener.pause;
        for (auto& [key, voice] : voices_) {
            ALint state = AL_STOPPED;
            alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
            // The state check leaves stopped voices alone; resuming them without it would replay
            // sounds that had already finished.
            if (paused_ && state == AL_PLAYING) alSourcePause(voice.id);
            if (!paused_ && state == AL_PAUSED) alSourcePlay(voice.id);
        }
    }
}

}  // namespace engine::desktop
