// The camera shaker and the animator, stepped by a headless engine.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "kits/effects/animator.h"
#include "kits/effects/animator_controller.h"
#include "kits/effects/camera_shaker.h"

namespace {

using engine::Vec3;
using kits::effects::Animator;
using kits::effects::AnimatorController;
using kits::effects::CameraShaker;

// Steps an engine by hand, one frame at a time, and checks after each frame what the shaker writes
// to the camera and what the animator writes to its object's transform. Both fixtures build their
// own engine, so time scale, log and objects start fresh in each test. Inputs such as shake time,
// states or parameters are set between steps, and most effects show only after the next step. The
// last two tests need no engine: they check controller data as JSON.
engine::EngineOptions quiet() {
    engine::EngineOptions o;
    o.echoLog = false;
    return o;
}

class CameraShakerTest : public ::testing::Test {
  protected:
    // The object stands away from the origin so that a shake written to its transform instead of
    // the camera's offsets would show up. One frame has already run when a test body starts.
    CameraShakerTest() : engine(quiet()) {
        auto& object = engine.createObject("Main Camera");
        object.transform().setPosition(Vec3(1, 2, 3));
        camera = &object.addComponent<engine::Camera>();
        shaker = &object.addComponent<CameraShaker>();
        engine.step();
    }
    engine::Engine engine;
    engine::Camera* camera;
    CameraShaker* shaker;
};

TEST_F(CameraShakerTest, ShakesThePictureWithinTheAmplitudeUntilTheTimeRunsOut) {
    shaker->shakeTime = 0.5f;
    shaker->amplitude = 5;
    shaker->fadeSeconds = 0;
    const float maxOffset = 5 * shaker->metresPerAmplitude;
    const float maxTurn = 5 * shaker->degreesPerAmplitude;
    bool moved = false;
    int frames = 0;
    // The frame cap ends the loop if the shake time never runs out.
    while (shaker->isShaking() && frames < 1000) {
        float before = shaker->shakeTime;
        engine.step();
        ++frames;
        // The time left drops by one frame's delta and is held at zero, so the last frame cannot
        // make it negative.
        EXPECT_NEAR(shaker->shakeTime, std::max(0.0f, before - engine.time().deltaTime), 1e-5);
        EXPECT_LE(glm::length(camera->shakeOffset), maxOffset + 1e-5f);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_LE(std::abs(camera->shakeEulerDegrees[axis]), maxTurn + 1e-5f);
        moved = moved || camera->shakeOffset != Vec3(0);
        // The object itself never moves.
        EXPECT_EQ(camera->transform().position(), Vec3(1, 2, 3));
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(frames, 30);  // 0.5 s at 60 frames a second
    // The loop ends in the very frame the time reaches zero, so one more step is taken before the
    // picture must be exactly still.
    engine.step();
    EXPECT_EQ(camera->shakeOffset, Vec3(0));
    EXPECT_EQ(camera->shakeEulerDegrees, Vec3(0));
}

TEST_F(CameraShakerTest, WaitsWithAStillPictureWhileTheGameIsStopped) {
    shaker->shakeTime = 3;
    shaker->amplitude = 5;
    engine.step();
    // Proves the shake was running, so the zero offset after the stop means it was cleared.
    ASSERT_NE(camera->shakeOffset, Vec3(0));
    engine.time().setTimeScale(0);
    float left = shaker->shakeTime;
    engine.step();
    EXPECT_EQ(shaker->shakeTime, left);
    EXPECT_EQ(camera->shakeOffset, Vec3(0));
    engine.time().setTimeScale(1);
    engine.step();
    EXPECT_LT(shaker->shakeTime, left);
}

TEST_F(CameraShakerTest, DisablingStillsThePicture) {
    shaker->shakeTime = 3;
    engine.step();
    shaker->setEnabled(false);
    // No step comes between disabling and this check, so the offsets must be cleared within
    // setEnabled itself.
    EXPECT_EQ(camera->shakeOffset, Vec3(0));
    EXPECT_EQ(camera->shakeEulerDegrees, Vec3(0));
}

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() : engine(quiet()) {}
    // Scale and position are set before the animator is added, and tests use values other than the
    // defaults to show that clips work relative to them.
    Animator& make(AnimatorController controller, Vec3 scale = Vec3(1)) {
        auto& object = engine.createObject("Animated");
        object.transform().setLocalScale(scale);
        object.transform().setLocalPosition(Vec3(10, 0, 0));
        return object.addComponent<Animator>(std::move(controller));
    }
    void seconds(float s) {
        // Adding a half rounds to the nearest frame, as a plain cast would lose one when the
        // product falls just below a whole number; 0.3 s gives 18 frames.
        int frames = static_cast<int>(s * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) engine.step();
    }
    engine::Engine engine;
};

TEST_F(AnimatorTest, TheScorePopScalesUpAndBackThenReturnsToIdle) {
    auto& pop = make(AnimatorController::scorePop(1.25f), Vec3(2, 2, 1));
    engine.step();
    EXPECT_EQ(pop.currentState(), "Idle");
    pop.play("add");
    EXPECT_EQ(pop.currentState(), "add");
    EXPECT_EQ(pop.playCount("add"), 1);
    float biggest = 0;
    for (int i = 0; i < 20; ++i) {
        engine.step();
        biggest = std::max(biggest, pop.transform().localScale().x);
    }
    // The peak is the base scale 2 times 1.25, or 2.5. The lower bound is looser because a frame
    // need not land exactly on the peak.
    EXPECT_GT(biggest, 2.3f);
    EXPECT_LE(biggest, 2.5f + 1e-4f);
    EXPECT_EQ(pop.transform().localScale().z, 1.0f);
    EXPECT_EQ(pop.currentState(), "Idle");
    EXPECT_EQ(pop.transform().localScale(), Vec3(2, 2, 1));
    // Playing again restarts it.
    pop.play("add");
    pop.play("add");
    // One play above and two here make three: a play counts even when the state is already
    // running.
    EXPECT_EQ(pop.playCount("add"), 3);
    EXPECT_EQ(pop.stateTime(), 0);
}

TEST_F(AnimatorTest, AnUnscaledAnimatorPopsWhileTheGameIsStopped) {
    auto& pop = make(AnimatorController::scorePop());
    pop.unscaledTime = true;
    engine.step();
    engine.time().setTimeScale(0);
    pop.play("add");
    seconds(0.5f);
    EXPECT_EQ(pop.currentState(), "Idle");
    // The time scale is still 0, so this animator, left on scaled time, stays in "add" through the
    // same 30 frames.
    auto& frozen = make(AnimatorController::scorePop());
    engine.step();
    frozen.play("add");
    seconds(0.5f);
    EXPECT_EQ(frozen.currentState(), "add");
}

TEST_F(AnimatorTest, TheHandsStartParameterRaisesAndLowersIt) {
    auto& hand = make(AnimatorController::handStart(Vec3(0, -0.3f, 0)));
    engine.step();
    EXPECT_EQ(hand.currentState(), "Lowered");
    hand.setBool("start", true);
    EXPECT_TRUE(hand.getBool("start"));
    EXPECT_EQ(hand.currentState(), "Raised");
    seconds(0.3f);
    EXPECT_NEAR(hand.transform().localPosition().y, 0, 1e-5);
    // The clip's offset adds to the object's own position, so x keeps its 10.
    EXPECT_NEAR(hand.transform().localPosition().x, 10, 1e-5);
    // Setting it again does not restart the raise.
    hand.setBool("start", true);
    EXPECT_EQ(hand.playCount("Raised"), 1);
    hand.setBool("start", false);
    seconds(0.3f);
    EXPECT_EQ(hand.currentState(), "Lowered");
    EXPECT_NEAR(hand.transform().localPosition().y, -0.3f, 1e-5);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersWarnOnceAndChangeNothing) {
    auto& pop = make(AnimatorController::scorePop());
    engine.step();
    pop.play("explode");
    pop.play("explode");
    pop.setBool("start", true);
    EXPECT_EQ(pop.currentState(), "Idle");
    // The value is stored even though the controller has no such parameter.
    EXPECT_TRUE(pop.getBool("start"));
    int warnings = 0;
    for (const auto& line : engine.log().recent())
        if (line.severity == engine::LogSeverity::Warning) ++warnings;
    // Two plays of the same unknown state give one warning and the unknown parameter gives the
    // other. The whole recent log is counted, so a warning from the setup would break this.
    EXPECT_EQ(warnings, 2);
}

TEST(AnimatorControllerData, SurvivesAJsonRoundTrip) {
    AnimatorController hand = AnimatorController::handStart();
    AnimatorController copy = AnimatorController::fromJson(hand.toJson());
    EXPECT_EQ(copy.toJson(), hand.toJson());
    ASSERT_NE(copy.state("Raised"), nullptr);
    EXPECT_FLOAT_EQ(copy.state("Raised")->length(), 0.15f);
}

TEST(AnimatorControllerData, MalformedDataIsRefused) {
    const char* cases[] = {
        R"({"states": [{"name": "a", "scale": [[0, [1, 1]]]}]})",                 // short value
        R"({"states": [{"name": "a", "scale": [[1, [1,1,1]], [0, [1,1,1]]]}]})",  // time goes back
        R"({"states": [{"name": "a"}], "transitions": [{"to": "b", "parameter": "p"}]})",
        R"({"defaultState": "missing", "states": []})",
        R"({"states": [{"scale": []}]})",  // no name
    };
    for (const char* text : cases) {
        // Parsing happens inside the expectation too, so each case must be valid JSON, or the
        // parser's own exception would satisfy the test.
        EXPECT_ANY_THROW(AnimatorController::fromJson(nlohmann::json::parse(text))) << text;
    }
}

}  // namespace
