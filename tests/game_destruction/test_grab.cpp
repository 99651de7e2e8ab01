// Grab, carry, throw and drop on desktop and phone; a bomb that explodes in the hand;
// arming only unarmed bombs.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synthesis.h"
#include "engine/physics/physics_world.h"
#include "game/destruction/ray_cast_active.h"
#include "game/destruction/raycast_controller.h"
#include "kits/fps/touch_button.h"
#include "tests/game_destruction/blast_scene.h"
#include "tests/game_destruction/game_fixture.h"

namespace {

using engine::MouseButton;
using engine::Vec2;
using engine::Vec3;
using game_test::bodyOf;
using game_test::bomb;
using game_test::GameFixture;

// Drives the grab and arming components through simulated mouse, finger and key input and checks
// what happens to a real physics body. The base fixture places an eye at (0, 1, 0), a hand and a
// grabber; a test puts a bomb ahead, changes the input, runs a frame so that the components see
// it, then reads the selected body, its kinematic and gravity flags and its velocity. The phone
// and arming fixtures add their parts to that same scene. Button and finger states persist until
// changed, so the pick-up helpers leave the select input held and the test decides when to let go.
constexpr float kTolerance = 1e-3f;

class GrabTest : public GameFixture {
  protected:
    // The scene objects belong to the engine; the fixture keeps plain pointers to them. The
    // references on the grabber are set here, before a test runs its first frame.
    GrabTest() {
        // The eye, one metre up, looking along +z; it is also the main camera.
        eye = &object("Eye");
        eye->setTag(std::string(engine::Camera::kMainCameraTag));
        eye->addComponent<engine::Camera>();
        eye->transform().setPosition(Vec3(0, 1, 0));
        hand = &object("Hand");
        auto& handAnim = hand->addComponent<kits::effects::Animator>(
            kits::effects::AnimatorController::handStart());
        grab = &object("Grabber").addComponent<RaycastController>();
        grab->rayOrigin = *eye;
        grab->objectToActivate = *hand;
        grab->anim = handAnim;
    }

    // A bomb whose near surface is `distance` ahead of the eye.
    ExplosionCol& bombAhead(float distance, bool armed = false) {
        // The bomb's centre lies 0.25 behind its near surface: for a distance of 3 the centre is
        // at z = 3.25 and the ray meets the bomb at z = 3.
        return bomb(engine, Vec3(0, 1, distance + 0.25f), armed);
    }

    void mouse(MouseButton button, bool down) { engine.input().setMouseButton(button, down); }

    // Right held, left pressed on the bomb in sight: the desktop pick-up frame.
    void pickUpWithMouse() {
        mouse(MouseButton::Right, true);
        mouse(MouseButton::Left, true);
        frames(1);
        // Seen by the grabber only in the next frame. Left stays down, and that alone keeps the
        // bomb carried.
        mouse(MouseButton::Right, false);
    }

