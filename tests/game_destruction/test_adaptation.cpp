// The phone and desktop adaptations of a scene when it starts.

#include <vector>

#include "game/destruction/raycast_controller.h"
#include "game/flow/controller.h"
#include "game/flow/device_type.h"
#include "game/flow/game_stop.h"
#include "kits/fps/first_person_input.h"
#include "tests/game_destruction/game_fixture.h"

namespace {

using game_test::GameFixture;

// Runs one frame of a small scene and checks what DeviceType and Controller made of it on a
// desktop and on a phone. The device comes from the fake SDK, which the base fixture resets to a
// desktop, so a phone test has to set the flag before that frame. The adapter tests build their
// scene with adapter(), which also fills the pointers the checks read. Starting values are mostly
// the opposite of the expected ones, so a check cannot pass on a value nobody touched.
class AdaptationTest : public GameFixture {
  protected:
    // Leaves the phone objects active and the desktop ones hidden, the reverse of what a desktop
    // start should give. Changes made to the returned component before the first frame still
    // count.
    DeviceType& adapter() {
        input = &object("Player").addComponent<kits::fps::FirstPersonInput>();
        grab = &object("Grabber").addComponent<RaycastController>();
        auto& device = object("DeviceType").addComponent<DeviceType>();
        device.inputPlayer = *input;
        device.rayBool = *grab;
        for (const char* name : {"Joystick", "LookPad"}) {
            phoneUi.push_back(&object(name));
            device.mobileUI.emplace_back(*phoneUi.back());
        }
        for (const char* name : {"Crosshair", "KeysHint"}) {
            desktopUi.push_back(&object(name));
            desktopUi.back()->setActive(false);
            device.PCui.emplace_back(*desktopUi.back());
        }
        return device;
    }

    // Null until adapter() has run, so a test must call it before using these.
    kits::fps::FirstPersonInput* input = nullptr;
    RaycastController* grab = nullptr;
    std::vector<engine::GameObject*> phoneUi;
    std::vector<engine::GameObject*> desktopUi;
};

TEST_F(AdaptationTest, ADesktopSceneStartsWithAllShadowsAndTheCursorAsItsReasonsAskFor) {
    engine.quality().shadows = engine::ShadowQuality::Disable;
    adapter();
    input->mobileInput = true;
    frames(1);
    EXPECT_EQ(engine.quality().shadows, engine::ShadowQuality::All);
    // No panel that must be clicked: mouse look, hidden and locked.
    EXPECT_FALSE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::Locked);
    // No frame is stepped after this, so opening the stop must itself update the cursor.
    GameStop::of(engine).open(StopReason::Tutorial);
    EXPECT_TRUE(engine.cursor().visible) << "under the tutorial the cursor is shown and free";
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    EXPECT_FALSE(input->mobileInput);
    EXPECT_FALSE(grab->isMobile);
    for (auto* o : phoneUi) EXPECT_FALSE(o->activeSelf()) << o->name();
    for (auto* o : desktopUi) EXPECT_TRUE(o->activeSelf()) << o->name();
}

TEST_F(AdaptationTest, ADesktopSceneWithoutDesktopObjectsStartsLocked) {
    DeviceType& device = adapter();
    // The desktop objects still exist but the adapter no longer lists them, which shows that the
    // cursor lock does not depend on that list.
    device.PCui.clear();
    frames(1);
    EXPECT_FALSE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::Locked);
}

TEST_F(AdaptationTest, APhoneSceneStartsWithoutShadowsOnTheOnScreenControls) {
    sdk().device.mobile = true;
    adapter();
    engine.cursor().visible = false;
    engine.cursor().lockState = engine::CursorLockMode::Locked;
    // Reverses the state adapter() left, so both groups have to change on a phone too.
    for (auto* o : phoneUi) o->setActive(false);
    for (auto* o : desktopUi) o->setActive(true);
    frames(1);
    EXPECT_EQ(engine.quality().shadows, engine::ShadowQuality::Disable);
    EXPECT_TRUE(engine.cursor().visible);
    EXPECT_EQ(engine.cursor().lockState, engine::CursorLockMode::None);
    EXPECT_TRUE(grab->isMobile);
    EXPECT_TRUE(input->mobileInput);
    for (auto* o : phoneUi) EXPECT_TRUE(o->activeSelf()) << o->name();
    for (auto* o : desktopUi) EXPECT_FALSE(o->activeSelf()) << o->name();
}

class ControllerTest : public GameFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ControllerTest, ShowsTheDevicesVariantsAndHidesNothing) {
    const bool phone = GetParam();
    sdk().device.mobile = phone;
    auto& controller = object("Controller").addComponent<Controller>();
    engine::GameObject& pcGame = object("PcGame");
    engine::GameObject& mobileGame = object("MobileGame");
    engine::GameObject& pcCustom = object("PcCustom");
    engine::GameObject& mobileCustom = object("MobileCustom");
    for (auto* o : {&pcGame, &mobileGame, &pcCustom, &mobileCustom}) o->setActive(false);
    // The phone run depends on this: pcCustom must stay active there, while pcGame is inactive
    // only because it started that way.
    pcCustom.setActive(true);  // as the scene set it
    controller.pcGame = pcGame;
    controller.mobileGame = mobileGame;
    controller.pcCustom = pcCustom;
    controller.mobileCustom = mobileCustom;
    frames(1);
    EXPECT_EQ(mobileGame.activeSelf(), phone);
    EXPECT_EQ(mobileCustom.activeSelf(), phone);
    EXPECT_EQ(pcGame.activeSelf(), !phone);
    EXPECT_TRUE(pcCustom.activeSelf()) << "nothing is hidden";
}

// Bool() yields false and then true, so the suite runs once as Desktop and once as Phone.
INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, ControllerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Phone" : "Desktop"; });

}  // namespace
