#include <gtest/gtest.h>

#include "apps/app/script_runner.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "tests/app/script_test_support.h"

namespace {

using boomtown::parseScript;
using boomtown::ScriptRunner;

// Records, for each frame, what the game would have seen of the input.
class Probe : public engine::Cloneable<Probe> {
  public:
    std::vector<std::string> frames;

  protected:
    void update() override {
        engine::Input& in = engine().input();
        std::string s = std::to_string(engine().time().frameCount) + ":";
        if (in.getKeyDown(engine::Key::E)) s += " Edown";
        if (in.getKey(engine::Key::E)) s += " E";
        if (in.getKeyUp(engine::Key::E)) s += " Eup";
        if (in.getMouseButtonDown(engine::MouseButton::Left)) s += " Ldown";
        if (in.getMouseButtonUp(engine::MouseButton::Left)) s += " Lup";
        if (in.getAxis("Mouse X") != 0)
            s += " mx=" + std::to_string(static_cast<int>(in.getAxis("Mouse X") * 10));
        if (in.scrollDelta() != 0) s += " scroll";
        frames.push_back(s);
    }
};

struct ScriptedRun {
    engine::Engine engine{[] {
        engine::EngineOptions o;
        o.echoLog = false;
        return o;
    }()};
    Probe* probe = nullptr;
    std::vector<std::string> taps;
    ScriptedRun() {
        engine.createObject("Visible");
        engine.createObject("Hidden").setActive(false);
        probe = &engine.createObject("Probe").addComponent<Probe>();
    }
    ScriptRunner::State run(const std::string& text, std::string* failure = nullptr) {
        return script_test::runScript(
            engine, text,
            [this](engine::Engine&, std::string_view name) -> std::string {
                taps.emplace_back(name);
                return name == "Missing" ? "no such button" : "";
            },
            failure);
    }
};

TEST(ScriptRunner, PressIsDownForOneFrameAndUpTheNext) {
    ScriptedRun r;
    EXPECT_EQ(r.run("press E\nframes 2\n"), ScriptRunner::State::Finished);
    ASSERT_EQ(r.probe->frames.size(), 3u);
    EXPECT_EQ(r.probe->frames[0], "1: Edown E");
    EXPECT_EQ(r.probe->frames[1], "2: Eup");
    EXPECT_EQ(r.probe->frames[2], "3:");
}

TEST(ScriptRunner, BackToBackPressesAndClicksEachGoDownAgain) {
    // A press right after a press (or while the key is held) lets one frame see the
    // key up first, so the game gets a second went-down and not one long hold.
    struct Case {
        const char* script;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"press E\npress E\nframes 1\n", {"1: Edown E", "2: Eup", "3: Edown E"}},
        {"key down E\nframes 1\npress E\nframes 1\n", {"1: Edown E", "2: Eup", "3: Edown E"}},
        {"click left 1 1\nclick left 1 1\nframes 1\n", {"1: Ldown", "2: Lup", "3: Ldown"}},
    };
    for (const Case& c : cases) {
        ScriptedRun r;
        EXPECT_EQ(r.run(c.script), ScriptRunner::State::Finished) << c.script;
        ASSERT_GE(r.probe->frames.size(), c.frames.size()) << c.script;
        r.probe->frames.resize(c.frames.size());
        EXPECT_EQ(r.probe->frames, c.frames) << c.script;
    }
}

TEST(ScriptRunner, MouseMoveStartsFromAPointerPositionSetEarlierInTheSameFrame) {
    ScriptedRun r;
    r.run("mouse at 10 10\nmouse move 5 0\nmouse move 0 3\nframes 1\n");
    EXPECT_EQ(r.engine.input().mousePosition(), engine::Vec2(15, 13));
}

TEST(ScriptRunner, KeyHoldMouseAndScroll) {
    ScriptedRun r;
    r.run(
        "key down E\nframes 2\nkey up E\nmouse move 5 0\nscroll 1\nframes 1\nclick left 10 "
        "20\nframes 1\n");
    EXPECT_EQ(r.probe->frames[0], "1: Edown E");
    EXPECT_EQ(r.probe->frames[1], "2: E");
    EXPECT_EQ(r.probe->frames[2], "3: Eup mx=5 scroll");
    EXPECT_EQ(r.probe->frames[3], "4: Ldown");
    EXPECT_EQ(r.probe->frames[4], "5: Lup");
    EXPECT_EQ(r.engine.input().mousePosition(), engine::Vec2(10, 20));
}