    engine::GameObject* eye = nullptr;
    engine::GameObject* hand = nullptr;
    RaycastController* grab = nullptr;
};

TEST_F(GrabTest, TheHandFollowsGrabMode) {
    frames(1);
    EXPECT_FALSE(hand->activeSelf());
    mouse(MouseButton::Right, true);
    frames(1);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(grab->anim->getBool("start"));
    mouse(MouseButton::Right, false);
    frames(1);
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(grab->anim->getBool("start"));
}

TEST_F(GrabTest, APickUpFreezesTheBombWithoutMovingItThenCarriesItAsFarAhead) {
    ExplosionCol& b = bombAhead(3);
    engine::Rigidbody& body = bodyOf(b.gameObject());
    // Without gravity the bomb is still at rest in sight when its start position is read, so the
    // exact comparison after the pick-up measures the grab alone.
    body.setUseGravity(false);
    frames(1);
    const Vec3 start = body.position();
    pickUpWithMouse();
    EXPECT_EQ(grab->SelectedRigidbody(), &body);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(body.position(), start) << "not moved in the pick-up frame";

    // The carried bomb needs time to reach its hold point. Here its centre moves from z = 3.25 to
    // the pick-up point at z = 3.
    runGameSeconds(1.5);
    EXPECT_NEAR(glm::length(body.position() - Vec3(0, 1, 3)), 0, kTolerance)
        << "3 units ahead: the distance from the eye to the pick-up point";
    EXPECT_TRUE(body.isKinematic());

    eye->transform().setEulerAngles(Vec3(0, 90, 0));  // turn to +x
    runGameSeconds(1.5);
    EXPECT_NEAR(glm::length(body.position() - Vec3(3, 1, 0)), 0, kTolerance);

    eye->transform().setPosition(Vec3(-2, 1, 0));  // step away from the pick-up point
    runGameSeconds(1.5);
    // The hold distance follows the eye: it is measured from where the eye is now to the fixed
    // pick-up point, not kept at 3. From (-2, 1, 0) to (0, 1, 3) that is the root of 4 + 9, about
    // 3.606, so looking along +x the bomb settles near x = 1.606.
    const float reach = glm::length(Vec3(0, 1, 3) - Vec3(-2, 1, 0));
    EXPECT_NEAR(glm::length(body.position() - Vec3(-2 + reach, 1, 0)), 0, kTolerance);
}

TEST_F(GrabTest, AClickWithNoBombInSightDoesNothing) {
    frames(1);
    pickUpWithMouse();
    EXPECT_EQ(grab->SelectedRigidbody(), nullptr);
}

TEST_F(GrabTest, AnotherBombInSightWithoutANewClickLeavesTheCarriedOneNeitherMovedNorLetGo) {
    ExplosionCol& b = bombAhead(3);
    engine::Rigidbody& body = bodyOf(b.gameObject());
    frames(1);
    pickUpWithMouse();
    // A second bomb on the grab ray, nearer than the carried one.
    ExplosionCol& other = bomb(engine, Vec3(0, 1, 1.5f), false);
    // Kinematic, so the second bomb does not fall out of the ray while the frames run.
    bodyOf(other.gameObject()).setKinematic(true);
    mouse(MouseButton::Right, true);
    frames(1);
    // Taken after a frame with the other bomb in sight, so the ten frames that follow must hold
    // the carried one exactly still.
    const Vec3 before = body.position();
    frames(10);
    EXPECT_EQ(body.position(), before);
    EXPECT_EQ(grab->SelectedRigidbody(), &body);
    // Right is still down, so the grab ray still meets the other bomb when select is let go.
    mouse(MouseButton::Left, false);
    frames(1);
    EXPECT_EQ(grab->SelectedRigidbody(), &body) << "a bomb in sight: not even let go";
}

// The carried bomb is always on the grab ray while grab mode is on. It does not freeze
// the carry: the movement made with both buttons held counts, and letting go of the
// grab key first, then of select, throws the bomb rather than dropping it.
TEST_F(GrabTest, LettingGoOfTheGrabKeyFirstStillThrowsWithTheMovementMadeWhileBothWereHeld) {
    ExplosionCol& b = bombAhead(3);
    engine::Rigidbody& body = bodyOf(b.gameObject());
    // Gravity starts off so that the flag tells the two outcomes apart: a drop switches it on, a
    // throw leaves it as it was.
    body.setUseGravity(false);
    frames(1);
    pickUpWithMouse();
    mouse(MouseButton::Right, true);  // grab mode on again while carrying
    for (int i = 0; i < 3; ++i) {
        engine.input().addMouseDelta(Vec2(5, -5));
        frames(1);
    }
    // Movement adds up over the frames: 5 pixels are 0.5 axis units, three frames make 1.5 on each
    // axis, scaled by 0.1 to 0.15, and the length of (0.15, 0.15) is 0.2121.
    EXPECT_NEAR(glm::length(grab->MouseDelta()), 0.2121f, kTolerance);
    // The two buttons go up in separate frames; released together, they would not show that the
    // grab key alone keeps the bomb.
    mouse(MouseButton::Right, false);
    frames(1);
    EXPECT_EQ(grab->SelectedRigidbody(), &body) << "the grab key alone never drops it";
    mouse(MouseButton::Left, false);
    frames(1);
    EXPECT_EQ(grab->SelectedRigidbody(), nullptr);
    EXPECT_FALSE(body.useGravity()) << "thrown, not dropped";
    // Ten times the accumulated length of 0.2121, as an impulse on a mass of 1 kg.
    EXPECT_NEAR(glm::length(body.velocity()), 2.121f, 0.05f);
}

TEST_F(GrabTest, MouseMovementWhileCarryingThrowsAlongTheView) {
    ExplosionCol& b = bombAhead(3);
    engine::Rigidbody& body = bodyOf(b.gameObject());
    frames(1);
    pickUpWithMouse();
    // The view is turned by hand, so the expected direction differs from the level one at pick-up:
    // the throw has to use the eye's present forward axis, while the mouse movement gives only the
    // strength.
    eye->transform().setEulerAngles(Vec3(-30, 0, 0));  // look up a little
    for (int i = 0; i < 3; ++i) {
        engine.input().addMouseDelta(Vec2(5, -5));  // 1.5 axis units on each axis in all
        frames(1);
    }
    EXPECT_NEAR(glm::length(grab->MouseDelta()), 0.2121f, kTolerance);
    const Vec3 forward = eye->transform().forward();
    EXPECT_NEAR(glm::length(grab->ThrowDirection() - forward), 0, kTolerance);

    mouse(MouseButton::Left, false);
    frames(1);
    EXPECT_EQ(grab->SelectedRigidbody(), nullptr);
    EXPECT_FALSE(body.isKinematic());
    const Vec3 velocity = body.velocity();
    EXPECT_NEAR(glm::length(velocity), 2.121f, 0.05f) << "an impulse of about 2.1 on 1 kg";
    EXPECT_GT(glm::dot(glm::normalize(velocity), forward), 0.99f);
}

TEST_F(GrabTest, ASmallMovementDropsTheBombWithGravityOn) {
    ExplosionCol& b = bombAhead(3);
    engine::Rigidbody& body = bodyOf(b.gameObject());
    // Off beforehand, so finding it on after the release proves that the drop switched it on.
    body.setUseGravity(false);
    frames(1);
    pickUpWithMouse();
    engine.input().addMouseDelta(Vec2(5, 0));  // 0.5 axis units: length 0.05
    frames(1);
    mouse(MouseButton::Left, false);
    frames(1);
    EXPECT_NEAR(glm::length(grab->MouseDelta()), 0.05f, kTolerance);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_TRUE(body.useGravity());
    // Only the sideways speed is checked, because gravity may already have added some downward
    // speed. A drop gives no push of its own.
    EXPECT_LT(glm::length(Vec3(body.velocity().x, 0, body.velocity().z)), 1e-3f);
    runGameSeconds(0.5);
    EXPECT_LT(body.velocity().y, -1.0f) << "falling";
}

TEST_F(GrabTest, ACarriedBombThatExplodesLeavesTheHandEmpty) {
    ExplosionCol& b = bombAhead(3);
    frames(1);
    pickUpWithMouse();
    runGameSeconds(0.5);
    // Armed only once it is being carried, so the hit below can set it off in the hand.
    b.isActivate = true;
    // A flying part hits the carried bomb.
    engine::GameObject& debris = game_test::buildingPart(engine, "Debris", Vec3(0, 1, 9), false);
    // About 6 units at 30 per second take 0.2 seconds, some 12 frames, well within the 60 the loop
    // allows.
    bodyOf(debris).setVelocity(Vec3(0, 0, -30));
    // The explosion destroys the bomb's object, after which b and its body must not be touched;
    // this reference can still be asked whether the object lives.
    engine::ObjectRef bombRef(b.gameObject());
    for (int i = 0; i < 60 && bombRef && !bombRef->isDestroying(); ++i) frames(1);
    ASSERT_TRUE(!bombRef || bombRef->isDestroying()) << "the bomb exploded";
    EXPECT_EQ(grab->SelectedRigidbody(), nullptr);
    // Select was still held when the bomb went, so this release reaches a grabber with nothing in
    // hand and must leave it that way.
    mouse(MouseButton::Left, false);
    frames(3);
    EXPECT_EQ(grab->SelectedRigidbody(), nullptr);
    EXPECT_FALSE(bombRef.alive());
}

// Phone: on-screen grab and select buttons, fingers fed as touches.
class PhoneGrabTest : public GrabTest {
  protected:
    PhoneGrabTest() {
        // The base constructor has already built the desktop scene; this flag turns the same
        // grabber over to the on-screen buttons.
        grab->isMobile = true;
        grabButton = &touchButton("GrabButton", Vec2(1000, 500));
        selectButton = &touchButton("SelectButton", Vec2(80, 500));
        grab->activateButton = *grabButton;
        grab->selectButton = *selectButton;
    }

