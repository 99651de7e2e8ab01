#include <gtest/gtest.h>

#include "apps/app/options.h"

namespace {

using boomtown::parseOptions;

TEST(Options, ParsesEveryOption) {
    auto r = parseOptions({"--headless", "--frames", "12", "--script", "s.txt", "--log", "l.txt",
                           "--data-dir", "d", "--editor", "--scene", "SdkDemo", "--size", "800x600",
                           "--screenshot", "p.png"});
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
}

TEST(Options, RejectsBadOptions) {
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
                                                           {"headless"}}) {
        auto r = parseOptions(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(Options, DataDirectoryFollowsXdg) {
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(boomtown::defaultDataDirectory(), std::filesystem::path("/tmp/xdg-here/boomtown"));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(boomtown::defaultDataDirectory(),
              std::filesystem::path("/home/player/.local/share/boomtown"));
}

}  // namespace
