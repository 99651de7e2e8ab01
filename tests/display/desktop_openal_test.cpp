// The OpenAL back-end without a window. OpenAL Soft reads ALSOFT_DRIVERS once per
// process, so each case runs in a child process of its own (a death test that exits).
#include <AL/al.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/backends/openal_audio.h"
#include "engine/scene/engine.h"

namespace {

int warnings(engine::Engine& engine) {
    int n = 0;
    for (const auto& line : engine.log().recent()) {
        if (line.severity == engine::LogSeverity::Warning) ++n;
    }
    return n;
}

engine::EngineOptions quiet() {
    engine::EngineOptions options;
    options.echoLog = false;
    return options;
}

engine::AudioSource& speaker(engine::Engine& engine, engine::AudioClipPtr clip) {
    auto& source = engine.createObject("Speaker").addComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    return source;
}

// What the device itself holds: the state of a source's voice and the listener's gain.
ALint voiceState(const engine::desktop::OpenAlAudio& audio, const engine::AudioSource& source) {
    ALint state = 0;
    alGetSourcei(audio.voiceOf(source), AL_SOURCE_STATE, &state);
    return state;
}

float listenerGain() {
    ALfloat gain = -1;
    alGetListenerf(AL_GAIN, &gain);
    return gain;
}

// Exit code: 0 when every expectation held, otherwise the number of the first failure.
int playThroughNullDevice() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    engine::Engine engine(quiet());
    engine::desktop::OpenAlAudio audio;
    auto& source = speaker(engine, engine::synthesizeClick());
    source.loop = true;  // still playing whenever the device is asked
    audio.update(engine);
    if (!audio.active()) return 1;
    if (audio.voiceCount() != 0) return 2;  // nothing plays yet
    source.play();
    audio.update(engine);
    if (audio.voiceCount() != 1) return 3;
    if (voiceState(audio, source) != AL_PLAYING) return 4;
    if (listenerGain() != 1.0f) return 5;

    // The listener paused and turned down: the voice pauses, the gain follows.
    engine::audioListener(engine).pause = true;
    engine::audioListener(engine).volume = 0.3f;
    audio.update(engine);
    if (voiceState(audio, source) != AL_PAUSED) return 6;
    if (listenerGain() != 0.3f) return 7;
    // Started again while the listener is paused, the voice waits paused.
    source.play();
    audio.update(engine);
    if (voiceState(audio, source) != AL_PAUSED) return 8;

    engine::audioListener(engine).pause = false;
    engine::audioListener(engine).volume = 0.8f;
    audio.update(engine);
    if (voiceState(audio, source) != AL_PLAYING) return 9;
    if (listenerGain() != 0.8f) return 10;

    engine.destroy(source.gameObject());
    engine.step();
    audio.update(engine);
    if (audio.voiceCount() != 0) return 11;  // the destroyed source's voice is gone
    if (warnings(engine) != 0) return 12;
    return 0;
}

int runSilentlyWithoutADevice() {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    engine::Engine engine(quiet());
    engine::desktop::OpenAlAudio audio;
    auto& source = speaker(engine, engine::synthesizeBlast());
    source.play();
    for (int i = 0; i < 5; ++i) {
        audio.update(engine);
        engine.step();
    }
    if (audio.active()) return 1;
    if (warnings(engine) != 1) return 2;  // one warning line, not one per frame
    if (!source.isPlaying()) return 3;    // the state runs on without sound
    return 0;
}

TEST(OpenAlAudioDeathTest, PlaysSourcesOnTheNullDevice) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(playThroughNullDevice()), ::testing::ExitedWithCode(0), "");
}

TEST(OpenAlAudioDeathTest, WithoutADeviceRunsSilentlyAfterOneWarning) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(runSilentlyWithoutADevice()), ::testing::ExitedWithCode(0), "");
}

TEST(OpenAlAudio, SwitchedOffItNeverOpensADevice) {
    engine::Engine engine(quiet());
    engine::desktop::OpenAlAudio audio(false);
    audio.update(engine);
    EXPECT_FALSE(audio.active());
    EXPECT_EQ(warnings(engine), 0);
}

}  // namespace
