// The settings panel: what each quality asks of the renderer, the player's volume gain
// beside the sound switch, the key bindings store (conflicts, stored text), and where
// the panel lies on wide and narrow screens.

#include <regex>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/render_world.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_layout.h"
#include "game/flow/key_bindings.h"
#include "game/flow/player_settings.h"
#include "kits/localization/localization.h"
#include "tests/game_flow/flow_world.h"

namespace flow_test {
namespace {

// Drives the settings through the real scenes: tests tap the panel's buttons or call the settings
// and bindings objects directly, then read the outcome from the renderer settings, the audio
// listener, the preferences, the laid out interface or the translated phrases. They share one
// engine for the whole process, so the state they touch has to be put back before each test, on
// top of the world's own reset. Device facts, screen sizes and stored preferences are set before
// the scene or object that reads them is opened or reloaded.
class SettingsPanelTest : public FlowTest {
  protected:
    // The base reset comes first, then the values these tests change: renderer settings, device
    // description, gain, shadow mode and key bindings. Without this, a Low quality or a rebound
    // key from one test would decide the result of the next.
    void SetUp() override {
        FlowTest::SetUp();
        render() = engine::RenderSettings{};
        device() = engine::RenderDevice{};
        engine::audioListener(engine()).gain = 1;
        engine().quality().shadows = engine::ShadowQuality::All;
        Bindings(engine()).reset();
    }
    // Returns a reference into the engine's render world, so assigning to `render()` or `device()`
    // changes what the engine itself uses, not a copy.
    engine::RenderSettings& render() { return engine().system<engine::RenderWorld>().settings(); }
    engine::RenderDevice& device() { return engine().system<engine::RenderWorld>().device(); }
};

// One run of the quality test: `button` is the object tapped and `software` is the device it is
// tapped on. The fields after them are the values expected from the renderer, and `name` becomes
// the test's suffix.
struct QualityCase {
    const char* name;
    const char* button;
    bool software;
    int antiAliasing;
    int shadowMapSize;
    bool patterns;
    float particles;
    float renderScale;
    engine::ShadowQuality shadows;
};

class QualityLevels : public SettingsPanelTest, public testing::WithParamInterface<QualityCase> {};

TEST_P(QualityLevels, AskTheRendererForTheirSamplesShadowsPatternsParticlesAndScale) {
    const QualityCase& c = GetParam();
    // The device is described before the menu opens, because the Auto rows expect a different
    // outcome for a software renderer than for a hardware one.
    device().known = true;
    device().software = c.software;
    world.open("Menu");
    tap("SettingsButton");
    tap(c.button);
    EXPECT_EQ(render().antiAliasing, c.antiAliasing);
    EXPECT_EQ(render().shadowMapSize, c.shadowMapSize);
    EXPECT_EQ(render().surfacePatterns, c.patterns);
    EXPECT_FLOAT_EQ(render().particleShare, c.particles);
    EXPECT_FLOAT_EQ(render().renderScale, c.renderScale);
    EXPECT_EQ(engine().quality().shadows, c.shadows);
    // A scene change keeps the choice: the next scene applies it after its adaptation.
    world.open("Level1");
    // For the Low row these three must still read 0, Disable and 0.6 after the level has loaded,
    // although the level's start has its own say over the shadows.
    EXPECT_EQ(render().shadowMapSize, c.shadowMapSize);
    EXPECT_EQ(engine().quality().shadows, c.shadows);
    EXPECT_FLOAT_EQ(render().renderScale, c.renderScale);
}

constexpr auto kOff = engine::ShadowQuality::Disable;
constexpr auto kAll = engine::ShadowQuality::All;
// Auto on a software device must equal the Low row, and Auto on hardware must equal High. High
// chosen by hand on a software device still gets 4 samples and a 2048 map, so a player's explicit
// choice is not lowered to suit the device.
INSTANTIATE_TEST_SUITE_P(
    Settings, QualityLevels,
    testing::Values(
        QualityCase{"Low", "QualityLow", false, 1, 0, false, 0.4f, 0.6f, kOff},
        QualityCase{"Medium", "QualityMedium", false, 2, 1024, true, 0.7f, 0.85f, kAll},
        QualityCase{"HighOnSoftware", "QualityHigh", true, 4, 2048, true, 1.0f, 1.0f, kAll},
        QualityCase{"AutoOnSoftware", "QualityAuto", true, 1, 0, false, 0.4f, 0.6f, kOff},
        QualityCase{"AutoOnHardware", "QualityAuto", false, 4, 2048, true, 1.0f, 1.0f, kAll}),
    [](const testing::TestParamInfo<QualityCase>& info) { return std::string(info.param.name); });

// Nothing is tapped here, so the values are those left by the fixture and the level's start. The
// missing key matters as well: opening a level must not store a quality the player never picked.
TEST_F(SettingsPanelTest, UntilThePlayerChoosesTheAdaptationAndTheEngineDefaultsHold) {
    world.open("Level1");
    EXPECT_EQ(engine().quality().shadows, engine::ShadowQuality::All);
    EXPECT_EQ(render().antiAliasing, 4);
    EXPECT_EQ(render().shadowMapSize, 2048);
    EXPECT_FALSE(engine().prefs().hasKey("quality"));
}

TEST_F(SettingsPanelTest, ResetDropsTheChoiceAndGivesTheShadowsBackToTheAdaptation) {
    world.open("Level1");
    auto* settings = engine().findObjectOfType<PlayerSettings>();
    ASSERT_NE(settings, nullptr);
    // Low is set on the object itself instead of through the panel. The Disable it causes gives
    // the later reset something to undo.
    settings->SetQuality(GraphicsQuality::Low);
    EXPECT_EQ(engine().quality().shadows, engine::ShadowQuality::Disable);
    settings->ResetToDefaults();
    EXPECT_EQ(engine().quality().shadows, engine::ShadowQuality::All);
    EXPECT_EQ(render().antiAliasing, 4);
    EXPECT_FLOAT_EQ(render().renderScale, 1.0f);
    // The keys must be gone, not overwritten with default values, so that a later start still
    // counts as one where the player has not chosen.
    EXPECT_FALSE(engine().prefs().hasKey("quality"));
    EXPECT_FALSE(engine().prefs().hasKey("renderScale"));
}

struct ScreenCase {
    const char* name;
    const char* scene;
    int width, height;
    const char* box;  // "SettingsBox", or "BindingsBox" (opened from it)
    bool narrow;      // narrower than the box: it shrinks, else it keeps its size
};

// Gives the screen its size back after the test.
class ScreenSizeTest : public SettingsPanelTest {
  protected:
    // The screen goes back first, then the base class finishes its own teardown.
    void TearDown() override {
        engine().screen() = screen_;
        SettingsPanelTest::TearDown();
    }
    void resize(int width, int height) {
        engine().screen().width = width;
        engine().screen().height = height;
    }

