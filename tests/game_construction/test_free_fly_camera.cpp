// The construction view's free-fly camera.

#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "game/construction/acceleration_button.h"
#include "game/construction/free_fly_camera.h"
#include "kits/fps/joystick.h"
#include "kits/fps/look_pad.h"
#include "kits/fps/touch_button.h"
#include "tests/game_destruction/game_fixture.h"

namespace construction_test {
namespace {

using engine::Vec3;

// Puts a joystick, a look pad and a camera into the scene and wires both controls to the camera.
// Desktop tests use it as it is; phone tests switch isMobile on first.
class FreeFlyCameraTest : public game_test::GameFixture {
  protected:
    FreeFlyCameraTest() {
        auto& stick = object("Stick", &canvas());
        stick.addComponent<engine::UiRect>(engine::UiRect::at({0, 1}, {100, -100}, {200, 200}));
        stick.addComponent<engine::Image>();
        joystick = &stick.addComponent<kits::fps::Joystick>();
        auto& pad = object("Pad", &canvas());
        pad.addComponent<engine::UiRect>(engine::UiRect::at({1, 0}, {-50, 50}, {400, 400}));
        pad.addComponent<engine::Image>();
        lookPad = &pad.addComponent<kits::fps::LookPad>();
        fly = &object("Camera").addComponent<FreeFlyCamera>();
        fly->joystick = *joystick;
        fly->lookpad = *lookPad;
        // A frame passes before the test body, so the controls have been through an update by the
        // time a test asks for their screen rectangles.
        frames(1);
    }

    engine::Transform& camera() { return fly->transform(); }
    // Holds a key until the smoothed axes have reached it.
    void hold(engine::Key key) {
        // The key stays down when this returns, and the camera has already flown during the wait.
        // Tests that measure speed therefore take their starting position afterwards, and release
        // the key themselves.
        engine.input().setKey(key, true);
        runRealSeconds(0.5);
    }
    // The joystick's centre on screen and its half size, in pixels.
    engine::Vec2 stickCentre() {
        auto rect = engine.system<engine::UiSystem>().screenRect(joystick->gameObject());
        return {rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f};
    }
    float stickHalf() {
        return engine.system<engine::UiSystem>().screenRect(joystick->gameObject())->width * 0.5f;
    }

