/*
 * Checks how run logs are named and pruned, what comes back when their folder cannot be made, and
 * which environment variables choose the state folder. The first two tests work in a temporary
 * folder named for the process, which TempFolder clears before and after. The last test changes
 * the process environment and puts it back at its end.
 */
#include "apps/app/run_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("bt-runlog-" + std::to_string(::getpid()));
    // Clearing first matters when an earlier run with the same process number was killed and left
    // files that would spoil the listing.
    TempFolder() { fs::remove_all(path); }
    ~TempFolder() { fs::remove_all(path); }
};

std::vector<std::string> names(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

// Each run's log is named for its time and process; with five kept, the sixth run
// removes the oldest, and files that are not run logs are left alone.
TEST(RunLog, KeepsTheNewestRunsAndLeavesOtherFilesAlone) {
    TempFolder t;
    const fs::path folder = t.path / "state" / "boomtown";
    std::vector<fs::path> made;
    for (int run = 0; run < 7; ++run) {
        boomtown::RunLog log = boomtown::prepareRunLog(folder, 1798800000 + run * 60, 100 + run);
        ASSERT_TRUE(log.path) << log.error;
        EXPECT_EQ(log.path->parent_path(), folder);
        // The call hands back a name without making the file, so the test writes it; otherwise
        // later calls would find nothing to remove.
        EXPECT_FALSE(fs::exists(*log.path));
        std::ofstream(*log.path) << "run " << run << "\n";
        made.push_back(*log.path);
        // Written after the first call because that call is what makes the folder.
        if (run == 0) std::ofstream(folder / "notes.txt") << "mine";
    }
    std::vector<std::string> expected{"notes.txt"};
    // Seven runs with five kept leaves runs 2 to 6.
    for (int run = 2; run < 7; ++run) expected.push_back(made[run].filename().string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(folder), expected);
    const std::string first = made[0].filename().string();
    EXPECT_TRUE(first.starts_with("boomtown-") && first.ends_with("-100.log")) << first;
}

TEST(RunLog, AFolderThatCannotBeMadeIsReportedNotFatal) {
    TempFolder t;
    fs::create_directories(t.path);
    // A plain file stands where a parent folder is needed, so making the folder fails whatever the
    // user's rights.
    std::ofstream(t.path / "file") << "in the way";
    boomtown::RunLog log = boomtown::prepareRunLog(t.path / "file" / "boomtown", 0, 1);
    EXPECT_FALSE(log.path);
    EXPECT_NE(log.error.find("cannot create"), std::string::npos) << log.error;
}

TEST(RunLog, StateFolderFollowsXdgStateHomeThenHome) {
    const char* savedXdg = std::getenv("XDG_STATE_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied because setenv may change the text getenv points to; afterwards the pointers serve
    // only to tell unset from empty.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    ::setenv("XDG_STATE_HOME", "/x/state", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(boomtown::defaultStateDirectory(), fs::path("/x/state/boomtown"));
    ::setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: ignored
    EXPECT_EQ(boomtown::defaultStateDirectory(), fs::path("/home/player/.local/state/boomtown"));
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(boomtown::defaultStateDirectory(), fs::path("/home/player/.local/state/boomtown"));
    savedXdg ? (void)::setenv("XDG_STATE_HOME", xdg.c_str(), 1)
             : (void)::unsetenv("XDG_STATE_HOME");
    savedHome ? (void)::setenv("HOME", home.c_str(), 1) : (void)::unsetenv("HOME");
}

}  // namespace
