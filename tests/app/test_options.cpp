/*
 * Checks how command-line words become options, where the data folder lies for given environment
 * variables, and what phone mode changes in an engine. A parse result holds either options or an
 * error text, so each test looks at the options before reading through them. ScopedEnvironment
 * limits an environment change to one block, and the data folder test compares the variables
 * before and after to show that nothing leaks into later tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "apps/app/app_wiring.h"
#include "apps/app/options.h"
#include "engine/scene/engine.h"

namespace {

using boomtown::parseOptions;

TEST(Options, ParsesEveryOption) {
    auto r = parseOptions({"--headless", "--frames", "12", "--script", "s.txt", "--log", "l.txt",
                           "--data-dir", "d", "--editor", "--scene", "SdkDemo", "--size", "800x600",
                           "--screenshot", "p.png", "--resources", "r"});
    // ASSERT rather than EXPECT, because the next line reads through the optional, which must not
    // be empty.
    ASSERT_TRUE(r.options) << r.error;
    const auto& o = *r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.script->string(), "s.txt");
    EXPECT_EQ(o.logFile->string(), "l.txt");
    EXPECT_EQ(o.dataDir->string(), "d");
    EXPECT_TRUE(o.editor);
    EXPECT_EQ(*o.scene, "SdkDemo");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.screenshot->string(), "p.png");
    EXPECT_EQ(o.resources->string(), "r");
}

TEST(Options, RejectsBadOptions) {
    // Each list holds one fault. For example, \"3x\" must be refused whole and not read as 3,
    // 99999999999999999999 does not fit in 64 bits, \"--frames\" alone lacks its value, and
    // \"headless\" lacks its dashes.
    for (auto args : std::vector<std::vector<std::string>>{{"--nope"},
                                                           {"--frames"},
                                                           {"--frames", "-1"},
                                                           {"--frames", "3x"},
                                                           {"--frames", "99999999999999999999"},
                                                           {"--frames", "5184001"},
                                                           {"--size", "0x0"},
                                                           {"--size", "800"},
                                                           {"--size", "x600"},
                                                           {"--script"},
                                                           {"--resources"},
                                                           {"headless"}}) {
        auto r = parseOptions(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty());
    }
}

// Sets (or, given no value, removes) an environment variable for as long as it lives,
// then puts back what the process had before.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the change, since setenv may overwrite the text getenv
        // points to. If the variable was not set, previous_ stays empty and the destructor removes
        // the variable again.
        if (const char* old = std::getenv(name)) previous_ = old;
        apply(value);
    }
    // A copy would put the old value back a second time, perhaps over a change made in between.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { apply(previous_); }

  private:
    // Serves both the change and its undoing. No value removes the variable, which is not the same
    // as setting it to an empty text.
    void apply(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(name_.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> previous_;
};

// Keeps unset apart from empty, so the comparison at the end of the next test notices if one has
// turned into the other.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(Options, DataDirectoryFollowsXdg) {
    const auto homeBefore = environment("HOME");
    const auto xdgBefore = environment("XDG_DATA_HOME");
    {
        const ScopedEnvironment xdg("XDG_DATA_HOME", "/tmp/xdg-here");
        EXPECT_EQ(boomtown::defaultDataDirectory(),
                  std::filesystem::path("/tmp/xdg-here/boomtown"));
    }
    {
        const ScopedEnvironment noXdg("XDG_DATA_HOME", std::nullopt);
        // HOME counts only once XDG_DATA_HOME is gone, so both are controlled here whatever the
        // process started with.
        const ScopedEnvironment home("HOME", "/home/player");
        EXPECT_EQ(boomtown::defaultDataDirectory(),
                  std::filesystem::path("/home/player/.local/share/boomtown"));
    }
    {
        const ScopedEnvironment noXdg("XDG_DATA_HOME", std::nullopt);
        const ScopedEnvironment noHome("HOME", std::nullopt);
        // With neither variable there is no folder to build on, and the result is empty instead of
        // a relative path.
        EXPECT_FALSE(boomtown::defaultDataDirectory()) << "never the current folder";
    }
    // The tests after this one see the process's own environment.
    EXPECT_EQ(environment("HOME"), homeBefore);
    EXPECT_EQ(environment("XDG_DATA_HOME"), xdgBefore);
}

TEST(Options, PhoneModeDefaultsToAPortraitScreenUnlessASizeIsGiven) {
    struct Case {
        std::vector<std::string> args;
        bool phone;
        int width, height;
    };
    // A given size wins on either side of --phone, so the portrait default must not overwrite a
    // size that was read earlier. Without --phone the size stays 1280 by 720.
    for (const Case& c :
         {Case{{"--phone"}, true, 540, 960}, Case{{"--phone", "--size", "800x600"}, true, 800, 600},
          Case{{"--size", "800x600", "--phone"}, true, 800, 600},
          Case{{"--headless"}, false, 1280, 720}}) {
        auto r = boomtown::parseOptions(c.args);
        ASSERT_TRUE(r.options) << r.error;
        EXPECT_EQ(r.options->phone, c.phone) << c.args[0];
        EXPECT_EQ(r.options->width, c.width) << c.args[0];
        EXPECT_EQ(r.options->height, c.height) << c.args[0];
    }
}

TEST(PhoneMode, TheEngineReportsAnAndroidPhoneOutsideTheEditor) {
    for (bool editor : {false, true}) {
        engine::EngineOptions o;
        o.echoLog = false;
        // The editor choice is part of the options and has to be set before the engine is built
        // from them.
        o.editor = editor;
        engine::Engine engine(o);
        boomtown::applyPhoneMode(engine);
        // Touch emulation is expected in both modes; only the reported platform depends on the
        // editor, which goes on reporting itself as the Linux editor and not as a mobile device.
        EXPECT_TRUE(engine.input().touchEmulation());
        EXPECT_EQ(engine.app().isMobilePlatform, !editor);
        EXPECT_EQ(engine.app().platform,
                  editor ? engine::RuntimePlatform::LinuxEditor : engine::RuntimePlatform::Android);
    }
}

}  // namespace
