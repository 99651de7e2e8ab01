/*
 * Checks how GLFW key and mouse-button codes translate to the engine's own, and that successive
 * screenshot paths differ. No window is opened: the first test passes plain GLFW constants, the
 * second works in a temporary directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <fstream>

#include "engine/backends/glfw_keys.h"
#include "engine/backends/screenshot.h"

namespace {

using engine::Key;

TEST(GlfwKeys, MapsTheKeysTheGameReads) {
    struct Case {
        int glfw;
        Key key;
    };
    // Takes both ends of the letters, digits and function keys, so a range mapped with a wrong
    // offset shows up. Keypad Enter is expected as Key::Return.
    const Case cases[] = {{GLFW_KEY_A, Key::A},
                          {GLFW_KEY_Z, Key::Z},
                          {GLFW_KEY_0, Key::Alpha0},
                          {GLFW_KEY_9, Key::Alpha9},
                          {GLFW_KEY_F1, Key::F1},
                          {GLFW_KEY_F12, Key::F12},
                          {GLFW_KEY_ESCAPE, Key::Escape},
                          {GLFW_KEY_KP_ENTER, Key::Return},
                          {GLFW_KEY_LEFT_SHIFT, Key::LeftShift},
                          {GLFW_KEY_RIGHT, Key::Right}};
    for (const Case& c : cases) {
        auto k = engine::desktop::keyFromGlfw(c.glfw);
        // Stops the test here, since the next line dereferences the optional.
        ASSERT_TRUE(k.has_value()) << c.glfw;
        EXPECT_EQ(*k, c.key) << c.glfw;
    }
    EXPECT_FALSE(engine::desktop::keyFromGlfw(GLFW_KEY_PRINT_SCREEN).has_value());
    EXPECT_EQ(engine::desktop::mouseButtonFromGlfw(GLFW_MOUSE_BUTTON_RIGHT),
              engine::MouseButton::Right);
    EXPECT_FALSE(engine::desktop::mouseButtonFromGlfw(GLFW_MOUSE_BUTTON_5).has_value());
}

TEST(ScreenshotNames, NeverOverwriteAnEarlierShot) {
    auto dir =
        std::filesystem::temp_directory_path() / ("boomtown-shots-" + std::to_string(::getpid()));
    // Clears leftovers from an earlier process with the same id; a missing directory is no error.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::set<std::filesystem::path> seen;
    for (int i = 0; i < 3; ++i) {
        auto p = engine::desktop::nextScreenshotPath(dir);
        EXPECT_EQ(p.parent_path(), dir);
        EXPECT_EQ(p.extension(), ".png");
        // With start position 0, rfind can match only at the front, making this a prefix test.
        EXPECT_EQ(p.filename().string().rfind("screenshot-", 0), 0u);
        EXPECT_TRUE(seen.insert(p).second) << p;
        // Puts a file at the returned path, closed by the end of the statement, so the next call
        // meets a taken name.
        std::ofstream(p) << "x";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