    FreeFlyCamera* fly = nullptr;
    kits::fps::Joystick* joystick = nullptr;
    kits::fps::LookPad* lookPad = nullptr;
};

// The other tests build on these values: 10 units a second, and 10 * 2 = 20 when accelerating.
TEST_F(FreeFlyCameraTest, TheDefaultsAreThoseOfANewComponent) {
    FreeFlyCamera fresh;
    EXPECT_EQ(fresh.movementSpeed, 10.0f);
    EXPECT_EQ(fresh.accelerationMultiplier, 2.0f);
    EXPECT_EQ(fresh.lookSpeedPC, 2.0f);
    EXPECT_EQ(fresh.lookSpeedMobile, 2.0f);
    EXPECT_FALSE(fresh.isMobile);
    EXPECT_FALSE(fresh.IsAccelerating());
}

TEST_F(FreeFlyCameraTest, OnDesktopItFliesTenUnitsASecondForwardsAndTwentyWithShift) {
    struct Case {
        bool shift;
        float expected;
    };
    for (const Case& c : {Case{false, 10}, Case{true, 20}}) {
        SCOPED_TRACE(c.shift ? "shift" : "plain");
        // Each case starts from the same place. The 30 degree turn makes the camera's forward
        // differ from the world's axes, so flying along world z would fail the direction check.
        camera().setPositionAndRotation(Vec3(0), engine::angleAxisDegrees(30, engine::kUp));
        if (c.shift) engine.input().setKey(engine::Key::LeftShift, true);
        hold(engine::Key::W);
        // The axis must be at its full value before measuring, or the distance would include the
        // ramp and fall short.
        ASSERT_EQ(engine.input().getAxis("Vertical"), 1.0f);
        const Vec3 from = camera().position();
        runGameSeconds(1.0);
        const Vec3 moved = camera().position() - from;
        // One percent of the expected distance: 0.1 units at ten, 0.2 at twenty.
        EXPECT_NEAR(glm::length(moved), c.expected, 0.01f * c.expected);
        EXPECT_NEAR(glm::dot(glm::normalize(moved), camera().forward()), 1.0f, 1e-4f);
        engine.input().setKey(engine::Key::W, false);
        engine.input().setKey(engine::Key::LeftShift, false);
        // Lets the smoothed axis fall back before the next case presses its keys.
        runRealSeconds(0.5);
    }
}

TEST_F(FreeFlyCameraTest, APitchedCameraClimbsAsItFliesForwards) {
    // Minus 30 degrees about the right axis lifts the nose. At full speed the camera climbs 10 *
    // sin(30°) = 5 units a second, so the 0.5 below leaves ample room for the axis ramping up.
    camera().setPositionAndRotation(Vec3(0), engine::angleAxisDegrees(-30, engine::kRight));
    hold(engine::Key::W);
    EXPECT_GT(camera().position().y, 0.5f);
}

TEST_F(FreeFlyCameraTest, WithoutTheRightButtonTheCursorIsFreeAndShownEveryFrame) {
    for (int i = 0; i < 3; ++i) {
        // Set wrong on purpose before each frame: a camera that freed the cursor only once would
        // fail on the second pass.
        engine.cursor().visible = false;
        engine.cursor().lockState = engine::CursorLockMode::Locked;
        frames(1);
        EXPECT_TRUE(engine.cursor().visible);
        EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    }
    engine.input().setMouseButton(engine::MouseButton::Right, true);
    engine.input().addMouseDelta(engine::Vec2(50, 0));  // Mouse X = 5: 10 degrees
    frames(1);
    EXPECT_FALSE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::Locked);
    // Yaw is measured from +z towards +x, so a mouse movement to the right gives a positive angle.
    const Vec3 f = camera().forward();
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 10.0f, 0.01f);
}

TEST_F(FreeFlyCameraTest, OnPhonesSpeedingUpFliesForwardsAtTwentySteeredByTheJoystick) {
    fly->isMobile = true;
    fly->StartAcceleration();
    const Vec3 from = camera().position();
    runGameSeconds(1.0);
    EXPECT_NEAR(glm::length(camera().position() - from), 20.0f, 0.2f);
    EXPECT_NEAR(camera().position().z - from.z, 20.0f, 0.2f);

    // The joystick fully left: half left, half forwards, still at twenty.
    engine.input().setFinger(1, stickCentre() - engine::Vec2(stickHalf() * 0.999f, 0));
    frames(1);
    // Confirms the finger landed on the stick and pushed it fully left before the speed is judged.
    ASSERT_NEAR(joystick->value().x, -1.0f, 0.01f);
    const Vec3 start = camera().position();
    runGameSeconds(1.0);
    const Vec3 moved = camera().position() - start;
    // Left and forwards are combined at constant speed, each part about 20 / √2 = 14.1 units.
    // Simply adding two twenties would give 28.3.
    EXPECT_NEAR(glm::length(moved), 20.0f, 0.3f);
    EXPECT_NEAR(moved.x, -moved.z, 0.2f);
    EXPECT_LT(moved.x, 0);

    // Without speed-up the joystick alone strafes at ten.
    fly->StopAcceleration();
    // The finger is still on the stick from the step above, so only the forward push of the
    // acceleration goes away.
    const Vec3 strafeStart = camera().position();
    runGameSeconds(1.0);
    EXPECT_NEAR(camera().position().x - strafeStart.x, -10.0f, 0.2f);
    EXPECT_NEAR(camera().position().z - strafeStart.z, 0.0f, 0.01f);
    engine.input().releaseFinger(1);
}

