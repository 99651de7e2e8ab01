// The first-person player: camera look from the mouse or the look pad, and walking
// from the keyboard or the on-screen joystick.

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/first_person_walker.h"
#include "kits/fps/camera_look.h"
#include "kits/fps/first_person_input.h"
#include "kits/fps/joystick.h"
#include "kits/fps/look_pad.h"
#include "tests/ui/ui_test_support.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using kits::fps::CameraLook;
using kits::fps::FirstPersonInput;
using kits::fps::Joystick;
using kits::fps::LookPad;

float yawOf(const engine::Transform& t) {
    Vec3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

class FirstPersonTest : public ui_test::UiFixture {
  protected:
    FirstPersonTest() {
        auto& ground = engine.createObject("Ground");
        ground.transform().setPosition(Vec3(0, -0.5f, 0));
        ground.addComponent<engine::BoxCollider>(Vec3(200, 1, 200));
        player = &engine.createObject("Player");
        player->transform().setPosition(Vec3(0, 1.02f, 0));
        player->addComponent<engine::CharacterController>();
        player->addComponent<engine::FirstPersonWalker>();
        input = &player->addComponent<FirstPersonInput>();
        auto& head = engine.createObject("Main Camera", player);
        head.transform().setLocalPosition(Vec3(0, 0.7f, 0));
        look = &head.addComponent<CameraLook>();
        pad = &element("LookPad", {640, 0}, {640, 720}).addComponent<LookPad>();
        stick = &element("Joystick", {40, 480}, {200, 200}).addComponent<Joystick>();
        engine.step();
    }
    void mouse(Vec2 delta) {
        engine.input().addMouseDelta(delta);
        engine.step();
    }
    void finger(int id, Vec2 p) {
        engine.input().setFinger(id, p);
        engine.step();
    }
    engine::GameObject* player;
    FirstPersonInput* input;
    CameraLook* look;
    LookPad* pad;
    Joystick* stick;
};

TEST_F(FirstPersonTest, TheMouseTurnsTheBodyAndPitchesTheCameraBySensitivity) {
    look->sensitivity = 2;
    mouse({30, 0});  // "Mouse X" 3 -> 6 degrees to the right
    EXPECT_NEAR(yawOf(player->transform()), 6, 1e-3);
    mouse({0, -20});  // pointer up: "Mouse Y" 2 -> looks up 4 degrees
    EXPECT_NEAR(look->pitch(), -4, 1e-3);
    EXPECT_NEAR(yawOf(look->transform()), 6, 1e-3);
    mouse({0, 5000});  // far down: held at the limit
    EXPECT_NEAR(look->pitch(), look->maxPitch, 1e-3);
}

TEST_F(FirstPersonTest, ASetBodyIsTurnedByYawInsteadOfTheParent) {
    // The camera sits on a mount below the body: the mount must not turn.
    auto& mount = engine.createObject("Mount", player);
    look->gameObject().transform().setParent(&mount.transform(), false);
    look->body = player;
    look->sensitivity = 2;
    mouse({30, 0});
    EXPECT_NEAR(yawOf(player->transform()), 6, 1e-3);
    EXPECT_NEAR(yawOf(mount.transform()), 6, 1e-3) << "carried along by the body";
    EXPECT_NEAR(std::abs(mount.transform().localRotation().w), 1, 1e-6) << "not turned itself";

    // A copy of the tree turns its own body, not the original's.
    engine::GameObject& copy = engine.instantiate(*player);
    auto* copiedLook = copy.getComponentInChildren<CameraLook>();
    ASSERT_NE(copiedLook, nullptr);
    EXPECT_EQ(copiedLook->body.get(), &copy);
    look->setEnabled(false);
    mouse({30, 0});
    EXPECT_NEAR(yawOf(copy.transform()), 12, 1e-3);
    EXPECT_NEAR(yawOf(player->transform()), 6, 1e-3);
}

TEST_F(FirstPersonTest, ADisabledLookOrAStoppedGameDoesNotTurn) {
    look->setEnabled(false);
    mouse({50, 50});
    EXPECT_NEAR(yawOf(player->transform()), 0, 1e-4);
    look->setEnabled(true);
    engine.time().setTimeScale(0);
    mouse({50, 50});
    EXPECT_NEAR(yawOf(player->transform()), 0, 1e-4);
    EXPECT_NEAR(look->pitch(), 0, 1e-4);
}

TEST_F(FirstPersonTest, OnAPhoneTheLookPadTurnsAndTheMouseDoesNot) {
    input->mobileInput = true;
    look->sensitivity = 2;
    pad->sensitivity = 0.1f;
    ASSERT_TRUE(look->usesLookPad());
    mouse({50, 0});
    EXPECT_NEAR(yawOf(player->transform()), 0, 1e-4);
    finger(1, {900, 300});
    finger(1, {930, 300});  // 30 px in one frame: 1800 px/s * 0.1 * dt * 2 = 6 degrees
    EXPECT_NEAR(yawOf(player->transform()), 6, 1e-2);
    finger(1, {930, 280});  // up: looks up
    EXPECT_NEAR(look->pitch(), -4, 1e-2);
}

TEST_F(FirstPersonTest, TheKeyboardWalksOnDesktopAndTheJoystickOnAPhone) {
    engine.input().setKey(engine::Key::W, true);
    for (int i = 0; i < 60; ++i) engine.step();
    engine.input().setKey(engine::Key::W, false);
    float walked = player->transform().position().z;
    EXPECT_GT(walked, 1.0f);

    input->mobileInput = true;
    input->joystick = *stick;
    for (int i = 0; i < 60; ++i) engine.step();  // the keyboard's axis runs out; no stick
    float rested = player->transform().position().z;
    for (int i = 0; i < 30; ++i) engine.step();
    EXPECT_NEAR(player->transform().position().z, rested, 1e-3);
    engine.input().setKey(engine::Key::W, true);  // ignored on a phone
    finger(0, {140, 580});
    finger(0, {140, 480});  // stick fully up: forward at walking speed
    for (int i = 0; i < 60; ++i) engine.step();
    EXPECT_NEAR(player->transform().position().z - rested, 5.0f, 0.3f);
    EXPECT_NEAR(player->transform().position().x, 0, 1e-2);
}

}  // namespace