    kits::fps::TouchButton& touchButton(const std::string& name, Vec2 topLeft) {
        engine::GameObject& o = object(name, &canvas());
        o.addComponent<engine::UiRect>(engine::UiRect::at({0, 0}, topLeft, {200, 200}));
        o.addComponent<engine::Image>();
        return o.addComponent<kits::fps::TouchButton>();
    }

    static constexpr int kGrabFinger = 1;
    static constexpr int kSelectFinger = 2;
    // Both points are the middles of their 200 x 200 buttons: (1000, 500) plus 100 each way, and
    // (80, 500) plus 100 each way.
    static constexpr Vec2 kOnGrab{1100, 600};
    static constexpr Vec2 kOnSelect{180, 600};

    // Grab held, then select tapped on the bomb in sight; the grab finger lifted after.
    void pickUpWithFingers() {
        engine.input().setFinger(kGrabFinger, kOnGrab);
        // Grab mode is on for a frame before select goes down, so the tap is a new press made with
        // the bomb in sight.
        frames(1);
        engine.input().setFinger(kSelectFinger, kOnSelect);
        frames(1);
        // Only the grab finger lifts. The select finger stays down to carry the bomb, and its
        // later moves are the swipe.
        engine.input().releaseFinger(kGrabFinger);
    }

