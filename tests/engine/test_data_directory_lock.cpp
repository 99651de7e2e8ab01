// One process per data directory: the lock, who holds it, and files in its place.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/app/data_directory_lock.h"

namespace {

namespace fs = std::filesystem;
using engine::DataDirectoryLock;

// Gives each test an empty directory of its own, so that the locks and leftover files of one test
// cannot meet those of another. The locks a test holds are locals of its body, so they end before
// the destructor removes the directory.
class DataDirectoryLockTest : public ::testing::Test {
  protected:
    DataDirectoryLockTest() {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running at the same time apart, and the counter keeps
        // the fixtures within one process apart: process 4711 uses bt-lock-4711-0, then
        // bt-lock-4711-1.
        dir_ = fs::temp_directory_path() /
               ("bt-lock-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids come round again, so a run that ended early may have left a directory of
        // this very name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~DataDirectoryLockTest() override { fs::remove_all(dir_); }

    fs::path lockFile() const { return dir_ / DataDirectoryLock::fileName; }
    // Returns the whole file with its final newline, which is why the tests compare with the
    // number plus a line break. A file that cannot be opened reads as empty.
    std::string lockText() const {
        std::ifstream in(lockFile());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

TEST_F(DataDirectoryLockTest, ASecondLockIsRefusedNamingTheDirectoryAndTheOwnerUntilTheFirstEnds) {
    const std::string pid = std::to_string(::getpid());
    auto first = DataDirectoryLock::acquire(dir_);
    ASSERT_TRUE(first.lock) << first.error;
    EXPECT_EQ(first.warning, "");
    EXPECT_EQ(lockText(), pid + "\n");

    // Another open file, as another process would have: refused at once.
    auto second = DataDirectoryLock::acquire(dir_);
    EXPECT_FALSE(second.lock);
    // A search with rfind from position 0 can match only at the start, so a result of 0 means the
    // message begins with this text. What follows the bracket is left open, except that the lock
    // file's path must occur somewhere.
    EXPECT_EQ(second.error.rfind(
                  "The data directory " + dir_.string() + " is in use by process " + pid + " (", 0),
              0u)
        << second.error;
    EXPECT_NE(second.error.find(lockFile().string()), std::string::npos) << second.error;
    EXPECT_EQ(lockText(), pid + "\n") << "the refused one leaves the owner's number";

    // Another directory is another lock.
    const fs::path other = dir_ / "other";
    fs::create_directories(other);
    // The result is a temporary, so this lock ends with the statement, while the first one stays
    // held.
    EXPECT_TRUE(DataDirectoryLock::acquire(other).lock);

    first.lock.reset();
    EXPECT_TRUE(DataDirectoryLock::acquire(dir_).lock) << "the end of the owner frees it";
}

TEST_F(DataDirectoryLockTest, TheLockMovesWithItsObject) {
    auto first = DataDirectoryLock::acquire(dir_);
    ASSERT_TRUE(first.lock);
    DataDirectoryLock moved = std::move(*first.lock);
    // Destroys the object that was moved from. It must no longer count as the owner, or its end
    // would free the lock that the new object holds.
    first.lock.reset();
    EXPECT_FALSE(DataDirectoryLock::acquire(dir_).lock) << "still held by the moved object";
}

TEST_F(DataDirectoryLockTest, ALockFileLeftByAnEndedRunDoesNotBlock) {
    // Process ids above the kernel's limit belong to no process.
    std::ofstream(lockFile()) << "999999999\n";
    auto taken = DataDirectoryLock::acquire(dir_);
    ASSERT_TRUE(taken.lock) << taken.error;
    // The old text is longer than a usual process id with its newline, so equality also shows that
    // no tail of it is left behind the new number.
    EXPECT_EQ(lockText(), std::to_string(::getpid()) + "\n");
}

// Opening a fifo in one direction blocks by default until the other end is opened, so an acquire
// that waits would hang here instead of failing an expectation.
TEST_F(DataDirectoryLockTest, SomethingElseInPlaceOfTheLockFileIsRefusedWithoutWaiting) {
    const struct {
        const char* name;
        void (*make)(const fs::path&);
        const char* error;
    } cases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "is not a regular file"},
        {"folder", [](const fs::path& p) { fs::create_directories(p); }, "cannot open"},
        {"symbolic link", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         "cannot open"},
        // A hard link to another file: writing the process id would overwrite that file.
        {"hard link",
         [](const fs::path& p) {
             // The temporary stream closes at the end of the statement, so the text is on file
             // before the second name is made.
             std::ofstream(p.parent_path() / "precious.txt") << "precious";
             fs::create_hard_link(p.parent_path() / "precious.txt", p);
         },
         "has other names (hard links)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case made, folder included. A symbolic link is removed itself;
        // its target stays.
        fs::remove_all(lockFile());
        c.make(lockFile());
        auto taken = DataDirectoryLock::acquire(dir_);
        EXPECT_FALSE(taken.lock);
        EXPECT_EQ(
            taken.error.rfind("The data directory " + dir_.string() + " cannot be locked: ", 0), 0u)
            << taken.error;
        EXPECT_NE(taken.error.find(c.error), std::string::npos) << taken.error;
    }
    std::ifstream precious(dir_ / "precious.txt");
    std::string text;
    std::getline(precious, text);
    EXPECT_EQ(text, "precious") << "the other name's file is untouched";
}

TEST_F(DataDirectoryLockTest, DeletingOrReplacingTheLockFileOfARunningRunLetsNoSecondRunIn) {
    auto first = DataDirectoryLock::acquire(dir_);
    ASSERT_TRUE(first.lock) << first.error;
    EXPECT_TRUE(first.lock->heldAt(dir_));
    for (const char* how : {"deleted", "replaced"}) {
        SCOPED_TRACE(how);
        // Removing the name leaves the file that the running lock has open in existence, so a new
        // file under that name is a different one. A lock tied to that file alone would let a
        // second run in. In the second round the name may already be gone, which remove accepts.
        fs::remove(lockFile());
        if (std::string(how) == "replaced") std::ofstream(lockFile()) << "1\n";
        EXPECT_FALSE(first.lock->heldAt(dir_));
        auto second = DataDirectoryLock::acquire(dir_);
        EXPECT_FALSE(second.lock);
        EXPECT_NE(second.error.find("is in use"), std::string::npos) << second.error;
    }
    first.lock.reset();
    auto third = DataDirectoryLock::acquire(dir_);
    EXPECT_TRUE(third.lock) << third.error;
    // The new lock belongs to the file that now has the name, so heldAt holds again after the
    // earlier replacement.
    EXPECT_TRUE(third.lock->heldAt(dir_));
}

}  // namespace