TEST(ScriptRunner, SecondsRunInRealTimeAtAnyTimeScale) {
    ScriptedRun r;
    r.engine.time().setTimeScale(0);
    r.run("seconds 2\n");
    EXPECT_NEAR(r.engine.time().realtimeSinceStartup, 2.0, 1.0 / 60 + 1e-9);
    EXPECT_EQ(r.engine.time().time, 0.0);
}

TEST(ScriptRunner, ExpectationsPassAndFailWithMessages) {
    struct Case {
        const char* script;
        ScriptRunner::State state;
        const char* failureText;
    };
    for (const Case& c : {
             Case{"pref set score int 5\nexpect pref score 5\n", ScriptRunner::State::Finished, ""},
             Case{"pref set s float 0.25\nexpect pref s 0.25\n", ScriptRunner::State::Finished, ""},
             Case{"pref set n text a b\nexpect pref n a b\n", ScriptRunner::State::Finished, ""},
             Case{"expect pref score 5\n", ScriptRunner::State::Failed, "no such key"},
             Case{"expect active Visible true\nexpect active Hidden false\nexpect active Nobody "
                  "false\n",
                  ScriptRunner::State::Finished, ""},
             Case{"expect active Hidden true\n", ScriptRunner::State::Failed, "inactive"},
             Case{"send Nobody Go\nexpect log no active object named 'Nobody'\n",
                  ScriptRunner::State::Finished, ""},
             Case{"expect log never said\n", ScriptRunner::State::Failed, "never said"},
             Case{"tap Start\n", ScriptRunner::State::Finished, ""},
             Case{"tap Missing\n", ScriptRunner::State::Failed, "no such button"},
             Case{"quit\nexpect log never said\n", ScriptRunner::State::Quit, ""},
         }) {
        ScriptedRun r;
        std::string failure;
        EXPECT_EQ(r.run(c.script, &failure), c.state) << c.script;
        EXPECT_NE(failure.find(c.failureText), std::string::npos) << c.script << failure;
        if (c.state == ScriptRunner::State::Failed) {
            EXPECT_NE(failure.find("test.script:"), std::string::npos);
        }
    }
}

TEST(ScriptRunner, ExpectLogOnlySeesLinesSinceThePreviousExpectLog) {
    ScriptedRun r;
    std::string failure;
    auto state = r.run("send Nobody Go\nexpect log Nobody\nexpect log Nobody\n", &failure);
    EXPECT_EQ(state, ScriptRunner::State::Failed);
    EXPECT_NE(failure.find("test.script:3"), std::string::npos);
}

TEST(ScriptRunner, FocusPauseAndPreferenceDeletion) {
    ScriptedRun r;
    r.engine.prefs().setInt("vk", 1);
    r.run("focus off\npause on\npref delete vk\n");
    EXPECT_FALSE(r.engine.app().focused);
    EXPECT_TRUE(r.engine.app().paused);
    EXPECT_FALSE(r.engine.prefs().hasKey("vk"));
}

TEST(ScriptParser, ErrorsNameTheFileAndLine) {
    for (const char* bad :
         {"frames\n", "frames x\n", "seconds -1\n", "key sideways A\n", "press Hyper\n",
          "mouse at 1\n", "mouse down thumb\n", "click middle 1 2\n", "focus maybe\n",
          "pref set k int 1.5\n", "pref set k colour red\n", "expect active X maybe\n",
          "expect nothing\n", "quit now\n", "launch rockets\n"}) {
        auto parsed = parseScript(std::string("# header\n") + bad, "bad.script");
        EXPECT_FALSE(parsed.script) << bad;
        EXPECT_EQ(parsed.error.rfind("bad.script:2: ", 0), 0u) << parsed.error;
    }
}

}  // namespace
