// Sound, look sensitivity and language: applied when a scene starts, remembered in the
// preference store.

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/ui.h"
#include "game/flow/audio_control.h"
#include "game/flow/load_level.h"
#include "game/flow/sensetive.h"
#include "kits/fps/camera_look.h"
#include "kits/localization/localization.h"
#include "kits/localization/localized_text.h"
#include "tests/game_flow/flow_world.h"

namespace flow_test {
namespace {

using PlayerSettings = FlowTest;

std::string soundPicture(engine::Engine& e) {
    return e.find("SoundIcon")->getComponent<engine::Image>()->sprite;
}

TEST_F(PlayerSettings, SoundIsOnAtFirstRunAndStoredAtOnce) {
    world.open("Menu");
    // The fallback of -1 separates a missing key from a stored 0 or 1.
    EXPECT_EQ(engine().prefs().getInt("sound", -1), 1);
    EXPECT_FLOAT_EQ(engine::audioListener(engine()).volume, 1.0f);
    EXPECT_EQ(soundPicture(engine()), "Menu/SoundOn");
}

TEST_F(PlayerSettings, EachPressOfTheSoundButtonFlipsAndStoresTheSetting) {
    // Starting from the first-run value of 1, the two taps take the setting to 0 and back to 1.
    // Preference, listener volume and icon are checked together after each tap because they must
    // not drift apart.
    world.open("Menu");
    tap("SoundButton");
    EXPECT_EQ(engine().prefs().getInt("sound", -1), 0);
    EXPECT_FLOAT_EQ(engine::audioListener(engine()).volume, 0.0f);
    EXPECT_EQ(soundPicture(engine()), "Menu/SoundOff");
    tap("SoundButton");
    EXPECT_EQ(engine().prefs().getInt("sound", -1), 1);
    EXPECT_FLOAT_EQ(engine::audioListener(engine()).volume, 1.0f);
    EXPECT_EQ(soundPicture(engine()), "Menu/SoundOn");
}

TEST_F(PlayerSettings, SceneChangesPlayAtFullVolumeUntilASceneAppliesTheSettingAgain) {
    engine().prefs().setInt("sound", 0);
    world.openTestScene(
        [](engine::Engine& e) { e.createObject("PausePanel").addComponent<LoadLevel>(); });
    // This scene has nothing that applies the stored setting, so the muted volume is set by hand.
    // Without it the later check for full volume would prove nothing.
    engine::audioListener(engine()).volume = 0;  // as the menu left it
    engine().findObjectOfType<LoadLevel>()->ExitGame();
    // Stepping stops as soon as the menu is the active scene, before its components start. That is
    // the one moment when the volume set by the scene change can be seen.
    ASSERT_TRUE(world.stepUntil([&] { return engine().scenes().activeSceneName() == "Menu"; }, 2));
    // The menu is built but has not started: the change itself set full volume.
    EXPECT_FLOAT_EQ(engine::audioListener(engine()).volume, 1.0f);
    // One frame lets the menu's components start and read the stored 0.
    world.frames(1);
    EXPECT_FLOAT_EQ(engine::audioListener(engine()).volume, 0.0f) << "the menu applies 'off' again";
    EXPECT_EQ(soundPicture(engine()), "Menu/SoundOff");
}

// Plain pointers to components that belong to the open scene; do not use them once the world has
// been reset.
struct SensitivityScene {
    engine::Slider* slider;
    kits::fps::CameraLook* look;
};

SensitivityScene openSensitivityScene(FlowWorld& world, float sliderStart) {
    world.openTestScene([sliderStart](engine::Engine& e) {
        engine::GameObject& canvas = e.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        // The slider runs from 0.5 to 6 and starts at sliderStart. The values used by the tests,
        // such as 3.5 and 4.25, lie inside that range, so clamping plays no part in the results.
        auto& slider =
            e.createObject("Slider", &canvas).addComponent<engine::Slider>(0.5f, 6.0f, sliderStart);
        auto& look = e.createObject("Camera").addComponent<kits::fps::CameraLook>();
        // No test expects a sensitivity of 1, so any expected value found here later must have
        // been written by Sensetive.
        look.sensitivity = 1;
        auto& settings = e.createObject("Sensetive").addComponent<Sensetive>();
        settings.volumeSlider = slider;
        settings.camera = look;
    });
    auto& e = world.engine();
    return {e.find("Slider")->getComponent<engine::Slider>(),
            e.find("Camera")->getComponent<kits::fps::CameraLook>()};
}

TEST_F(PlayerSettings, AStoredSensitivityMovesTheSliderAndTheCameraLook) {
    // Stored before the scene opens, since the setting is read at its start. It differs from the
    // slider's own 2.0, which shows that the stored value wins.
    engine().prefs().setFloat("sensa", 3.5f);
    const SensitivityScene scene = openSensitivityScene(world, 2.0f);
    EXPECT_FLOAT_EQ(scene.slider->value(), 3.5f);
    EXPECT_FLOAT_EQ(scene.look->sensitivity, 3.5f);
    EXPECT_FLOAT_EQ(engine().prefs().getFloat("sensa"), 3.5f);
}

TEST_F(PlayerSettings, WithoutAStoredSensitivityTheSliderStartsAtTwo) {
    // The slider already stands at the default of 2, so setting it there changes nothing and
    // raises no change event.
    const SensitivityScene scene = openSensitivityScene(world, 2.0f);
    EXPECT_FLOAT_EQ(scene.slider->value(), 2.0f);
    EXPECT_FLOAT_EQ(scene.look->sensitivity, 2.0f);
    EXPECT_FALSE(engine().prefs().hasKey("sensa")) << "nothing changed, nothing stored";

    world.reset();
    // Here the slider starts at 1, so moving it to 2 is a real change, and the change handler
    // stores the value.
    const SensitivityScene moved = openSensitivityScene(world, 1.0f);
    EXPECT_FLOAT_EQ(moved.slider->value(), 2.0f);
    EXPECT_FLOAT_EQ(engine().prefs().getFloat("sensa"), 2.0f)
        << "moving the slider to the default raised its change event";
}

TEST_F(PlayerSettings, MovingTheSliderAppliesAndStoresTheSensitivity) {
    const SensitivityScene scene = openSensitivityScene(world, 2.0f);
    // A single setValue has to reach both the camera look and the preference store through the
    // slider's change event.
    scene.slider->setValue(4.25f);
    EXPECT_FLOAT_EQ(scene.look->sensitivity, 4.25f);
    EXPECT_FLOAT_EQ(engine().prefs().getFloat("sensa"), 4.25f);
}

TEST_F(PlayerSettings, TheMenuSliderKeepsTheStoredSensitivity) {
    engine().prefs().setFloat("sensa", 3.5f);
    world.open("Menu");
    EXPECT_FLOAT_EQ(object("SensitivitySlider").getComponent<engine::Slider>()->value(), 3.5f);
}

// Every shown localized text shows the table's text in `code`; returns how many.
int expectShownTextsIn(engine::Engine& e, const std::string& code) {
    auto& words = kits::localization::Localization::of(e);
    int checked = 0;
    // The search is run without asking for inactive objects, so texts on hidden panels are skipped
    // until their panel is shown.
    for (auto* localized : e.findObjectsOfType<kits::localization::LocalizedText>()) {
        const auto expected = words.table().find(localized->phrase, code);
        EXPECT_TRUE(expected.has_value()) << localized->phrase << " has no " << code << " text";
        // A phrase without an entry is compared with an empty text, so the loop carries on and
        // reports the remaining phrases too.
        EXPECT_EQ(localized->gameObject().getComponent<engine::Text>()->text, expected.value_or(""))
            << localized->phrase;
        ++checked;
    }
    // Callers compare the count with a minimum; otherwise a scene without localized texts would
    // pass with nothing checked.
    return checked;
}

// The menu and both loading panels.
void expectMenuIn(FlowWorld& world, const std::string& code) {
    auto& e = world.engine();
    EXPECT_GT(expectShownTextsIn(e, code), 8);
    // The tap brings up the loading panel, whose texts are then among the shown ones.
    e.system<engine::UiSystem>().tap("LevelButton1");
    EXPECT_GE(expectShownTextsIn(e, code), 3);
    // The first tap has left the menu in its loading state, so it is opened afresh before the
    // second button is tried.
    world.open("Menu");
    e.system<engine::UiSystem>().tap("SandboxButton");
    EXPECT_GE(expectShownTextsIn(e, code), 3);
}

TEST_F(PlayerSettings, TheStartupSceneTakesRussianAsRussianAndEverythingElseAsEnglish) {
    // The language reported by the SDK, the language name the game must choose, and the code of
    // that language in the phrase table.
    struct Case {
        LanguageType sdk;
        const char* language;
        const char* code;
    };
    for (const Case& c : {Case{LanguageType::Russian, "Russian", "ru"},
                          Case{LanguageType::Turkish, "English", "en"},
                          Case{LanguageType::Ukrainian, "English", "en"},
                          Case{LanguageType::Japanese, "English", "en"},
                          Case{LanguageType::English, "English", "en"}}) {
        world.reset();
        // Start from the language that is not expected: English before the Russian case, Russian
        // before the others. A startup scene that left the language alone would then fail in every
        // case.
        kits::localization::Localization::of(engine()).setCurrentLanguage(
            c.sdk == LanguageType::Russian ? "English" : "Russian");
        world.language.current = c.sdk;
        world.open("Startup");
        // Two frames are enough for the startup scene to choose the language and move on to the
        // menu.
        world.frames(2);
        EXPECT_EQ(engine().scenes().activeSceneName(), "Menu");
        EXPECT_EQ(kits::localization::Localization::of(engine()).currentLanguage(), c.language);
        expectMenuIn(world, c.code);
    }
}

}  // namespace
}  // namespace flow_test
