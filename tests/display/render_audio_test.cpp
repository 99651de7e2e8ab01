/*
 * Checks how an audio source keeps time, obeys the listener's pause and starts or stops, and
 * whether the synthesized clips are loud, short and faded enough. The fixture owns an engine
 * without log echo; its tests add a source, call play(), advance whole frames and read back time()
 * and isPlaying(). Playback moves on as the engine steps, a sixtieth of a second per frame, so no
 * real waiting is involved. The clip test needs no engine and reads the samples directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_world.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/scene/engine.h"

namespace {

using engine::AudioSource;

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        engine::EngineOptions options;
        options.echoLog = false;
        engine_ = std::make_unique<engine::Engine>(options);
    }
    AudioSource& makeSource(float seconds) {
        auto& s = engine_->createObject("Speaker").addComponent<AudioSource>();
        // At 1000 samples a second, 0.5 s gives 500 samples; the cast cuts off any fraction of a
        // sample.
        auto samples = static_cast<std::size_t>(seconds * 1000);
        s.clip = std::make_shared<const engine::AudioClip>("Tone", 1000,
                                                           std::vector<float>(samples, 0.5f));
        return s;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine_->step();
    }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInRealTime) {
    AudioSource& s = makeSource(0.5f);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.playCount(), 1u);
    engine_->time().timeScale = 0;  // audio runs in real time, not game time
    // Twenty frames are 0.333 s of the 0.5 s clip. The 15 that follow bring it to 0.583 s, past
    // the end, where time() falls back to 0.
    run(20);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 20.0f / 60.0f, 1e-3f);
    run(15);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsEverySource) {
    AudioSource& s = makeSource(0.5f);
    s.play();
    run(6);
    float at = s.time();
    engine::audioListener(*engine_).pause = true;
    run(120);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.time(), at);
    engine::audioListener(*engine_).pause = false;
    // Six frames used up 0.1 s before the pause, so 0.4 s remain and one second of frames is
    // enough to finish. Had the paused frames counted, the source would have ended long before.
    run(60);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, LoopingKeepsPlayingAndDisablingStops) {
    AudioSource& s = makeSource(0.1f);
    s.loop = true;
    s.play();
    // One second is about ten passes over the 0.1 s clip, so time() has to wrap inside the clip
    // rather than add up.
    run(60);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_LT(s.time(), 0.1f);
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(engine_->system<engine::AudioWorld>().sources().empty());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipAndReplayRestarts) {
    auto& silent = engine_->createObject("Silent").addComponent<AudioSource>();
    silent.play();
    EXPECT_FALSE(silent.isPlaying());
    AudioSource& s = makeSource(1.0f);
    s.play();
    run(30);
    s.play();
    EXPECT_EQ(s.time(), 0.0f);
    EXPECT_EQ(s.playCount(), 2u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObject) {
    engine::GameObject& templ = engine_->createTemplate("Effect");
    auto& s = templ.addComponent<AudioSource>();
    s.clip = engine::synthesizeBlast();
    s.playOnAwake = true;
    EXPECT_FALSE(s.isPlaying());  // templates never come to life
    auto* copy = engine_->instantiate(templ).getComponent<AudioSource>();
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_EQ(copy->clip, s.clip);  // the clip is shared, not copied
}

TEST(ClipSynthesis, BlastAndClickAreAudibleAndInRange) {
    struct Case {
        engine::AudioClipPtr clip;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {{engine::synthesizeBlast(), 1.0f, 3.0f},
                          {engine::synthesizeClick(), 0.02f, 0.2f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.clip);
        EXPECT_GE(c.clip->length(), c.minSeconds) << c.clip->name();
        EXPECT_LE(c.clip->length(), c.maxSeconds) << c.clip->name();
        const auto& s = c.clip->samples();
        float peak = 0;
        for (float v : s) {
            ASSERT_LE(std::fabs(v), 1.0f);
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.2f) << c.clip->name();
        // It fades out: the last tenth is far quieter than the loudest point.
        float tail = 0;
        // Multiplying before dividing keeps the integer start index exact: 1000 samples give 900.
        for (std::size_t i = s.size() * 9 / 10; i < s.size(); ++i)
            tail = std::max(tail, std::fabs(s[i]));
        EXPECT_LT(tail, peak * 0.25f) << c.clip->name();
    }
}

}  // namespace