  private:
    // Taken at construction, so it holds the size from before the test's first `resize`.
    engine::Screen screen_ = engine().screen();
};

class SettingsOnScreen : public ScreenSizeTest, public testing::WithParamInterface<ScreenCase> {};

// Climbs the parent chain starting at the object itself, so `root` counts as within itself.
// Reaching a transform without a parent means the object hangs elsewhere, and the answer is false.
bool within(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

TEST_P(SettingsOnScreen, FitsAcrossWithAMarginWhereNarrowAndKeepsItsSizeElsewhere) {
    const ScreenCase& c = GetParam();
    resize(c.width, c.height);
    world.open(c.scene);
    if (std::string(c.scene) != "Menu") {  // paused over the tutorial
        // Escape is held for one frame and released for another, so the level sees a single press.
        // The settings button tapped next is reached from the paused level.
        engine().input().setKey(engine::Key::Escape, true);
        world.frames(1);
        engine().input().setKey(engine::Key::Escape, false);
        world.frames(1);
    }
    tap("SettingsButton");
    // The bindings box is opened from within the settings panel, so it always takes both taps, in
    // this order.
    if (std::string(c.box) == "BindingsBox") tap("BindingsButton");
    world.frames(1);

    const engine::GameObject& box = object(c.box);
    // The vector has to outlive `boxNode`, which points at one of its elements. It is const, so
    // nothing can reallocate it meanwhile.
    const std::vector<engine::UiNode> nodes = engine::layoutInterface(engine());
    const engine::UiNode* boxNode = nullptr;
    for (const engine::UiNode& node : nodes)
        if (node.object == &box) boxNode = &node;
    ASSERT_NE(boxNode, nullptr);
    // Screen pixels per reference pixel of the canvas, and the box's own share of it.
    const float canvasScale = boxNode->canvas->scaleFor(c.width, c.height);
    // The node's scale includes the canvas scale. Dividing that out leaves only the shrink applied
    // to the box: 1 means built size, and 0.8 would mean four fifths of it.
    const float share = boxNode->scale.x / canvasScale;
    const float built = box.getComponent<engine::UiRect>()->sizeDelta.x * canvasScale;
    if (!c.narrow) {
        EXPECT_FLOAT_EQ(share, 1.0f);
        EXPECT_NEAR(boxNode->rect.width, built, 0.01f);
        // The margin checks below apply only to boxes that had to shrink.
        return;
    }
    EXPECT_LT(share, 1.0f);
    // 40 reference pixels at either side, and every row's label, slider, value and
    // button inside the box.
    const float margin = 40 * canvasScale - 0.01f;
    // The margin was converted to screen pixels and loosened by 0.01 for rounding: at a canvas
    // scale of 0.5 it would be 19.99 pixels on either side.
    EXPECT_GE(boxNode->rect.x, margin);
    EXPECT_LE(boxNode->rect.x + boxNode->rect.width, static_cast<float>(c.width) - margin);
    for (const engine::UiNode& node : nodes) {
        // The layout covers the whole interface, including what lies outside the panel, so nodes
        // not under the box are skipped. The box's own node passes this filter and meets its
        // limits trivially.
        if (!within(*node.object, box)) continue;
        EXPECT_GE(node.rect.x, boxNode->rect.x - 0.01f) << node.object->name();
        EXPECT_LE(node.rect.x + node.rect.width, boxNode->rect.x + boxNode->rect.width + 0.01f)
            << node.object->name();
    }
}

// The rows cross both boxes with the menu and a level. The narrow ones are the screens taller than
// they are wide, while 1280 by 1024 is still wide enough for the bindings box at full size.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsOnScreen,
    testing::Values(ScreenCase{"MenuLandscape", "Menu", 1280, 720, "SettingsBox", false},
                    ScreenCase{"LevelLandscape", "Level1", 1920, 1080, "SettingsBox", false},
                    ScreenCase{"BindingsLandscape", "Menu", 1280, 1024, "BindingsBox", false},
                    ScreenCase{"MenuPortraitPhone", "Menu", 540, 960, "SettingsBox", true},
                    ScreenCase{"LevelPortraitPhone", "Level1", 1080, 1920, "SettingsBox", true},
                    ScreenCase{"LevelPortraitWindow", "Level1", 720, 1000, "SettingsBox", true},
                    ScreenCase{"BindingsPortrait", "Menu", 720, 1280, "BindingsBox", true}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenSizeTest, TheOpenPanelFollowsATurnedPhone) {
    resize(540, 960);
    world.open("Menu");
    tap("SettingsButton");
    world.frames(1);
    // The reference is kept across both turns, so the checks follow the same panel while it stays
    // open, without reopening it.
    const engine::Transform& box = object("SettingsBox").transform();
    const float portrait = box.localScale().x;
    EXPECT_LT(portrait, 1.0f);
    resize(960, 540);
    world.frames(1);
    EXPECT_FLOAT_EQ(box.localScale().x, 1.0f);
    resize(540, 960);
    world.frames(1);
    // Coming back to portrait must give the first scale again. A panel that multiplied its shrink
    // into the current scale, instead of working it out afresh, would drift here.
    EXPECT_FLOAT_EQ(box.localScale().x, portrait);
}

TEST_F(SettingsPanelTest, TheSoftwareRendererHintShowsUntilLowIsChosen) {
    // The device is set before the menu opens, so the hint is judged against a software renderer
    // from the first frame.
    device().known = true;
    device().software = true;
    device().renderer = "llvmpipe (LLVM 15.0.6, 256 bits)";
    world.open("Menu");
    EXPECT_TRUE(object("MenuSoftwareHint").activeSelf());
    tap("SettingsButton");
    tap("QualityLow");
    world.frames(1);
    // Looked up with inactive objects included, since the hint is expected to be hidden by now and
    // `object()` fails the test when it finds no active one.
    ASSERT_NE(engine().findIncludingInactive("SoftwareHint"), nullptr);
    EXPECT_FALSE(engine().findIncludingInactive("SoftwareHint")->activeSelf());
    tap("SettingsBackButton");
    EXPECT_FALSE(engine().findIncludingInactive("MenuSoftwareHint")->activeSelf());
}

TEST_F(SettingsPanelTest, TheFullScreenToggleFollowsF11WhileThePanelIsOpen) {
    world.open("Menu");
    tap("SettingsButton");
    auto* toggle = object("FullScreenToggle").getComponent<engine::Toggle>();
    ASSERT_NE(toggle, nullptr);
    // The starting state is read instead of assumed, so the test works whether or not the shared
    // screen is in full screen.
    const bool before = engine().screen().fullScreen;
    EXPECT_EQ(toggle->isOn(), before);
    engine().screen().fullScreen = !before;  // as the window's F11 does
    world.frames(1);
    EXPECT_EQ(toggle->isOn(), !before);
    // Besides testing the way back, this leaves the shared screen as the test found it.
    engine().screen().fullScreen = before;
    world.frames(1);
    EXPECT_EQ(toggle->isOn(), before);
}

TEST_F(SettingsPanelTest, TheVolumeIsAGainOfItsOwnOnTopOfTheSoundSwitch) {
    world.open("Menu");
    tap("SettingsButton");
    world.frames(1);
    auto* slider = engine().find("VolumeSlider")->getComponent<engine::Slider>();
    slider->setValue(0.25f);
    EXPECT_FLOAT_EQ(engine::audioListener(engine()).gain, 0.25f);
    // The fallback of -1 lies outside the slider's values, so a volume that was never stored fails
    // the check.
    EXPECT_FLOAT_EQ(engine().prefs().getFloat("volume", -1), 0.25f);
    // The sound switch writes the listener volume, never the gain; the next scene keeps
    // the gain.
    tap("SettingsBackButton");
    // The first tap mutes, taking the listener volume to 0, and the second brings it back to 1.
    // The gain is read while muted to show that the two do not mix.
    tap("SoundButton");
    EXPECT_FLOAT_EQ(engine::audioListener(engine()).volume, 0.0f);
    EXPECT_FLOAT_EQ(engine::audioListener(engine()).gain, 0.25f);
    tap("SoundButton");
    EXPECT_FLOAT_EQ(engine::audioListener(engine()).volume, 1.0f);
    // The live gain is overwritten while the stored preference stays at 0.25. The value expected
    // after the level opens can therefore only come from the preference.
    engine::audioListener(engine()).gain = 1;
    world.open("Level1");
    EXPECT_FLOAT_EQ(engine::audioListener(engine()).gain, 0.25f);
}

// One attempt to give `action` the key named `key`. `refusal` is compared only when `accepted` is
// false, so accepted rows leave it empty.
struct RebindCase {
    ::PlayerAction action;
    const char* key;
    bool accepted;
    const char* refusal;  // the log text when refused
};

class Rebinding : public SettingsPanelTest, public testing::WithParamInterface<RebindCase> {};

TEST_P(Rebinding, RefusesOnlyKeysOfAnotherActionOfTheSameViewAndTheReservedOnes) {
    const RebindCase& c = GetParam();
    KeyBindings& bindings = Bindings(engine());
    // A copy of the binding from before the attempt, used to show that a refused rebind leaves the
    // old key in place.
    const KeyBinding before = bindings.get(c.action);
    // Dereferenced without a check, so each row must use a name that `bindingFromName` knows.
    // "None" is one of them and stands for no key.
    const KeyBinding wanted = *bindingFromName(c.key);
    auto refusal = bindings.rebind(c.action, wanted);
    // `rebind` returns a value only when it refuses, so an empty result means the key was taken.
    EXPECT_EQ(!refusal.has_value(), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(bindings.get(c.action), wanted);
    } else {
        EXPECT_EQ(refusal->text(), c.refusal);
        EXPECT_EQ(bindings.get(c.action), before);
    }
}

// Each row starts from the default bindings, because the fixture resets them. The rows do not
// build on one another, and conflicts are always with a default: W is refused for the shop since
// walkForward holds it by default.
INSTANTIATE_TEST_SUITE_P(
    Settings, Rebinding,
    testing::Values(
        RebindCase{::PlayerAction::Arm, "R", true, ""},
        RebindCase{::PlayerAction::Shop, "W", false, "W is already used for walkForward"},
        RebindCase{::PlayerAction::Grab, "LeftMouse", false, "LeftMouse is already used for throw"},
        // The construction view's keys are free in the walking view, and back.
        RebindCase{::PlayerAction::Arm, "C", true, ""},
        RebindCase{::PlayerAction::Clear, "E", true, ""},
        RebindCase{::PlayerAction::Clear, "B", false, "B is already used for walkIn"},
        RebindCase{::PlayerAction::Arm, "F11", false, "F11 is kept for full screen"},
        RebindCase{::PlayerAction::Pause, "F12", false, "F12 is kept for screenshots"},
        // Look keys: any free key; none is no key, so it never conflicts.
        RebindCase{::PlayerAction::LookLeft, "J", true, ""},
        RebindCase{::PlayerAction::LookUp, "W", false, "W is already used for walkForward"},
        RebindCase{::PlayerAction::LookRight, "None", true, ""}),
    [](const testing::TestParamInfo<RebindCase>& info) {
        // Joins action and key, because several rows share an action: Arm is tried with R, C and
        // F11, and the names must differ.
        return std::string(actionName(info.param.action)) + "To" + info.param.key;
    });

TEST_F(SettingsPanelTest, StoredBindingsAreReadBackAndBadEntriesKeepTheirDefault) {
    engine().prefs().setString(
        "bindings",
        R"({"arm":"R","shop":"Nope","walkForward":"Z","jump":"J","grab":7,"lookUp":"K","lookDown":"None"})");
    KeyBindings& bindings = Bindings(engine());
    // The bindings object already exists from the fixture's reset, so it has to be told to read
    // the preferences again.
    bindings.reload();
    EXPECT_EQ(bindings.get(::PlayerAction::LookUp), KeyBinding{engine::Key::K});
    EXPECT_EQ(bindings.get(::PlayerAction::LookDown), KeyBinding{Unbound{}});
    EXPECT_EQ(bindings.get(::PlayerAction::LookLeft), KeyBinding{Unbound{}}) << "the default";
    EXPECT_EQ(bindings.get(::PlayerAction::Arm), KeyBinding{engine::Key::R});
    EXPECT_EQ(bindings.get(::PlayerAction::Shop), KeyBinding{engine::Key::I});
    EXPECT_EQ(bindings.get(::PlayerAction::Grab), KeyBinding{engine::MouseButton::Right});
    // The walking keys reach the input's axes; the arrows still walk.
    engine().input().setKey(engine::Key::Z, true);
    // A frame has to run before the axis shows the key.
    world.frames(1);
    EXPECT_EQ(engine().input().getAxisRaw("Vertical"), 1.0f);
    engine().input().setKey(engine::Key::Z, false);
    engine().input().setKey(engine::Key::W, true);
    world.frames(1);
    // W walked forward by default. With Z stored in its place it must no longer move the axis.
    EXPECT_EQ(engine().input().getAxisRaw("Vertical"), 0.0f);
    engine().input().setKey(engine::Key::W, false);

    engine().prefs().setString("bindings", "not json");
    bindings.reload();
    // Arm was R a moment ago. Expecting E shows that unreadable text leads back to the defaults
    // and does not keep the earlier bindings.
    EXPECT_EQ(bindings.get(::PlayerAction::Arm), KeyBinding{engine::Key::E});
}

TEST_F(SettingsPanelTest, EveryKeyPlaceholderOfThePhrasesNamesAnAction) {
    // A placeholder that names no action would reach the player as "{name}"; the
    // bindings panel fills its refusal's {key} and {action} itself.
    static const std::regex placeholder(R"(\{([A-Za-z]+)\})");
    // Counts every match, the skipped {key} and {action} included, because the loop header
    // increments it even on `continue`. The final check stops the test from passing when nothing
    // was matched at all.
    int found = 0;
    for (const char* file : {"Localization/levels", "Localization/menu", "Localization/sandbox"}) {
        // Kept in a named variable because the regex iterators point into this string for as long
        // as the loop runs.
        const std::string text = engine().resources().loadText(file, ".json");
        for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end;
             ++it, ++found) {
            // Group 1 is the name without its braces, the form `actionFromName` takes.
            const std::string name = (*it)[1].str();
            if (name == "key" || name == "action") continue;
            EXPECT_TRUE(actionFromName(name)) << file << ": " << it->str();
        }
    }
    EXPECT_GT(found, 0);
}

TEST_F(SettingsPanelTest, TheDesktopTutorialNamesTheBoundKeys) {
    KeyBindings& bindings = Bindings(engine());
    // K is free by default, so the rebind must return no refusal. Only the shop's key changes,
    // which is why the text below still names E and Esc.
    ASSERT_FALSE(bindings.rebind(::PlayerAction::Shop, KeyBinding{engine::Key::K}).has_value());
    auto& words = kits::localization::Localization::of(engine());
    const std::string tutorial = words.translation("LevelTutorialDesktop");
    EXPECT_NE(tutorial.find("K (or BOMBS) opens the bomb shop"), std::string::npos) << tutorial;
    EXPECT_NE(tutorial.find("E arms the bomb"), std::string::npos) << tutorial;
    EXPECT_NE(tutorial.find("Esc pauses"), std::string::npos) << tutorial;
    // A brace left in the text would mean a placeholder that was not filled in.
    EXPECT_EQ(tutorial.find('{'), std::string::npos) << tutorial;
}

TEST_F(SettingsPanelTest, TheTutorialNamesThePadsButtonsFromThePadsFirstInputUntilAKey) {
    auto& words = kits::localization::Localization::of(engine());
    engine::Input& input = engine().input();
    input.setPadConnected(true);
    // A button press is sent after connecting the pad, since it is the pad's input that switches
    // the names shown. It is released again once a frame has seen it.
    input.setPadButton(engine::GamepadButton::DpadDown, true);
    world.frames(1);
    input.setPadButton(engine::GamepadButton::DpadDown, false);
    std::string tutorial = words.translation("LevelTutorialDesktop");
    EXPECT_NE(tutorial.find("Y (or BOMBS) opens the bomb shop"), std::string::npos) << tutorial;
    EXPECT_NE(tutorial.find("X arms the bomb"), std::string::npos) << tutorial;
    EXPECT_NE(tutorial.find("Start pauses"), std::string::npos) << tutorial;
    input.setKey(engine::Key::Space, true);
    world.frames(1);
    input.setKey(engine::Key::Space, false);
    tutorial = words.translation("LevelTutorialDesktop");
    EXPECT_NE(tutorial.find("I (or BOMBS) opens the bomb shop"), std::string::npos) << tutorial;
    EXPECT_NE(tutorial.find("Esc pauses"), std::string::npos) << tutorial;
}

}  // namespace
}  // namespace flow_test