    kits::fps::TouchButton* grabButton = nullptr;
    kits::fps::TouchButton* selectButton = nullptr;
};

TEST_F(PhoneGrabTest, TheButtonsPickUpAndCarry) {
    ExplosionCol& b = bombAhead(3);
    engine::Rigidbody& body = bodyOf(b.gameObject());
    frames(1);
    pickUpWithFingers();
    EXPECT_EQ(grab->SelectedRigidbody(), &body);
    EXPECT_TRUE(body.isKinematic());
    runGameSeconds(1.5);
    EXPECT_NEAR(glm::length(body.position() - Vec3(0, 1, 3)), 0, kTolerance);
}

TEST_F(PhoneGrabTest, AFastSwipeThrowsAtMostTheMaximumPower) {
    ExplosionCol& b = bombAhead(3);
    engine::Rigidbody& body = bodyOf(b.gameObject());
    frames(1);
    pickUpWithFingers();
    Vec2 finger = kOnSelect;
    for (int i = 0; i < 4; ++i) {
        // Power is the pixels moved this frame over the time held, times 0.1. After about four
        // frames, 120 / 0.067 * 0.1 would be near 180, so the limit decides the result, not the
        // swipe.
        finger += Vec2(0, -120);  // 7200 pixels per second upwards
        engine.input().setFinger(kSelectFinger, finger);
        frames(1);
        EXPECT_LE(grab->ThrowPower(), grab->maxThrowPower);
    }
    EXPECT_FLOAT_EQ(grab->ThrowPower(), grab->maxThrowPower);
    engine.input().releaseFinger(kSelectFinger);
    frames(1);
    EXPECT_EQ(grab->SelectedRigidbody(), nullptr);
    EXPECT_NEAR(glm::length(body.velocity()), grab->maxThrowPower * grab->mobileThrowMultiplier,
                0.5f);
    EXPECT_GT(body.velocity().z, 0.0f) << "along the camera's view";
}

TEST_F(PhoneGrabTest, ASlowSwipeThrowsByTheFingersSpeed) {
    ExplosionCol& b = bombAhead(3);
    engine::Rigidbody& body = bodyOf(b.gameObject());
    frames(1);
    pickUpWithFingers();
    // The long hold fixes the divisor: with the swipe frame it is a little over one second, so the
    // power comes out just under 0.6, inside the tolerance.
    runGameSeconds(1);
    Vec2 finger = kOnSelect;
    finger += Vec2(6, 0);  // 360 pixels per second after a second of holding
    engine.input().setFinger(kSelectFinger, finger);
    frames(1);
    // 6 pixels moved this frame, held about a second: 6 / 1 * 0.1
    EXPECT_NEAR(grab->ThrowPower(), 0.6f, 0.02f);
    // The throw uses the power measured in the last frame the finger was down; lifting it does not
    // reset the value first.
    engine.input().releaseFinger(kSelectFinger);
    frames(1);
    EXPECT_NEAR(glm::length(body.velocity()), 0.6f * grab->mobileThrowMultiplier, 0.1f);
}

TEST_F(PhoneGrabTest, ALetGoWithoutTheReleasedFlagDrops) {
    ExplosionCol& b = bombAhead(3);
    engine::Rigidbody& body = bodyOf(b.gameObject());
    body.setUseGravity(false);
    frames(1);
    pickUpWithFingers();
    Vec2 finger = kOnSelect;
    for (int i = 0; i < 3; ++i) {
        finger += Vec2(0, -120);
        engine.input().setFinger(kSelectFinger, finger);
        frames(1);
    }
    // A strong swipe is required here, otherwise the drop below could be put down to too little
    // power rather than to the missing release.
    ASSERT_GT(grab->ThrowPower(), 0.1f);
    selectButton->gameObject().setActive(false);  // the button goes away under the finger
    frames(1);
    EXPECT_EQ(grab->SelectedRigidbody(), nullptr);
    EXPECT_TRUE(body.useGravity());
    EXPECT_LT(glm::length(body.velocity()), 0.5f);
}

TEST_F(PhoneGrabTest, APickUpWhileTheGameIsStoppedGivesNoEndlessPower) {
    ExplosionCol& b = bombAhead(3);
    frames(1);
    // Stopped before the pick-up, so the held time is exactly zero when the finger moves 100
    // pixels. Dividing by it would give infinite power, hence the expected 0.
    engine.time().setTimeScale(0);
    pickUpWithFingers();
    engine.input().setFinger(kSelectFinger, kOnSelect + Vec2(0, -100));
    frames(1);
    EXPECT_EQ(grab->SelectedRigidbody(), &bodyOf(b.gameObject()));
    EXPECT_FLOAT_EQ(grab->ThrowPower(), 0.0f) << "no game time held: no speed to measure";
}

// Arming.
class ArmTest : public GrabTest {
  protected:
    ArmTest() {
        hint = &object("ArmHint");
        useButton = &object("UseButton");
        auto& sound = object("ArmSound").addComponent<engine::AudioSource>();
        arm = &object("Arming").addComponent<RayCastActive>();
        arm->textActive = *hint;
        arm->useButton = *useButton;
        arm->raycastOrigin = *eye;
        arm->audioSource = sound;
        // The clip is kept apart from the source, which starts without one; arming has to put it
        // there before playing.
        arm->bombActive = engine::synthesizeClick();
    }

