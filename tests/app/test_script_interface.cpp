// Script commands for phone fingers, sliders and what the interface and the game
// state show: touch, slide, expect text / interactable / timescale / cursor / scene.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/app/script_runner.h"
#include "engine/scene/engine.h"
#include "engine/ui/ui.h"
#include "tests/app/script_test_support.h"

namespace {

using boomtown::parseScript;
using boomtown::ScriptRunner;
using engine::Vec2;

// Canceled leaves the switch and shares the final return, so the function returns a value on every
// path without a default case that would hide a newly added phase from compiler warnings.
std::string phaseName(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began:
            return "began";
        case engine::TouchPhase::Moved:
            return "moved";
        case engine::TouchPhase::Stationary:
            return "still";
        case engine::TouchPhase::Ended:
            return "ended";
        case engine::TouchPhase::Canceled:
            break;
    }
    return "canceled";
}

// Records the touches each frame shows.
class TouchProbe : public engine::Cloneable<TouchProbe> {
  public:
    // One entry per update, with an empty string for a frame that shows no touches.
    std::vector<std::string> frames;

  protected:
    void update() override {
        std::ostringstream s;
        // Empty before the first touch and a space after it, so the text has no leading or
        // trailing gap to upset exact comparison.
        const char* gap = "";
        for (const auto& t : engine().input().touches()) {
            // Positions are cut to whole numbers, so a finger put down at 100 200 reads
            // "0:began@100,200".
            s << gap << t.fingerId << ":" << phaseName(t.phase) << "@"
              << static_cast<int>(t.position.x) << "," << static_cast<int>(t.position.y);
            gap = " ";
        }
        frames.push_back(s.str());
    }
};

struct InterfaceRun {
    engine::Engine engine{[] {
        engine::EngineOptions o;
        o.echoLog = false;
        return o;
    }()};
    // These three pointers are borrowed from components on the engine's objects and hold only
    // while the engine lives.
    TouchProbe* probe = nullptr;
    engine::Slider* slider = nullptr;
    engine::Button* button = nullptr;
    // The values the slider announced, in order. Comparing the whole list also shows when a
    // command announced nothing.
    std::vector<float> slid;

    InterfaceRun() {
        auto& canvas = engine.createObject("Canvas");
        canvas.addComponent<engine::Canvas>(Vec2(1280, 720), 0.0f);
        engine.createObject("EventSystem").addComponent<engine::EventSystem>();
        auto& sliderObject = engine.createObject("Sensitivity Slider", &canvas);
        sliderObject.addComponent<engine::UiRect>(
            engine::UiRect::at({0, 0}, {100, 100}, {400, 40}));
        sliderObject.addComponent<engine::Image>();
        // The slider runs from 0.5 to 10 and starts at 2, the value the refusal test expects to
        // find untouched.
        slider = &sliderObject.addComponent<engine::Slider>(0.5f, 10.0f, 2.0f);
        // The listener keeps this, so an InterfaceRun has to stay where it was built.
        slider->onValueChanged.addListener([this](float v) { slid.push_back(v); });
        auto& buttonObject = engine.createObject("SpawnButton", &canvas);
        buttonObject.addComponent<engine::UiRect>(
            engine::UiRect::at({0, 0}, {100, 300}, {300, 80}));
        buttonObject.addComponent<engine::Image>();
        button = &buttonObject.addComponent<engine::Button>();
        // The text sits on a child object and not on the button, so a check on SpawnButton has to
        // look below it.
        auto& label = engine.createObject("Label", &buttonObject);
        label.addComponent<engine::Text>("GET IT");
        auto& score = engine.createObject("Score", &canvas);
        score.addComponent<engine::UiRect>(engine::UiRect::at({0, 0}, {900, 20}, {200, 60}));
        score.addComponent<engine::Text>("150");
        // Has a rectangle but no text, which lets the tests tell "no text widget" from "no such
        // object".
        engine.createObject("Plain", &canvas)
            .addComponent<engine::UiRect>(engine::UiRect::at({0, 0}, {900, 600}, {10, 10}));
        probe = &engine.createObject("Probe").addComponent<TouchProbe>();
        // This step already makes the probe record a frame, so a test that compares the full list
        // has to clear it first.
        engine.step();
    }

    ScriptRunner::State run(const std::string& text, std::string* failure = nullptr) {
        // An empty tap function is passed, so scripts run through here should not use the tap
        // command.
        return script_test::runScript(engine, text, {}, failure);
    }
};

