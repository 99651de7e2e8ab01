// The demo scene in a real window: runs display_demo under Xvfb (software OpenGL)
// and checks the pictures it took. Skipped when xvfb-run is not installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::optional<fs::path> findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        fs::path candidate = fs::path(dirs.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// Runs the command (no shell) in a process group of its own; kills the group if it
// takes longer than `limit` (a cap against a hung run only: the demo counts frames,
// and how long they take depends on how many cores the machine lends it). Returns
// the exit code, or -1.
int run(const std::vector<std::string>& command, std::chrono::seconds limit) {
    std::vector<char*> argv;
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return -1;
    auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    static Picture load(const fs::path& file) {
        Picture p;
        int channels = 0;
        unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
        if (data != nullptr) {
            p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 3);
            stbi_image_free(data);
        }
        return p;
    }
    bool empty() const { return rgb.empty(); }
    const unsigned char* at(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    }
    double luminance(int x, int y) const {
        const unsigned char* p = at(x, y);
        return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
    }
    // The mean luminance of a (2r+1)^2 patch.
    double patch(double cx, double cy, int r = 3) const {
        double sum = 0;
        int n = 0;
        for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y) {
            for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                sum += luminance(x, y);
                ++n;
            }
        }
        return n > 0 ? sum / n : 0;
    }
    // Pixels in the rectangle brighter than `threshold` (0..255 luminance).
    int brightPixels(const json& rect, double threshold) const {
        int x0 = static_cast<int>(rect["x"].get<double>());
        int y0 = static_cast<int>(rect["y"].get<double>());
        int x1 = x0 + static_cast<int>(rect["width"].get<double>());
        int y1 = y0 + static_cast<int>(rect["height"].get<double>());
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
                if (luminance(x, y) > threshold) ++n;
            }
        }
        return n;
    }
    // The mean colour of a patch.
    std::array<double, 3> colour(double cx, double cy, int r = 3) const {
        std::array<double, 3> sum{0, 0, 0};
        int n = 0;
        for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y) {
            for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
                const unsigned char* p = at(x, y);
                for (int c = 0; c < 3; ++c) sum[c] += p[c];
                ++n;
            }
        }
        for (double& v : sum) v /= n;
        return sum;
    }
};

struct DemoRun {
    int exitCode = -1;
    json report;
    Picture before, after, fullScreen;
};

// Runs the demo in a 1280 x 720 window on an X screen of `screen` pixels; with
// `fullScreen` it ends by switching to full screen; with `openGlEs` it runs on an
// OpenGL ES 3.0 context.
DemoRun runDemo(const std::string& shadows, const std::string& screen, bool fullScreen,
                bool openGlEs = false) {
    DemoRun result;
    auto xvfb = findOnPath("xvfb-run");
    if (!xvfb) return result;
    fs::path out =
        fs::temp_directory_path() /
        ("boomtown-display-" + shadows + (openGlEs ? "-es-" : "-") + std::to_string(getpid()));
    fs::remove_all(out);
    setenv("ALSOFT_DRIVERS", "null", 1);  // the real audio path, without a sound card
    // In sanitizer builds the software GL driver's own allocations (alive until exit)
    // would fail the demo; leak checking stays on for every other test binary.
    std::string asan = std::getenv("ASAN_OPTIONS") != nullptr ? std::getenv("ASAN_OPTIONS") : "";
    setenv("ASAN_OPTIONS", (asan.empty() ? asan : asan + ":").append("detect_leaks=0").c_str(), 1);
    result.exitCode =
        run({xvfb->string(), "-a", "-s", "-screen 0 " + screen + "x24", DISPLAY_DEMO_PATH,
             "--frames", "120", "--shadows", shadows, "--out", out.string(), "--fullscreen",
             fullScreen ? "1" : "0", "--gles", openGlEs ? "1" : "0"},
            std::chrono::minutes(5));
    std::ifstream in(out / "report.json");
    if (in) result.report = json::parse(in, nullptr, false);
    result.before = Picture::load(out / "before.png");
    result.after = Picture::load(out / "after.png");
    if (fullScreen) result.fullScreen = Picture::load(out / "fullscreen.png");
    fs::remove_all(out);
    return result;
}

class DisplayTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!findOnPath("xvfb-run")) return;
        soft_ = new DemoRun(runDemo("all", "1280x720", false));
        // A larger X screen, so that going full screen changes the size.
        off_ = new DemoRun(runDemo("off", "1600x900", true));
        es_ = new DemoRun(runDemo("all", "1280x720", false, true));
    }
    static void TearDownTestSuite() {
        delete soft_;
        delete off_;
        delete es_;
        soft_ = off_ = es_ = nullptr;
    }
    void SetUp() override {
        if (soft_ == nullptr) GTEST_SKIP() << "xvfb-run is not installed";
        ASSERT_EQ(soft_->exitCode, 0) << "display_demo failed under xvfb-run";
        ASSERT_FALSE(soft_->before.empty());
        ASSERT_FALSE(soft_->after.empty());
        ASSERT_TRUE(soft_->report.is_object());
    }
    static inline DemoRun* soft_ = nullptr;
    static inline DemoRun* off_ = nullptr;
    static inline DemoRun* es_ = nullptr;
};

TEST_F(DisplayTest, ThePictureIsTheWholeWindowAndNotBlank) {
    const Picture& p = soft_->before;
    EXPECT_EQ(p.width, 1280);
    EXPECT_EQ(p.height, 720);
    // Many distinct colours and a real spread of brightness.
    std::vector<bool> seen(1 << 15, false);
    int distinct = 0;
    double lo = 255, hi = 0;
    for (int y = 0; y < p.height; y += 3) {
        for (int x = 0; x < p.width; x += 3) {
            const unsigned char* c = p.at(x, y);
            int key = (c[0] >> 3) << 10 | (c[1] >> 3) << 5 | (c[2] >> 3);
            if (!seen[static_cast<std::size_t>(key)]) {
                seen[static_cast<std::size_t>(key)] = true;
                ++distinct;
            }
            lo = std::min(lo, p.luminance(x, y));
            hi = std::max(hi, p.luminance(x, y));
        }
    }
    EXPECT_GT(distinct, 200);
    EXPECT_GT(hi - lo, 150);
    // Sky above, ground below: the top centre is bluer than the bottom centre.
    auto sky = p.colour(640, 5), ground = p.colour(640, 700);
    EXPECT_GT(sky[2], sky[1]);
    EXPECT_GT(ground[1], ground[2]);
}

TEST_F(DisplayTest, ShadowedGroundIsDarkerThanLitGroundAndOnlyWithShadowsOn) {
    const json& g = soft_->report["ground"];
    ASSERT_TRUE(g.contains("shadow"));
    double sx = g["shadow"]["x"], sy = g["shadow"]["y"], lx = g["lit"]["x"], ly = g["lit"]["y"];
    for (double v : {sx, lx}) ASSERT_TRUE(v > 10 && v < 1270);
    for (double v : {sy, ly}) ASSERT_TRUE(v > 10 && v < 710);
    double shadow = soft_->before.patch(sx, sy), lit = soft_->before.patch(lx, ly);
    EXPECT_LT(shadow, lit * 0.8) << "shadow " << shadow << ", lit " << lit;

    ASSERT_NE(off_, nullptr);
    ASSERT_EQ(off_->exitCode, 0);
    ASSERT_FALSE(off_->before.empty());
    double shadowOff = off_->before.patch(sx, sy), litOff = off_->before.patch(lx, ly);
    EXPECT_NEAR(shadowOff, litOff, litOff * 0.08) << "shadows off: the ground is evenly lit";
    EXPECT_EQ(off_->report["stats"]["shadowDrawCalls"], 0);
}

TEST_F(DisplayTest, TheScoreTextIsDrawnInsideItsRectangle) {
    const json& rect = soft_->report["scoreTextRect"];
    ASSERT_TRUE(rect.is_object());
    // White glyphs on the dark panel.
    int glyphs = soft_->before.brightPixels(rect, 200);
    EXPECT_GT(glyphs, 400);
    // The same area of the panel beside it (between the text's end and the panel's
    // right edge) holds no glyphs.
    json beside = rect;
    beside["x"] = rect["x"].get<double>() + rect["width"].get<double>() - 80;
    beside["width"] = 60;
    EXPECT_LT(soft_->before.brightPixels(beside, 200), glyphs / 20);
    EXPECT_EQ(soft_->report["before"]["text"], "Очков 300");
}

TEST_F(DisplayTest, TheImmediateModeBoxIsDrawnWithItsBackgroundAndText) {
    const json& rect = soft_->report["immediateRect"];
    ASSERT_TRUE(rect.is_object());
    double x = rect["x"], y = rect["y"], w = rect["width"], h = rect["height"];
    // Its dark background, over a bright sky.
    EXPECT_LT(soft_->before.patch(x + w - 10, y + h - 10), 80);
    EXPECT_GT(soft_->before.patch(x - 20, y + h / 2), 150);
    EXPECT_GT(soft_->before.brightPixels(rect, 200), 150);
}

