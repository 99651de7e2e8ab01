// A writer process killed with SIGKILL at a random moment while it saves as fast as
// it can: every time, the file must load whole into one of the states the writer
// wrote, and nothing must be moved aside or left behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/preference_store.h"
#include "prefs_test_support.h"

extern char** environ;

namespace {

using engine::PreferenceStore;
using prefs_test::PrefsTest;

using PreferenceCrash = PrefsTest;

pid_t startWriter(const std::string& file) {
    std::string program = PREFS_WRITER_PATH;
    // posix_spawn takes non-const argument pointers, and the list has to end with a null pointer.
    char* argv[] = {program.data(), const_cast<char*>(file.c_str()), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    return pid;
}

TEST_F(PreferenceCrash, KilledWriterLeavesAWholeStateBehind) {
    constexpr int rounds = 40;
    {
        // A kill can come before the writer's first save, so the file must already hold a state
        // that passes the checks below: round 0, check 0 and an empty payload.
        PreferenceStore seed(log_, storeFile());
        seed.setInt("round", 0);
        seed.setInt("check", 0);
        seed.setString("payload", "");
        ASSERT_TRUE(seed.save());
    }
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMs(2, 50);
    std::int32_t lastRound = 0;

    for (int i = 0; i < rounds; ++i) {
        SCOPED_TRACE("kill number " + std::to_string(i));
        const pid_t writer = startWriter(storeFile().string());
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        // Waiting reaps the child and makes sure it is gone before the file is opened here. A
        // writer that ended by itself shows up as a normal exit instead of a signal.
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself (a failed save) before it was killed";

        PreferenceStore store(log_, storeFile());
        // The streamed message is evaluated only when the assertion fails, so front() is not
        // called on an empty list.
        ASSERT_TRUE(lines_.empty()) << lines_.front().text;
        ASSERT_EQ(store.entries().size(), 3u);
        const std::int32_t round = store.getInt("round", -1);
        // The three values have to come from the same round: for round 1000, check is 7000 and the
        // payload has 1000 % 997 = 3 characters.
        EXPECT_EQ(store.getInt("check", -1), round * 7);
        EXPECT_EQ(store.getString("payload", "missing"),
                  std::string(static_cast<std::size_t>(round % 997), 'p'));
        // Equal is allowed, because a writer killed before its first save leaves the previous
        // round in place.
        EXPECT_GE(round, lastRound) << "a saved round was lost";
        lastRound = round;
        EXPECT_TRUE(otherFiles().empty())
            << "left behind: " << otherFiles().front() << " (no .corrupt, no temporary)";
    }
    EXPECT_GT(lastRound, 0) << "the writer never managed to save";
}

}  // namespace