TEST(ScriptTouches, FingersGoDownMoveAndLiftEachInItsOwnFrames) {
    InterfaceRun r;
    r.probe->frames.clear();
    // Touch commands do not wait for a frame, so both fingers begin in the first one. Then finger
    // 0 moves while finger 3 is still. A lifted finger appears once more as ended at its last
    // position and is gone in the next frame, which leaves the last entry empty.
    ASSERT_EQ(r.run("touch down 0 100 200\ntouch down 3 500 600\nframes 1\n"
                    "touch move 0 120 210\nframes 1\n"
                    "touch up 0\nframes 1\n"
                    "touch up 3\nframes 2\n"),
              ScriptRunner::State::Finished);
    const std::vector<std::string> expected = {
        "0:began@100,200 3:began@500,600",
        "0:moved@120,210 3:still@500,600",
        "0:ended@120,210 3:still@500,600",
        "3:ended@500,600",
        "",
    };
    // Compares the whole list, so an extra or missing frame fails as well as a wrong phase.
    EXPECT_EQ(r.probe->frames, expected);
}

TEST(ScriptTouches, AFingerTouchClicksAButtonThroughTheInterface) {
    InterfaceRun r;
    int clicks = 0;
    r.button->onClick.addListener([&] { ++clicks; });
    // The point 200, 340 lies on SpawnButton, which is placed at 100, 300 and is 300 by 80. The
    // frame between down and up lets the interface see the press before the release.
    EXPECT_EQ(r.run("touch down 0 200 340\nframes 1\ntouch up 0\nframes 1\n"),
              ScriptRunner::State::Finished);
    // Exactly one click for the pair: neither the press nor the release may count on its own.
    EXPECT_EQ(clicks, 1);
}

TEST(ScriptTouches, FingersThatAreNotDownOrAlreadyDownFail) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // The first row puts the same finger down twice with no frame between, and the last lifts it
    // twice in the same way. So a finger counts as down or lifted as soon as its command has run,
    // not once a frame has shown it.
    for (const Case& c :
         {Case{"touch down 1 5 5\ntouch down 1 6 6\n", "already down"},
          Case{"touch move 2 5 5\n", "touch move 2: that finger is not down"},
          Case{"touch down 2 5 5\nframes 1\ntouch up 2\ntouch up 2\n", "not down"}}) {
        InterfaceRun r;
        std::string failure;
        EXPECT_EQ(r.run(c.script, &failure), ScriptRunner::State::Failed) << c.script;
        EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    }
}

TEST(ScriptSlide, MovesTheSliderAsADragToTheValueWould) {
    InterfaceRun r;
    // The object's name contains a space, so only the last word of the line can be the value.
    EXPECT_EQ(r.run("slide Sensitivity Slider 3.5\n"), ScriptRunner::State::Finished);
    EXPECT_FLOAT_EQ(r.slider->value(), 3.5f);
    // 25 is past the slider's maximum; the command still succeeds and the value stops at 10.
    EXPECT_EQ(r.run("slide Sensitivity Slider 25\n"), ScriptRunner::State::Finished);
    EXPECT_FLOAT_EQ(r.slider->value(), 10.0f);
    // The slider is already at 10, so nothing is announced. That is why three commands leave only
    // two entries in the list.
    EXPECT_EQ(r.run("slide Sensitivity Slider 10\n"), ScriptRunner::State::Finished);
    EXPECT_EQ(r.slid, (std::vector<float>{3.5f, 10.0f}));
}

TEST(ScriptSlide, IsRefusedWhereAPointerCouldNotDragIt) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing; a
        // capturing one would not convert.
        void (*setUp)(InterfaceRun&);
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"not interactable", [](InterfaceRun& r) { r.slider->interactable = false; },
         "slide Sensitivity Slider 3\n", "not interactable"},
        {"cursor locked",
         [](InterfaceRun& r) { r.engine.cursor().lockState = engine::CursorLockMode::Locked; },
         "slide Sensitivity Slider 3\n", "cursor is locked"},
        {"no event system",
         [](InterfaceRun& r) {
             // The component is switched off but stays on its object, so the command has to look
             // for an enabled event system and not just for one that exists.
             r.engine.find("EventSystem")->getComponent<engine::EventSystem>()->setEnabled(false);
         },
         "slide Sensitivity Slider 3\n", "no enabled event system"},
        {"covered",
         [](InterfaceRun& r) {
             // The cover is added to the same canvas after the slider and fills it, so it lies on
             // top and would take the pointer in the slider's place.
             auto& cover = r.engine.createObject("Cover", r.engine.find("Canvas"));
             cover.addComponent<engine::UiRect>(engine::UiRect::fill());
             cover.addComponent<engine::Image>();
         },
         "slide Sensitivity Slider 3\n", "covered by 'Cover'"},
        {"no slider", [](InterfaceRun&) {}, "slide SpawnButton 3\n", "has no enabled slider"},
        {"no object", [](InterfaceRun&) {}, "slide Nothing 3\n",
         "no active object named 'Nothing'"},
    };
    for (const Case& c : cases) {
        InterfaceRun r;
        // Changes the interface after the constructor's step and before the script starts, so the
        // script's first command already meets the obstacle.
        c.setUp(r);
        std::string failure;
        EXPECT_EQ(r.run(c.script, &failure), ScriptRunner::State::Failed) << c.name;
        EXPECT_NE(failure.find(c.failure), std::string::npos) << c.name << ": " << failure;
        // A refused slide must leave the starting value of 2 alone; failing after moving the
        // slider would be caught here.
        EXPECT_FLOAT_EQ(r.slider->value(), 2.0f) << c.name;
    }
}

