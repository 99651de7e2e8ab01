/*
 * Tests the include rules at three levels: pairs of paths handed straight to forbiddenReason,
 * small source trees written to a temporary folder, and the project's own tree under
 * BOOMTOWN_SOURCE_ROOT. The planted trees hold known violations and loops next to harmless
 * includes, so they show that the checker finds what is there and nothing more. On that rest the
 * last two tests, where an empty result means success.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/layering/include_rules.h"

namespace {

// The paths need not name real files, since forbiddenReason looks at the text alone. The wording
// of the reason is not compared here, only whether there is one.
struct Case {
    const char* from;
    const char* included;
    bool allowed;
};

// One row per rule, both sides of it.
const Case kCases[] = {
    {"apps/app/app_wiring.cpp", "game/demo/demo_scene.h", true},
    {"apps/app/app_wiring.cpp", "engine/backends/desktop.h", true},
    {"game/flow/level.cpp", "sdk/bootstrap/quorvi_sdk.h", true},
    {"game/flow/level.cpp", "kits/fps/weapon.h", true},
    {"game/flow/level.cpp", "apps/app/options.h", false},
    {"sdk/ads/appodeal/appodeal_ads.h", "kits/adnetwork/ad_network.h", true},
    {"sdk/ads/appodeal/appodeal_ads.cpp", "kits/adnetwork/desktop/desktop_network.h", false},
    {"sdk/ads/wrapper/ads_wrapper.cpp", "game/flow/level.h", false},
    {"apps/app/app_wiring.cpp", "kits/adnetwork/desktop/desktop_network.h", true},
    {"kits/adnetwork/desktop/desktop_network.cpp", "kits/adnetwork/ad_network.h", true},
    {"sdk/core/engine_logger.cpp", "sdk/bootstrap/runtime_settings.h", false},
    {"sdk/bootstrap/bootstrap.cpp", "sdk/core/ilogger.h", true},
    {"kits/fps/weapon.cpp", "engine/physics/physics_world.h", true},
    {"kits/fps/weapon.cpp", "kits/fps/ammo.h", true},
    {"kits/fps/weapon.cpp", "kits/effects/flash.h", false},
    {"kits/fps/weapon.cpp", "sdk/bootstrap/quorvi_sdk.h", false},
    {"engine/backends/gl_renderer.cpp", "engine/render/mesh.h", true},
    {"engine/render/camera.cpp", "engine/backends/gl_api.h", false},
    {"engine/scene/engine.cpp", "sdk/core/ilogger.h", false},
    {"engine/scene/engine.cpp", "kits/adnetwork/ad_network.h", false},
    {"engine/scene/engine.h", "engine/audio/audio_listener.h", false},
    {"engine/time/sequencer.cpp", "engine/scene/engine.h", false},
    {"engine/time/sequencer.cpp", "engine/core/log.h", true},
    {"engine/physics/physics_world.cpp", "engine/render/camera.h", false},
    {"engine/render/camera_ray.cpp", "engine/physics/physics_world.h", true},
    {"engine/scene/engine.h", "nlohmann/json_fwd.hpp", true},
    {"engine/time/routine.h", "foundation/routine.h", true},
    {"foundation/routine.h", "foundation/coro.h", true},
    {"foundation/log_text.cpp", "engine/core/log.h", false},
    {"foundation/gui_style.h", "sdk/host/immediate_gui.h", false},
    {"sdk/core/event_dispatcher.cpp", "engine/scene/engine.h", false},
    {"sdk/overlay/overlay_wrapper.cpp", "engine/gui/immediate_gui.h", false},
    {"sdk/core/event_dispatcher.h", "sdk/host/frame_events.h", true},
    {"sdk/core/ievent_dispatcher.h", "foundation/routine.h", true},
    {"sdk/host/frame_events.h", "foundation/routine.h", true},
    {"sdk/host/host.h", "sdk/core/ilogger.h", false},
    {"kits/quorvi_host/engine_host.h", "sdk/host/host.h", true},
    {"kits/quorvi_host/engine_host.cpp", "sdk/bootstrap/quorvi_sdk.h", false},
    {"kits/fps/weapon.cpp", "sdk/host/host.h", false},
    {"sdk/samples/console/main.cpp", "kits/adnetwork/desktop/test_network.h", true},
    {"sdk/samples/console/main.cpp", "kits/adnetwork/desktop/desktop_network.h", false},
    {"sdk/samples/console/main.cpp", "engine/scene/engine.h", false},
    {"sdk/ads/appodeal/appodeal_ads.cpp", "kits/adnetwork/desktop/test_network.h", false},
};

TEST(IncludeRules, EachRuleAllowsAndForbidsWhatItSays) {
    for (const Case& c : kCases) {
        const bool allowed = !layering::forbiddenReason(c.from, c.included).has_value();
        EXPECT_EQ(allowed, c.allowed) << c.from << " -> " << c.included;
    }
}

// A temporary source tree for one test. The name holds only the process id, so tests of one
// process use the same folder one after another.
class PlantedTree : public ::testing::Test {
  protected:
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("layering_fixture_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(root); }
    // A file left behind could show up as an extra finding in the next test, which uses the same
    // root.
    void TearDown() override { std::filesystem::remove_all(root); }
    void write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
};

TEST_F(PlantedTree, AForbiddenIncludeIsNamedByFileAndLine) {
    write("engine/scene/clean.cpp", "#include \"engine/core/log.h\"\n");
    write("engine/scene/planted.cpp",
          "#include <vector>\n"
          "#include \"engine/core/log.h\"\n"
          "  #  include \"sdk/core/ilogger.h\"\n");
    // Angle brackets around a project path are judged like quotes.
    write("kits/fps/weapon.h", "#include <sdk/bootstrap/quorvi_sdk.h>\n");

    const auto found = layering::findViolations(root);
    ASSERT_EQ(found.size(), 2u);
    // engine/ comes before kits/ in kCheckedFolders, which fixes the order of the two findings.
    EXPECT_EQ(found[0].file, "engine/scene/planted.cpp");
    EXPECT_EQ(found[0].line, 3);
    // rfind with position 0 can match only at the start, so this is a prefix test and leaves the
    // words of the reason open.
    EXPECT_EQ(
        found[0].describe().rfind("engine/scene/planted.cpp:3: includes \"sdk/core/ilogger.h\"", 0),
        0u)
        << found[0].describe();
    EXPECT_EQ(found[1].file, "kits/fps/weapon.h");
    EXPECT_EQ(found[1].line, 1);
}

TEST_F(PlantedTree, AnEngineIncludeUnderSdkIsNamed) {
    write("sdk/core/clean.cpp",
          "#include \"sdk/core/ilogger.h\"\n#include \"foundation/routine.h\"\n");
    // The folder named engine lies inside sdk/, and the layer is the first part of the path, so
    // the file is judged as sdk/ and gets no engine rights.
    write("sdk/modules/engine/planted.cpp",
          "#include \"sdk/host/host.h\"\n"
          "#include \"engine/scene/engine.h\"\n");

    const auto found = layering::findViolations(root);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(
        found[0].describe().rfind(
            "sdk/modules/engine/planted.cpp:2: includes \"engine/scene/engine.h\": sdk/ never "
            "includes engine/",
            0),
        0u)
        << found[0].describe();
}

std::string joined(const std::vector<std::string>& units) {
    std::string text;
    for (const auto& unit : units) text += (text.empty() ? "" : " <-> ") + unit;
    return text;
}

TEST_F(PlantedTree, IncludeCyclesBetweenUnitsAreFoundThroughTheirSources) {
    // Two sources that include each other's headers: a cycle although no header
    // includes another. A chain and a unit including its own header are not.
    write("game/a/one.h", "#pragma once\n");
    // The units one and two point at each other only through their .cpp files; each source's
    // include of its own header adds no edge.
    write("game/a/one.cpp", "#include \"game/a/one.h\"\n#include \"game/b/two.h\"\n");
    write("game/b/two.h", "#pragma once\n");
    write("game/b/two.cpp", "#include \"game/b/two.h\"\n#include \"game/a/one.h\"\n");
    // chain leads to one and leaf, but nothing leads back to it, so it stays a component of its
    // own and is not reported.
    write("game/c/chain.cpp", "#include \"game/a/one.h\"\n#include \"game/c/leaf.h\"\n");
    write("game/c/leaf.h", "#include <vector>\n");
    // A longer loop through three headers.
    write("game/d/x.h", "#include \"game/d/y.h\"\n");
    write("game/d/y.h", "#include \"game/d/z.h\"\n");
    write("game/d/z.h", "#include \"game/d/x.h\"\n");

    const auto cycles = layering::findUnitCycles(root, "game");
    ASSERT_EQ(cycles.size(), 2u);
    EXPECT_EQ(joined(cycles[0]), "game/a/one <-> game/b/two");
    // x is visited first and gets the lowest index of the three, then y, then z; z finds x on the
    // stack, so all three close as one component.
    EXPECT_EQ(joined(cycles[1]), "game/d/x <-> game/d/y <-> game/d/z");
}

TEST(SourceTree, GameHasNoIncludeCycle) {
    // Each cycle is a failure of its own, naming its units; with no cycle the loop body never runs
    // and the test passes.
    for (const auto& cycle : layering::findUnitCycles(BOOMTOWN_SOURCE_ROOT, "game"))
        ADD_FAILURE() << "include cycle: " << joined(cycle);
}

TEST(SourceTree, HasNoForbiddenInclude) {
    const auto found = layering::findViolations(BOOMTOWN_SOURCE_ROOT);
    for (const auto& violation : found) ADD_FAILURE() << violation.describe();
}

}  // namespace