TEST_F(DisplayTest, AnImageShowsItsPictureFileStretchedOverItsRectangle) {
    const json& rect = soft_->report["pictureRect"];
    ASSERT_TRUE(rect.is_object());
    double x = rect["x"], y = rect["y"], w = rect["width"], h = rect["height"];
    auto left = soft_->before.colour(x + w * 0.25, y + h * 0.5);
    auto right = soft_->before.colour(x + w * 0.75, y + h * 0.5);
    EXPECT_GT(left[0], 200);  // red
    EXPECT_LT(left[1], 80);
    EXPECT_GT(right[0], 200);  // yellow
    EXPECT_GT(right[1], 180);
    EXPECT_LT(right[2], 80);
}

TEST_F(DisplayTest, AClickOnTheButtonRaisesItsEventAndChangesItsLook) {
    const json& r = soft_->report;
    EXPECT_EQ(r["before"]["clicks"], 0);
    EXPECT_EQ(r["pressed"]["state"], "Pressed");
    EXPECT_EQ(r["after"]["clicks"], 1);
    EXPECT_EQ(r["after"]["text"], "Очков 350");
    // The button's face, away from its label: blue before, orange after.
    const json& b = r["buttonRect"];
    double x = b["x"].get<double>() + 8, y = b["y"].get<double>() + b["height"].get<double>() / 2;
    auto before = soft_->before.colour(x, y, 2), after = soft_->after.colour(x, y, 2);
    EXPECT_GT(before[2], before[0] + 60) << "blue before the click";
    EXPECT_GT(after[0], after[2] + 60) << "orange after the click";
    // The score text changed on screen too.
    const json& t = r["scoreTextRect"];
    int changed = 0;
    for (int yy = static_cast<int>(t["y"].get<double>());
         yy < static_cast<int>(t["y"].get<double>() + t["height"].get<double>()); ++yy) {
        for (int xx = static_cast<int>(t["x"].get<double>());
             xx < static_cast<int>(t["x"].get<double>() + t["width"].get<double>()); ++xx) {
            if (std::abs(soft_->before.luminance(xx, yy) - soft_->after.luminance(xx, yy)) > 60)
                ++changed;
        }
    }
    EXPECT_GT(changed, 50);
}

TEST_F(DisplayTest, FullScreenResizesTheScreenAndTheInterfaceScalesWithIt) {
    ASSERT_NE(off_, nullptr);
    ASSERT_EQ(off_->exitCode, 0);
    const json& full = off_->report["fullscreen"];
    ASSERT_TRUE(full.is_object());
    EXPECT_EQ(full["screen"]["width"], 1600);
    EXPECT_EQ(full["screen"]["height"], 900);
    EXPECT_EQ(full["screen"]["fullScreen"], true);
    ASSERT_FALSE(off_->fullScreen.empty());
    EXPECT_EQ(off_->fullScreen.width, 1600);
    EXPECT_EQ(off_->fullScreen.height, 900);
    // The canvas matches width and height halfway: 1600 x 900 against 1280 x 720 is
    // 1.25 times the size, and the text is still drawn inside its new rectangle.
    const json& small = off_->report["scoreTextRect"];
    const json& large = full["scoreTextRect"];
    EXPECT_NEAR(large["width"].get<double>() / small["width"].get<double>(), 1.25, 0.01);
    EXPECT_NEAR(large["height"].get<double>() / small["height"].get<double>(), 1.25, 0.01);
    EXPECT_GT(off_->fullScreen.brightPixels(large, 200), 400);
}

// What a browser's WebGL2 offers is OpenGL ES 3.0: the same picture must come out.
TEST_F(DisplayTest, AnOpenGlEs3ContextDrawsTheSamePicture) {
    ASSERT_NE(es_, nullptr);
    ASSERT_EQ(es_->exitCode, 0) << "display_demo --gles 1 failed";
    const Picture& a = soft_->before;
    const Picture& b = es_->before;
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    double total = 0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) total += std::abs(int(a.rgb[i]) - int(b.rgb[i]));
    EXPECT_LT(total / static_cast<double>(a.rgb.size()), 1.0);
}

TEST_F(DisplayTest, IdenticalBoxesShareDrawCalls) {
    const json& s = soft_->report["stats"];
    // 54 boxes, spheres, cylinders, cones and the ground: one draw per mesh kind
    // and pass, however many renderers there are.
    EXPECT_GE(s["instances"].get<int>(), 55);
    EXPECT_LE(s["sceneDrawCalls"].get<int>(), 5);
    EXPECT_LE(s["shadowDrawCalls"].get<int>(), 5);
    EXPECT_GT(s["shadowDrawCalls"].get<int>(), 0);
}

}  // namespace
