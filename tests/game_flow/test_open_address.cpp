// "More games": only web addresses reach the browser, as one argument of the opener
// program, never through a shell; headless runs only say what they would open.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/app/system_browser.h"
#include "game/flow/open_address.h"
#include "tests/game_flow/flow_world.h"

namespace flow_test {
namespace {

using OpeningAddresses = FlowTest;

bool logged(const engine::Engine& e, const std::string& text) {
    // log() cannot be called on a const engine, hence the cast; the lines are only read. The
    // search covers just the lines that recent() still returns.
    for (const auto& line : const_cast<engine::Engine&>(e).log().recent()) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST_F(OpeningAddresses, AnythingButAWebAddressIsRefusedWithAWarning) {
    std::vector<std::string> opened;
    engine().app().urlOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/file", "", "--help",
          "mailto:someone@example.org", "https://example.org/\nrm -rf ~", "www.example.org",
          " https://example.org"}) {
        // Emptying the list for each address makes the count of one below belong to that address
        // alone.
        world.warnings.clear();
        EXPECT_FALSE(OpenAddress(engine(), address)) << address;
        ASSERT_EQ(world.warnings.size(), 1u) << address;
        EXPECT_NE(world.warnings[0].find("Refused to open the address"), std::string::npos);
    }
    EXPECT_TRUE(opened.empty());
    engine().app().urlOpener = nullptr;
}

TEST_F(OpeningAddresses, AWebAddressIsHandedOverUnchanged) {
    std::vector<std::string> opened;
    engine().app().urlOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    // The space in the query must arrive as it is, neither encoded nor cut off.
    EXPECT_TRUE(OpenAddress(engine(), "https://example.org/more?a=1&b=two words"));
    EXPECT_TRUE(OpenAddress(engine(), "http://example.org/"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/more?a=1&b=two words",
                                                "http://example.org/"}));
    EXPECT_TRUE(world.warnings.empty());
    engine().app().urlOpener = nullptr;
}

TEST_F(OpeningAddresses, TheMenuButtonOfAHeadlessRunOnlyLogsTheAddress) {
    world.open("Menu");
    tap("MoreGamesButton");
    EXPECT_TRUE(logged(engine(), "Headless run: would open https://"));
    EXPECT_TRUE(world.warnings.empty());
}

TEST(SystemBrowser, TheOpenerGetsTheAddressAsItsOneArgumentWithNothingInterpreted) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const auto dir =
        std::filesystem::temp_directory_path() / ("boomtown-opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto opener = dir / "opener";
    const auto record = dir / "record";
    // The script writes its argument count and first argument to a temporary file and then renames
    // it. The record therefore appears complete, and the polling below cannot read it half
    // written. The stream is a temporary, so the script is closed before it is run.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string()
                          << ".tmp' && mv '" << record.string() << ".tmp' '" << record.string()
                          << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    // A shell would split this at the space and the semicolon and run both touch commands, leaving
    // the files pwned and pwned2 behind.
    const std::string address = "https://example.org/a b;touch " + (dir / "pwned").string() +
                                "$(touch " + (dir / "pwned2").string() + ")&x='1'";
    ASSERT_TRUE(engine::openInSystemBrowser(address, opener.string()));
    // The opener may still be running after the call returns, so wait up to 500 times 10 ms, five
    // seconds. If no record appears, the comparison below fails on empty text.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::stringstream got;
    got << std::ifstream(record).rdbuf();
    // The leading 1 is the script's argument count; an address split at its space would give a
    // higher number.
    EXPECT_EQ(got.str(), "1|" + address);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned2"));
    std::filesystem::remove_all(dir);
}

TEST(SystemBrowser, AMissingOpenerIsAFailure) {
    EXPECT_FALSE(engine::openInSystemBrowser("https://example.org/", "no-such-opener-program"));
}

}  // namespace
}  // namespace flow_test
