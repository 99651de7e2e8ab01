/*
 * Checks the script language from text to effect: parsing and its error messages, reading script
 * files, the table of verbs, and a runner that drives an engine frame by frame. Most runner tests
 * build a ScriptedRun, pass it a script and look at what it gathered: the input seen in each
 * frame, the names tapped and the failure text. Several scripts may run on one ScriptedRun, and
 * they share its engine, so objects, preferences and input carry over. Parser tests need no engine
 * and compare the parsed commands or the error text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "apps/app/run_limits.h"
#include "apps/app/script_runner.h"
#include "apps/app/script_verbs.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/engine.h"
#include "game/destruction/bomb_template.h"
#include "game/destruction/items_control.h"
#include "game/destruction/level_builder.h"
#include "game/destruction/object_hit.h"
#include "game/destruction/score_control.h"
#include "tests/app/script_test_support.h"
#include "tests/support/log_line_checks.h"

namespace {

using boomtown::parseScript;
using boomtown::ScriptRunner;

// Records, for each frame, what the game would have seen of the input.
class Probe : public engine::Cloneable<Probe> {
  public:
    // One entry for each update, in order. The first frame is numbered 1, so frames[0] starts with
    // \"1:\".
    std::vector<std::string> frames;

  protected:
    // Going down, being held and going up are written as separate words, so a one-frame press
    // reads \"1: Edown E\" and then \"2: Eup\". For the mouse button only going down and up are
    // written, so a held button leaves no mark.
    void update() override {
        engine::Input& in = engine().input();
        std::string s = std::to_string(engine().time().frameCount) + ":";
        if (in.getKeyDown(engine::Key::E)) s += " Edown";
        if (in.getKey(engine::Key::E)) s += " E";
        if (in.getKeyUp(engine::Key::E)) s += " Eup";
        if (in.getMouseButtonDown(engine::MouseButton::Left)) s += " Ldown";
        if (in.getMouseButtonUp(engine::MouseButton::Left)) s += " Lup";
        // The axis is multiplied by ten and cut to a whole number to keep the text exact. An axis
        // of about 0.5 shows as mx=5, which is what \"mouse move 5 0\" is expected to give.
        if (in.getAxis("Mouse X") != 0)
            s += " mx=" + std::to_string(static_cast<int>(in.getAxis("Mouse X") * 10));
        if (in.scrollDelta() != 0) s += " scroll";
        frames.push_back(s);
    }
};

// An engine with a small fixed scene, plus what scripts did to it. The engine is declared first,
// so it exists before the constructor fills it; the probe belongs to an object in that engine and
// is only pointed to here.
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
        // The name has a space, to test names of several words, and each axis has its own value,
        // so that mixing up two axes would show.
        engine.createObject("Water tank").transform().setPosition({1, 2, 3});
        probe = &engine.createObject("Probe").addComponent<Probe>();
    }
    // Runs the text to its end or the frame limit and returns the final state. The tap callback
    // answers with an empty text for success or with the reason for failure; \"Missing\" is the
    // one name it refuses.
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
    // The press takes frame 1 and \"frames 2\" adds two more, so the release in frame 2 and a
    // quiet frame 3 are both recorded.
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
    // In the second case the key is already held when the press comes, so frame 2 has to release
    // it before frame 3 can show it going down again.
    const Case cases[] = {
        {"press E\npress E\nframes 1\n", {"1: Edown E", "2: Eup", "3: Edown E"}},
        {"key down E\nframes 1\npress E\nframes 1\n", {"1: Edown E", "2: Eup", "3: Edown E"}},
        {"click left 1 1\nclick left 1 1\nframes 1\n", {"1: Ldown", "2: Lup", "3: Ldown"}},
    };
    for (const Case& c : cases) {
        ScriptedRun r;
        EXPECT_EQ(r.run(c.script), ScriptRunner::State::Finished) << c.script;
        ASSERT_GE(r.probe->frames.size(), c.frames.size()) << c.script;
        // Only the opening frames are compared; any that follow are cut off, and the check above
        // makes sure this does not pad a short list with empty entries.
        r.probe->frames.resize(c.frames.size());
        EXPECT_EQ(r.probe->frames, c.frames) << c.script;
    }
}

TEST(ScriptRunner, MouseMoveStartsFromAPointerPositionSetEarlierInTheSameFrame) {
    ScriptedRun r;
    // The pointer goes from 10,10 to 15,10 and then to 15,13. No frame passes between the
    // commands, so each move has to build on the position just set and not on the one the last
    // frame saw.
    r.run("mouse at 10 10\nmouse move 5 0\nmouse move 0 3\nframes 1\n");
    EXPECT_EQ(r.engine.input().mousePosition(), engine::Vec2(15, 13));
}

TEST(ScriptRunner, KeyHoldMouseAndScroll) {
    ScriptedRun r;
    // The first wait covers frames 1 and 2. The key release, the mouse move and the scroll take no
    // frame of their own and all land in frame 3; the click takes frame 4 and its release shows in
    // frame 5.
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
    // A scale of 0 stops game time, so a wait measured by it would not end before the frame limit.
    r.engine.time().setTimeScale(0);
    r.run("seconds 2\n");
    // The run ends on a whole frame, hence a tolerance of one sixtieth of a second plus a little
    // for rounding.
    EXPECT_NEAR(r.engine.time().realtimeSinceStartup, 2.0, 1.0 / 60 + 1e-9);
    EXPECT_EQ(r.engine.time().time, 0.0);
}

TEST(ScriptRunner, ExpectationsPassAndFailWithMessages) {
    struct Case {
        const char* script;
        ScriptRunner::State state;
        const char* failureText;
    };
    // Some cases fix less obvious rules. An object that does not exist counts as not active, but
    // asking for the position of an inactive one fails. Comparisons are strict, so z = 3 is not
    // below 3. After \"quit\" the rest is not run, or the expectation behind it would fail.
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
             Case{"expect position Water tank x > 0.5\nexpect position Water tank y < 2.5\n"
                  "expect position Water tank z > -4\n",
                  ScriptRunner::State::Finished, ""},
             Case{"expect position Water tank z < 3\n", ScriptRunner::State::Failed,
                  "expected \"Water tank\" at z < 3, found z = 3"},
             Case{"expect position Hidden y < 1\n", ScriptRunner::State::Failed,
                  "no such active object"},
             Case{"blast 0 1 0 1\n", ScriptRunner::State::Failed, "this scene has no bomb shop"},
         }) {
        // A new engine for each case: the first case stores \"score\", and the fourth relies on
        // there being no such key.
        ScriptedRun r;
        std::string failure;
        EXPECT_EQ(r.run(c.script, &failure), c.state) << c.script;
        // An empty failureText is found in any text, so for the cases that succeed this line
        // checks nothing and the state alone decides.
        EXPECT_NE(failure.find(c.failureText), std::string::npos) << c.script << failure;
        if (c.state == ScriptRunner::State::Failed) {
            EXPECT_NE(failure.find("test.script:"), std::string::npos);
        }
    }
}

TEST(ScriptRunner, BlastSetsOffAKindOfTheScenesShopWhereTheScriptSays) {
    ScriptedRun r;
    auto& score = r.engine.createObject("ScoreControl").addComponent<ScoreControl>();
    score.AllBuild = 10;
    auto& shop = r.engine.createObject("Shop").addComponent<ItemsControl>();
    // Two kinds are on sale. Scripts count them from 1, so 2 is the last valid number below and 3
    // is one too many.
    shop.allBomb = {buildBombTemplate(r.engine, BombKind{}, 0),
                    buildBombTemplate(r.engine, BombKind{}, 1)};
    LevelGroup building;
    LevelPart part;
    // The only part stands at x = 10, so the first blast, at x = 0, is ten units away and the
    // second, at x = 9, is one unit away.
    part.position = {10, 0.5f, 0};
    building.parts = {part};
    // The building's parts become children of the root; with a single part, the first child is the
    // one to watch.
    engine::GameObject& root = buildBuilding(r.engine, building);
    auto* body =
        root.transform().children().front()->gameObject().getComponent<engine::Rigidbody>();

    std::string failure;
    EXPECT_EQ(r.run("frames 1\nblast 0 0.5 0 2\nframes 1\n", &failure),
              ScriptRunner::State::Finished)
        << failure;
    // Kinematic means that physics does not move the part yet, so it still stands fixed in the
    // building.
    EXPECT_TRUE(body->isKinematic()) << "out of the blast's reach";
    EXPECT_EQ(r.run("blast 9 0.5 0 1\nframes 1\n", &failure), ScriptRunner::State::Finished)
        << failure;
    // The second script runs on the same engine, so the part is still in place when the nearer
    // blast frees it.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(score.scoreInt, 50);
    EXPECT_EQ(r.run("blast 9 0.5 0 3\n", &failure), ScriptRunner::State::Failed);
    EXPECT_NE(failure.find("blast: no bomb kind 3 in this scene (it has 2)"), std::string::npos)
        << failure;
}

TEST(ScriptRunner, FailuresShowOutsideValuesEscapedAndCut) {
    // A stored text may be huge or hold control bytes; a script word may hold them too.
    ScriptedRun r;
    // The control sequence is placed at the start, so that it falls in the portion still shown
    // after the rest of the million characters is cut.
    r.engine.prefs().setString("n", "x\x1b[2J" + std::string(1000000, 'x'));
    std::string failure;
    EXPECT_EQ(r.run("expect pref n x\n", &failure), ScriptRunner::State::Failed);
    // Just the text up to the first newline is checked as a log line; if there is no newline,
    // substr takes the whole text.
    const std::string message = failure.substr(0, failure.find('\n'));
    EXPECT_TRUE(log_line_checks::IsSafeLogLine(message));
    EXPECT_NE(message.find("found x\\x1b[2Jxxx"), std::string::npos) << message;
    EXPECT_NE(message.find(" more bytes cut)"), std::string::npos) << message;

    auto parsed = parseScript("launch\x1b[2J rockets\n", "bad.script");
    ASSERT_FALSE(parsed.script);
    // The command word ends at the space, so \"rockets\" is not quoted, and the escape byte
    // appears as the four visible characters \x1b.
    EXPECT_EQ(parsed.error, "bad.script:1: unknown command 'launch\\x1b[2J'");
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
    // Stored before the run, so that the key being gone afterwards shows the script's deletion at
    // work.
    r.engine.prefs().setInt("vk", 1);
    r.run("focus off\npause on\npref delete vk\n");
    EXPECT_FALSE(r.engine.app().focused);
    EXPECT_TRUE(r.engine.app().paused);
    EXPECT_FALSE(r.engine.prefs().hasKey("vk"));
}

TEST(ScriptParser, ErrorsNameTheFileAndLine) {
    // A few of these are close to valid lines: \"click middle\" fails although \"mouse down\"
    // accepts that button, a blast of kind 0 fails because kinds start at 1, and \"expect position
    // y < 1\" lacks the object's name.
    for (const char* bad : {"frames\n",
                            "frames x\n",
                            "seconds -1\n",
                            "key sideways A\n",
                            "press Hyper\n",
                            "mouse at 1\n",
                            "mouse down thumb\n",
                            "click middle 1 2\n",
                            "focus maybe\n",
                            "pref set k int 1.5\n",
                            "pref set k colour red\n",
                            "expect active X maybe\n",
                            "expect nothing\n",
                            "quit now\n",
                            "launch rockets\n",
                            "blast 1 2 3\n",
                            "blast 1 2 3 0\n",
                            "blast 1 2 x 1\n",
                            "blast 1 2 1e39 1\n",
                            "expect position Visible w < 1\n",
                            "expect position Visible y = 1\n",
                            "expect position y < 1\n",
                            "expect position Visible y < high\n"}) {
        auto parsed = parseScript(std::string("# header\n") + bad, "bad.script");
        EXPECT_FALSE(parsed.script) << bad;
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the file and line.
        EXPECT_EQ(parsed.error.rfind("bad.script:2: ", 0), 0u) << parsed.error;
    }
}

TEST(ScriptParser, NumbersOutOfRangeAndNulBytesAreErrors) {
    // Each was once taken as the nearest value that fits (a run that never ends, an
    // infinite float) or passed into a key or command.
    const std::string bad[] = {
        "frames 99999999999999999999999",
        "frames 5184001",
        "seconds 1e308",
        "seconds 86400.5",
        "seconds 1e999",
        "pref set k float 1e39",
        "pref set k float -1e39",
        "pref set k float inf",
        "pref set k float nan",
        "pref set k int 99999999999999999999",
        "pref set k int 2147483648",
        "mouse at 1e39 0",
        "click left 0 1e39",
        "scroll 1e39",
        "seconds 0x10",
        "mouse at 0x10 0",
        "pref set k float 0x1p3",
        "touch down 0x1 10 10",
        std::string("pref set k\0ey int 1", 19),
        std::string("send Obj Meth\0od", 16),
        std::string("frames 1 # \0", 12),
    };
    // The last three entries are built with an explicit length, because a plain literal would end
    // at the NUL byte. For instance, \"pref set k\" is 10 bytes, the NUL is 1 and \"ey int 1\" is
    // 8, which makes 19. The final entry shows that a NUL is refused even inside a comment.
    for (const std::string& line : bad) {
        auto parsed = parseScript("frames 1\n" + line + "\n", "bad.script");
        EXPECT_FALSE(parsed.script) << line;
        EXPECT_EQ(parsed.error.rfind("bad.script:2: ", 0), 0u) << parsed.error;
    }
    // Values at or just inside the limits must still parse: 5184000 passes where 5184001 fails,
    // -2147483648 is the lowest 32-bit int, and 3.4e38 lies just under the largest float.
    for (const char* good : {"frames 5184000", "seconds 86400", "pref set k float 3.4e38",
                             "pref set k int -2147483648", "scroll -3.4e38"}) {
        EXPECT_TRUE(parseScript(std::string(good) + "\n", "good.script").script) << good;
    }
}

TEST(ScriptParser, ALeadingByteOrderMarkIsSkipped) {
    // The literal is split after the three bytes of the mark because a hex escape takes in every
    // hex digit that follows, and the \"f\" of \"frames\" is one.
    auto parsed = parseScript(
        "\xEF\xBB\xBF"
        "frames 3\nframes 4\n",
        "bom.script");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ASSERT_EQ(parsed.script->commands.size(), 2u);
    // Had the mark stuck to the first word, \"frames\" would not have been recognised.
    EXPECT_EQ(parsed.script->commands[0].count, 3);
    // Anywhere else it is a stray word.
    EXPECT_FALSE(parseScript("frames 3\n\xEF\xBB\xBF"
                             "frames 4\n",
                             "bom.script")
                     .script);
}

TEST(ScriptParser, EveryWhitespaceCharacterSeparatesWordsAndBlankLinesAreSkipped) {
    // Form feed and vertical tab alone on a line once crashed the parser.
    auto parsed =
        parseScript("\f\n\v\n \t\r\f\v\nframes\v2\f\n\fpref\tset\vk\fint\v5\r\n", "ws.script");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ASSERT_EQ(parsed.script->commands.size(), 2u);
    EXPECT_EQ(parsed.script->commands[0].count, 2);
    EXPECT_EQ(parsed.script->commands[0].line, 4);
    EXPECT_EQ(parsed.script->commands[1].name, "k");
    // The parsed command holds the value as text; that it is stored as a number is checked by the
    // run below.
    EXPECT_EQ(parsed.script->commands[1].text, "5");
    ScriptedRun r;
    EXPECT_EQ(r.run("pref set k int\v5\f\npref set t text \va b\f\n"),
              ScriptRunner::State::Finished);
    EXPECT_EQ(r.engine.prefs().getInt("k"), 5);
    // Whitespace around the text is dropped while the space inside it stays.
    EXPECT_EQ(r.engine.prefs().getString("t"), "a b");
}

TEST(ScriptFile, OnlyRegularFilesOfBoundedSizeAreRead) {
    // The process number in the name keeps two test runs at the same time out of each other's
    // files.
    const auto folder =
        std::filesystem::temp_directory_path() / ("script_file_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto fifo = folder / "fifo.script";
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a loader
    // that did so would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto big = folder / "big.script";
    // One byte over the limit, and nothing but newlines, so size is the one thing to complain
    // about.
    std::ofstream(big) << std::string(boomtown::maxScriptBytes + 1, '\n');
    const auto fine = folder / "fine.script";
    // A thousand blank lines must add no commands, so just one command is expected from this file.
    std::ofstream(fine) << std::string(1000, '\n') << "frames 1\n";
    // /dev/zero has no end, so reading it until it ran out would never finish; it has to be
    // refused by its kind.
    const struct {
        std::filesystem::path file;
        const char* problem;
    } cases[] = {
        {folder, "the script is a folder, not a file"},
        {"/dev/zero", "the script is not a regular file"},
        {fifo, "the script is not a regular file"},
        {big, "the script is larger than 4194304 bytes"},
        {folder / "missing.script", "the script cannot be read (No such file or directory)"},
    };
    for (const auto& c : cases) {
        auto loaded = boomtown::loadScript(c.file);
        EXPECT_FALSE(loaded.script) << c.file;
        EXPECT_EQ(loaded.error.rfind(c.file.string() + ":0: " + c.problem, 0), 0u) << loaded.error;
    }
    auto loaded = boomtown::loadScript(fine);
    ASSERT_TRUE(loaded.script) << loaded.error;
    EXPECT_EQ(loaded.script->commands.size(), 1u);
    std::filesystem::remove_all(folder);
}

TEST(ScriptVerbs, TheReadmeListsExactlyTheVerbsThereAre) {
    // The README's command list: the indented lines after "separates words):", each
    // holding usages two or more spaces apart.
    std::ifstream readme(std::filesystem::path(BOOMTOWN_SOURCE_ROOT) / "README.md");
    std::string line;
    // The condition does the work, so the body is empty. If the marker is not found, the stream
    // runs out, the list stays empty and the comparison at the end fails.
    while (std::getline(readme, line) && line.find("separates words):") == std::string::npos) {
    }
    std::set<std::string> listed;
    std::getline(readme, line);  // the blank line before the list
    // Two or more spaces part one usage from the next, so the single spaces inside a usage do not
    // split it.
    static const std::regex gap(" {2,}");
    // The list ends at the first line that is not indented by four spaces, a blank line included.
    while (std::getline(readme, line) && line.rfind("    ", 0) == 0) {
        const std::string usages = line.substr(4);
        // The -1 asks the iterator for the text between the gaps instead of the gaps themselves.
        for (std::sregex_token_iterator it(usages.begin(), usages.end(), gap, -1), end; it != end;
             ++it) {
            // A line indented deeper than four spaces can begin with a gap, which yields an empty
            // piece first.
            if (it->length() > 0) listed.insert(*it);
        }
    }
    std::set<std::string> verbs;
    for (const boomtown::ScriptVerb& verb : boomtown::scriptVerbs())
        verbs.insert(std::string(verb.usage));
    // Comparing sets catches both a verb the README leaves out and a listed usage that no verb
    // has; order and repeats do not matter.
    EXPECT_EQ(listed, verbs);
}

TEST(ScriptVerbs, EachVerbParsesItsOwnUsageAndAWrongFormNamesItsFamily) {
    // A line that starts like a verb but takes another form is refused with the forms
    // of the verbs that share its first word.
    auto parsed = parseScript("mouse sideways 1 2\n", "bad.script");
    ASSERT_FALSE(parsed.script);
    EXPECT_EQ(parsed.error,
              "bad.script:1: expected: mouse at X Y | mouse move DX DY | mouse down|up "
              "left|right|middle");
    // Every verb's leading words reach that verb, whichever alternative is written.
    for (const boomtown::ScriptVerb& verb : boomtown::scriptVerbs()) {
        // The form may hold alternatives joined by bars, which are reduced to the first one so
        // that the line reads as a script would write it.
        std::string first = std::string(verb.form);
        for (std::size_t bar; (bar = first.find('|')) != std::string::npos;) {
            const std::size_t next = first.find(' ', bar);
            // Removes the text from the first bar up to the next space, or to the end if there is
            // none. A form \"a b|c|d e\" would become \"a b e\" in one pass; the loop goes on for
            // bars in later words.
            first.erase(bar, next == std::string::npos ? std::string::npos : next - bar);
        }
        auto line = parseScript(first + "\n", "verb.script");
        // A verb that needs nothing more parses as it stands; the others are expected to stop at
        // their missing arguments.
        if (line.script) {
            ASSERT_EQ(line.script->commands.size(), 1u);
            // Compared by address, so a command must point at the entry in the table that
            // scriptVerbs() returns and not at a copy of it.
            EXPECT_EQ(line.script->commands[0].verb, &verb) << first;
        } else {
            // Refused for its missing arguments, not as an unknown command.
            EXPECT_EQ(line.error.find("unknown command"), std::string::npos) << line.error;
        }
    }
}

}  // namespace