TEST(ScriptExpect, InterfaceAndGameStateChecks) {
    struct Case {
        const char* script;
        const char* failure;  // "" when the script passes
    };
    // Failing rows also pin what the message reports, such as the text actually found. "found
    // (none)" is expected because the constructor creates its objects directly and loads no scene.
    // The name Sensitivity Slider has a space, so the parser must take only the last word as true
    // or false.
    const Case cases[] = {
        {"expect text Score 150\n", ""},
        {"expect text SpawnButton GET IT\n", ""},  // the label below the button
        {"expect text Score 151\n", "found \"150\""},
        {"expect text Plain x\n", "has no text widget"},
        {"expect text Nobody x\n", "no such object"},
        {"expect interactable SpawnButton true\n", ""},
        {"expect interactable SpawnButton false\n", "but it is interactable"},
        {"expect interactable Score true\n", "no button, slider or toggle"},
        {"expect interactable Sensitivity Slider true\n", ""},
        {"expect timescale 1\n", ""},
        {"expect timescale 0\n", "found 1"},
        {"expect cursor free visible\n", ""},
        {"expect cursor locked hidden\n", "found it free and visible"},
        {"expect scene Level1\n", "found (none)"},
    };
    for (const Case& c : cases) {
        InterfaceRun r;
        std::string failure;
        auto state = r.run(c.script, &failure);
        // An empty failure text marks a row that must pass. It needs its own branch, because
        // searching for an empty string succeeds on any message and would hide a failed state.
        if (*c.failure == '\0') {
            EXPECT_EQ(state, ScriptRunner::State::Finished) << c.script << failure;
        } else {
            EXPECT_EQ(state, ScriptRunner::State::Failed) << c.script;
            EXPECT_NE(failure.find(c.failure), std::string::npos) << c.script << failure;
        }
    }
}

TEST(ScriptExpect, GameStateAsTheGameLeftIt) {
    InterfaceRun r;
    r.button->interactable = false;
    r.engine.time().setTimeScale(0);
    // The first field is visibility and the second the lock mode, so this is the "locked hidden"
    // the script checks for.
    r.engine.cursor() = engine::Cursor{false, engine::CursorLockMode::Locked};
    EXPECT_EQ(r.run("expect interactable SpawnButton false\nexpect timescale 0\n"
                    "expect cursor locked hidden\n"),
              ScriptRunner::State::Finished);
    // A scene is a name with a function that fills it, so Level2 needs no file.
    r.engine.scenes().add("Level2", [](engine::Engine& e) { e.createObject("Ground"); });
    r.engine.scenes().loadScene("Level2");
    // Runs one frame between the load and the check. The time scale was set to 0 above, so the
    // load may not depend on game time passing.
    r.engine.step();
    EXPECT_EQ(r.run("expect scene Level2\n"), ScriptRunner::State::Finished);
}

TEST(ScriptParser, NewCommandsRejectBadForms) {
    // Most rows leave out a word or use one outside the allowed set. "touch down 10 1 2" has the
    // right form but a finger number that is too high, and "slide Volume" has a name with no value
    // after it.
    for (const char* bad :
         {"touch\n", "touch down 1 2\n", "touch down x 1 2\n", "touch down 10 1 2\n", "touch up\n",
          "touch up 1 2\n", "touch lift 1\n", "slide Volume\n", "slide Volume loud\n",
          "expect text\n", "expect interactable X maybe\n", "expect timescale\n",
          "expect timescale fast\n", "expect cursor free\n", "expect cursor open visible\n",
          "expect cursor free shown\n", "expect scene\n"}) {
        auto parsed = parseScript(std::string("# header\n") + bad, "bad.script");
        EXPECT_FALSE(parsed.script) << bad;
        EXPECT_EQ(parsed.error.rfind("bad.script:2: ", 0), 0u) << parsed.error;
    }
}

}  // namespace