TEST_F(FreeFlyCameraTest, OnPhonesAFingerOnTheSpeedUpButtonSpeedsUpUntilItIsLifted) {
    fly->isMobile = true;
    auto& speed = object("SpeedUp", &canvas());
    speed.addComponent<engine::UiRect>(engine::UiRect::at({1, 1}, {-100, -100}, {120, 120}));
    speed.addComponent<engine::Image>();
    auto& accelerate = object("Acceleration").addComponent<AccelerationButton>();
    accelerate.button = speed.addComponent<kits::fps::TouchButton>();
    accelerate.camera = *fly;
    // The button was added after the fixture's own frame, so it needs one here before its screen
    // rectangle is read.
    frames(1);
    auto rect = *engine.system<engine::UiSystem>().screenRect(speed);
    const engine::Vec2 centre(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);

    engine.input().setFinger(3, centre);
    frames(1);
    EXPECT_TRUE(fly->IsAccelerating()) << "the finger went down";
    frames(10);
    EXPECT_TRUE(fly->IsAccelerating()) << "held";
    engine.input().releaseFinger(3);
    frames(1);
    EXPECT_FALSE(fly->IsAccelerating()) << "the finger went up";
    // Measured after the release, with no finger on the joystick: any movement would come from
    // acceleration still running.
    const Vec3 from = camera().position();
    runGameSeconds(1.0);
    EXPECT_FALSE(fly->IsAccelerating()) << "letting go does not start it again";
    EXPECT_NEAR(glm::length(camera().position() - from), 0.0f, 0.01f) << "no joystick: still";
}

TEST_F(FreeFlyCameraTest, OnPhonesTheCameraTurnsOnlyWhileTheLookPadIsPressed) {
    fly->isMobile = true;
    engine.cursor().visible = false;
    const engine::Quat start = camera().rotation();
    engine.input().setMouseButton(engine::MouseButton::Right, true);
    engine.input().addMouseDelta(engine::Vec2(300, 0));
    frames(3);
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // abs is needed because q and -q are the same rotation. Above 0.99999 means less than about
    // 0.5 degrees, while the mouse movement given here would turn a desktop camera by 60.
    EXPECT_GT(std::abs(glm::dot(camera().rotation(), start)), 0.99999f) << "no mouse look";
    EXPECT_FALSE(engine.cursor().visible) << "the phone path leaves the cursor alone";

    auto rect = *engine.system<engine::UiSystem>().screenRect(lookPad->gameObject());
    const engine::Vec2 centre(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
    engine.input().setFinger(2, centre);
    // The finger goes down in a frame of its own, so that the 60 pixels in the next one count as a
    // drag from a known point.
    frames(1);
    engine.input().setFinger(2, centre + engine::Vec2(60, 0));
    frames(1);
    // Below 0.9999 means a turn of more than about 1.6 degrees.
    EXPECT_LT(std::abs(glm::dot(camera().rotation(), start)), 0.9999f) << "turned while pressed";
    engine.input().releaseFinger(2);
    frames(1);
    const engine::Quat released = camera().rotation();
    // Further frames after the release show that the turn neither continues nor swings back.
    frames(5);
    EXPECT_GT(std::abs(glm::dot(camera().rotation(), released)), 0.999999f);
}

TEST_F(FreeFlyCameraTest, ADisabledCameraNeitherMovesNorTouchesTheCursor) {
    fly->setEnabled(false);
    engine.cursor().lockState = engine::CursorLockMode::Locked;
    hold(engine::Key::W);
    EXPECT_EQ(camera().position(), Vec3(0));
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::Locked);
    // Acceleration is plain state on the component, so it can be switched on while the camera is
    // disabled, even though nothing moves.
    fly->StartAcceleration();
    EXPECT_TRUE(fly->IsAccelerating());
}

}  // namespace
}  // namespace construction_test