    void pressE() {
        engine.input().setKey(engine::Key::E, true);
        frames(1);
        // The release gets a frame of its own, so that a second call is a new press and not the
        // same key still held.
        engine.input().setKey(engine::Key::E, false);
        frames(1);
    }

    std::uint64_t clicks() const { return arm->audioSource->playCount(); }

    engine::GameObject* hint = nullptr;
    engine::GameObject* useButton = nullptr;
    RayCastActive* arm = nullptr;
};

TEST_F(ArmTest, AnUnarmedBombInSightShowsTheHintAndEArmsItOnce) {
    ExplosionCol& b = bombAhead(2);
    frames(1);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(useButton->activeSelf());
    EXPECT_EQ(arm->CurrentInteractable(), &b.gameObject());
    pressE();
    EXPECT_TRUE(b.isActivate);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(arm->audioSource->clip, arm->bombActive);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(useButton->activeSelf());
    // The bomb is still in sight, so only its armed state can keep the second press from playing
    // the sound again.
    pressE();
    EXPECT_EQ(clicks(), 1u) << "an armed bomb is not armed again";
}

TEST_F(ArmTest, AnArmedBombShowsNothingAndENothingDoes) {
    bombAhead(2, true);
    frames(1);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(useButton->activeSelf());
    EXPECT_EQ(arm->CurrentInteractable(), nullptr);
    pressE();
    // Called directly, as the on-screen button would, to show that it too does nothing without a
    // current target.
    arm->ActivateExplosion();
    EXPECT_EQ(clicks(), 0u);
}

TEST_F(ArmTest, TheUseButtonArmsTheBombInSight) {
    ExplosionCol& b = bombAhead(2);
    // The frame lets the ray find the bomb; the call after it arms that target at once, with no
    // further frame.
    frames(1);
    arm->ActivateExplosion();
    EXPECT_TRUE(b.isActivate);
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(ArmTest, NothingToArmOutOfReachOrWithoutABomb) {
    bombAhead(6);
    engine::GameObject& crate = object("Crate");
    crate.setTag("Interact");
    // The near face of the crate is 2.5 units from the eye, well within reach, so distance cannot
    // be what keeps the hint hidden.
    crate.transform().setPosition(Vec3(3, 1, 0));
    crate.addComponent<engine::BoxCollider>(Vec3(1));
    frames(1);
    EXPECT_FALSE(hint->activeSelf()) << "5 units of reach";
    eye->transform().setEulerAngles(Vec3(0, 90, 0));
    frames(1);
    EXPECT_FALSE(hint->activeSelf()) << "an Interact object without ExplosionCol";
    pressE();
    EXPECT_EQ(clicks(), 0u);
}

}  // namespace
