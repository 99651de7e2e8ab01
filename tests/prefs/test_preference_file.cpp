// The store file: what a fresh store finds, what happens to a file that cannot be
// read, and saves that fail.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/preference_store.h"
#include "prefs_test_support.h"
#include "tests/support/log_line_checks.h"
#include "tests/support/printed_param_name.h"

namespace {

namespace fs = std::filesystem;
using engine::LogSeverity;
using engine::PreferenceStore;
using prefs_test::PrefsTest;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool isCorruptName(const fs::path& path, const fs::path& storeFile) {
    const std::string name = path.filename().string();
    const std::string prefix = storeFile.filename().string() + ".";
    const std::string suffix = ".corrupt";
    // The strict length test demands at least one character between prefix and suffix. Without it
    // "prefs.json.corrupt" would pass, because the prefix "prefs.json." and the suffix ".corrupt"
    // could share the same dot. With 11 and 8 characters, the shortest accepted name has 20.
    return name.size() > prefix.size() + suffix.size() && name.rfind(prefix, 0) == 0 &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

using PreferenceFile = PrefsTest;

TEST_F(PreferenceFile, FreshStoreReadsWhatAnotherStoreSaved) {
    PreferenceStore first(log_, storeFile());
    first.setInt("score", 300);
    first.setFloat("sensa", 2.5f);
    first.setString("name", "x");
    EXPECT_TRUE(first.dirty());
    ASSERT_TRUE(first.save());
    EXPECT_FALSE(first.dirty());

    PreferenceStore second(log_, storeFile());
    // Comparing all entries checks types as well as values, and shows that nothing extra was
    // stored.
    EXPECT_EQ(second.entries(), first.entries());
    EXPECT_TRUE(otherFiles().empty()) << "no temporary file stays behind";
}

TEST_F(PreferenceFile, UnsavedChangesAreNotOnDisk) {
    {
        PreferenceStore store(log_, storeFile());
        store.setInt("score", 1);
        ASSERT_TRUE(store.save());
        // This change is dropped when the store goes out of scope: destroying a dirty store must
        // not write it.
        store.setInt("score", 2);
    }
    EXPECT_EQ(PreferenceStore(log_, storeFile()).getInt("score"), 1);
}

TEST_F(PreferenceFile, MissingFileIsAnEmptyStoreWithoutWarning) {
    // Both the file and its parent folder are missing here. Loading has to treat that as an
    // ordinary first start, and creating the folder is left to the save.
    PreferenceStore store(log_, folder_ / "not-there" / "prefs.json");
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(lines_.empty());
    store.setInt("k", 1);
    ASSERT_TRUE(store.save()) << "a missing folder is created";
    EXPECT_EQ(PreferenceStore(log_, folder_ / "not-there" / "prefs.json").getInt("k"), 1);
}

TEST_F(PreferenceFile, ReadsTheDocumentedFormat) {
    // The last entry writes a float without a fraction, {"float":3}, and must still load as 3.0f.
    // The reverse is refused: an int written as 1.5 is one of the unreadable entries further down.
    writeText(storeFile(), R"({"version":1,"entries":{"score":{"int":300},"sensa":{"float":2.5},)"
                           R"("name":{"text":"x"},"whole float":{"float":3}}})");
    PreferenceStore store(log_, storeFile());
    EXPECT_EQ(store.getInt("score"), 300);
    EXPECT_EQ(store.getFloat("sensa"), 2.5f);
    EXPECT_EQ(store.getString("name"), "x");
    EXPECT_EQ(store.getFloat("whole float"), 3.0f);
    EXPECT_TRUE(lines_.empty());
}

struct UnreadableCase {
    const char* what;
    const char* contents;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the case,
// instead of dumping the bytes of the struct.
void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.what;
}

class UnreadableFile : public PrefsTest, public ::testing::WithParamInterface<UnreadableCase> {};

// Covers files that are rejected as a whole, unlike a single bad entry, which costs only that
// entry. The constructor alone must move the file, since the checks on the folder come before any
// save.
TEST_P(UnreadableFile, IsMovedAsideWithAWarningAndTheStoreStartsEmpty) {
    const std::string original = GetParam().contents;
    writeText(storeFile(), original);

    PreferenceStore store(log_, storeFile());
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(fs::exists(storeFile()));

    const auto others = otherFiles();
    ASSERT_EQ(others.size(), 1u);
    const fs::path moved = others.front();
    EXPECT_TRUE(isCorruptName(moved, storeFile())) << moved;
    // The bytes are compared in binary mode, so even content that is not valid text has to survive
    // the move unchanged.
    EXPECT_EQ(readText(moved), original) << "the unreadable content is kept as it was";

    const auto warnings = linesOf(LogSeverity::Warning);
    // Exactly one warning is expected, and it has to name both the original path and the new one,
    // so that a user can find the old content.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(contains(warnings[0], storeFile().string())) << warnings[0];
    EXPECT_TRUE(contains(warnings[0], moved.string())) << warnings[0];

    // The next save writes a new store and leaves the moved file alone.
    store.setInt("score", 1);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(readText(moved), original);
    EXPECT_EQ(PreferenceStore(log_, storeFile()).getInt("score"), 1);
}

// The cases go from content that is not JSON at all to valid JSON with the wrong shape: a wrong
// top-level type, a version that is missing, newer or of the wrong type, and entries that are
// missing or not an object. A newer version is treated like damage, so its content is set aside
// and not overwritten.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFile,
    ::testing::Values(UnreadableCase{"empty file", ""},
                      UnreadableCase{"truncated JSON",
                                     R"({"version":1,"entries":{"score":{"int":3)"},
                      UnreadableCase{"not JSON", "score=300"},
                      UnreadableCase{"binary garbage", "\x01\x02\xff\xfe"},
                      UnreadableCase{"array document", R"([1,2,3])"},
                      UnreadableCase{"no version", R"({"entries":{}})"},
                      UnreadableCase{"newer version", R"({"version":2,"entries":{}})"},
                      UnreadableCase{"text version", R"({"version":"1","entries":{}})"},
                      UnreadableCase{"no entries", R"({"version":1})"},
                      UnreadableCase{"entries as array", R"({"version":1,"entries":[]})"}),
    test_support::PrintedParamName());

// One entry that cannot be read, between two that can.
struct UnreadableEntryCase {
    const char* what;
    const char* entry;    // the JSON of the entry "bad"
    const char* problem;  // what its warning says about it
};

void PrintTo(const UnreadableEntryCase& c, std::ostream* os) {
    *os << c.what;
}

class UnreadableEntry : public PrefsTest,
                        public ::testing::WithParamInterface<UnreadableEntryCase> {};

// Places the bad entry between two good ones, so that a loader which stops at the first problem
// would lose "name". Here the original stays in place and a copy is put aside, whereas a file that
// is unreadable as a whole is moved.
TEST_P(UnreadableEntry, IsDroppedWithOneWarningWhileTheOthersAreKept) {
    const std::string original = std::string(R"({"version":1,"entries":{"score":{"int":300},)") +
                                 R"("bad":)" + GetParam().entry + R"(,"name":{"text":"x"}}})";
    writeText(storeFile(), original);

    PreferenceStore store(log_, storeFile());
    EXPECT_EQ(store.getInt("score"), 300) << "the player's points survive";
    EXPECT_EQ(store.getString("name"), "x");
    EXPECT_FALSE(store.hasKey("bad"));
    EXPECT_EQ(store.entries().size(), 2u);
    // Loading alone must not rewrite the file. Until a save happens, the disk still holds the
    // dropped entry in both the original and the copy.
    EXPECT_EQ(readText(storeFile()), original) << "nothing is lost before the next save";

    const auto others = otherFiles();
    ASSERT_EQ(others.size(), 1u);
    const fs::path kept = others.front();
    EXPECT_TRUE(isCorruptName(kept, storeFile())) << kept;
    EXPECT_EQ(readText(kept), original);

    const auto warnings = linesOf(LogSeverity::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // The full sentence is matched, including the reason in brackets, so rewording the warning in
    // the store means changing this text and the problem strings of the cases.
    EXPECT_TRUE(contains(warnings[0], "The preference \"bad\" in " + storeFile().string() +
                                          " cannot be read (" + GetParam().problem +
                                          ") and is dropped; the file as it was is kept as " +
                                          kept.string() + "."))
        << warnings[0];

    // The next save writes the readable entries; the kept copy stays as it was.
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.save());
    EXPECT_EQ(readText(kept), original);
    // Clears the warning of the first load, so that the check below sees only what the second
    // store logs.
    lines_.clear();
    PreferenceStore reread(log_, storeFile());
    EXPECT_EQ(reread.entries(), store.entries());
    EXPECT_TRUE(lines_.empty());
    // Still one: reading the cleaned file must not produce another copy.
    EXPECT_EQ(otherFiles().size(), 1u);
}

// The number cases sit at or beyond the limits. 2147483648 is one above the largest 32-bit int and
// -2147483649 one below the smallest. The 23-digit number does not fit 64 bits either, yet has to
// be reported as out of range and not as lacking a whole number. 1e39 is a valid double but lies
// above the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableEntry,
    ::testing::Values(
        UnreadableEntryCase{"untyped", "300", "it is not one typed value such as {\"int\": 1}"},
        UnreadableEntryCase{"unknown type", R"({"long":300})",
                            "the type \"long\" is not int, float or text"},
        UnreadableEntryCase{"two types", R"({"int":1,"text":"1"})",
                            "it is not one typed value such as {\"int\": 1}"},
        UnreadableEntryCase{"empty", "{}", "it is not one typed value such as {\"int\": 1}"},
        UnreadableEntryCase{"int with fraction", R"({"int":1.5})",
                            "the int is not written as a whole number"},
        UnreadableEntryCase{"int too big", R"({"int":2147483648})",
                            "the int is outside the 32-bit range"},
        UnreadableEntryCase{"int too small", R"({"int":-2147483649})",
                            "the int is outside the 32-bit range"},
        UnreadableEntryCase{"int far too big", R"({"int":99999999999999999999999})",
                            "the int is outside the 32-bit range"},
        UnreadableEntryCase{"int as text", R"({"int":"1"})", "the int is not a number"},
        UnreadableEntryCase{"float as text", R"({"float":"2.5"})",
                            "the float is neither a number nor \"NaN\", \"Infinity\" or "
                            "\"-Infinity\""},
        UnreadableEntryCase{"float too big", R"({"float":1e39})",
                            "the float is outside the 32-bit float range"},
        UnreadableEntryCase{"float null", R"({"float":null})",
                            "the float is neither a number nor \"NaN\", \"Infinity\" or "
                            "\"-Infinity\""},
        UnreadableEntryCase{"text as number", R"({"text":1})", "the text is not a JSON string"}),
    test_support::PrintedParamName());

TEST_F(PreferenceFile, EachUnreadableEntryHasItsWarningAndTheFileIsKeptOnce) {
    const std::string original =
        R"({"version":1,"entries":{"a":{"int":4294967296},"score":{"int":7},"b":{"float":1e300}}})";
    writeText(storeFile(), original);
    PreferenceStore store(log_, storeFile());
    EXPECT_EQ(store.entries().size(), 1u);
    EXPECT_EQ(store.getInt("score"), 7);
    const auto warnings = linesOf(LogSeverity::Warning);
    // One warning for each bad entry, in the order of the file, but a single copy: the copy holds
    // the whole file, so a second one would add nothing.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_TRUE(contains(warnings[0], "\"a\"")) << warnings[0];
    EXPECT_TRUE(contains(warnings[1], "\"b\"")) << warnings[1];
    ASSERT_EQ(otherFiles().size(), 1u);
    EXPECT_EQ(readText(otherFiles().front()), original);
}

TEST_F(PreferenceFile, KeyOfAnUnreadableEntryIsEscapedAndCutInItsWarning) {
    // The key holds a line break and a terminal escape sequence, followed by 100000 filler
    // characters. Printed raw, it could fake a log line of its own, drive the terminal or flood
    // the log.
    const std::string key = "a\nforged [error] \x1b[2J" + std::string(100000, 'k');
    nlohmann::json document = {{"version", 1}, {"entries", {{key, {{"int", 1.5}}}}}};
    // dump() escapes the control characters as JSON requires, so the file is valid and the raw
    // characters come back only when the store parses it.
    writeText(storeFile(), document.dump());
    PreferenceStore store(log_, storeFile());
    const auto warnings = linesOf(LogSeverity::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(log_line_checks::IsSafeLogLine(warnings[0]));
    // The doubled backslashes in this literal mean that the warning must contain a visible \n and
    // \x1b as plain characters.
    EXPECT_TRUE(contains(warnings[0], "The preference \"a\\nforged [error] \\x1b[2Jkkk"))
        << warnings[0];
    EXPECT_TRUE(contains(warnings[0], " more bytes cut) in ")) << warnings[0];
}

TEST_F(PreferenceFile, UnreadableEntryInAFileThatCannotBeCopiedAsideIsNeverSavedOver) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    const std::string original = R"({"version":1,"entries":{"score":{"int":5},"bad":{"int":0.5}}})";
    writeText(storeFile(), original);
    // Without write permission on the folder, the file can still be read but no copy can be
    // created next to it.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    PreferenceStore store(log_, storeFile());
    // Permission is restored before the save below. A refusal to save therefore has to come from
    // what the store remembers of its load, and not from the folder.
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_EQ(store.getInt("score"), 5);
    const auto warnings = linesOf(LogSeverity::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(contains(warnings[0], "cannot be copied aside")) << warnings[0];

    store.setInt("score", 6);
    // Saving would destroy the only record of the "bad" entry, so it has to fail although the disk
    // would now accept the write.
    EXPECT_FALSE(store.save());
    EXPECT_EQ(readText(storeFile()), original);
    EXPECT_TRUE(otherFiles().empty());
}

TEST_F(PreferenceFile, FolderInPlaceOfTheFileIsMovedAside) {
    // The subfolder makes the obstacle non-empty, and finding "inside" later shows that the folder
    // was renamed with its content and not replaced by a new one.
    fs::create_directories(storeFile() / "inside");
    PreferenceStore store(log_, storeFile());
    EXPECT_TRUE(store.entries().empty());
    ASSERT_EQ(otherFiles().size(), 1u);
    EXPECT_TRUE(isCorruptName(otherFiles().front(), storeFile()));
    EXPECT_TRUE(fs::exists(otherFiles().front() / "inside"));
    EXPECT_EQ(linesOf(LogSeverity::Warning).size(), 1u);
}

// Opening a FIFO for reading normally blocks until some process opens it for writing. Here none
// does, so a store that opened the path the plain way would hang at startup.
TEST_F(PreferenceFile, FifoInPlaceOfTheFileIsMovedAsideWithoutWaitingForAWriter) {
    ASSERT_EQ(::mkfifo(storeFile().c_str(), 0600), 0);
    std::promise<bool> loaded;
    auto result = loaded.get_future();
    // Loading runs on its own thread so that a hang becomes a reported failure after 30 seconds
    // and does not stall the whole test run.
    std::thread loader([&] {
        PreferenceStore store(log_, storeFile());
        loaded.set_value(store.entries().empty());
    });
    if (result.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ADD_FAILURE() << "loading the store waits for a writer on the FIFO";
        // A writer that opens and closes at once lets the blocked load go on.
        const int fd = ::open(storeFile().c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    // The join has to come before the log lines are read, because the loader thread appends to the
    // same list without a lock.
    loader.join();
    EXPECT_TRUE(result.get());
    ASSERT_EQ(otherFiles().size(), 1u);
    EXPECT_TRUE(isCorruptName(otherFiles().front(), storeFile()));
    EXPECT_TRUE(fs::is_fifo(otherFiles().front()));
    const auto warnings = linesOf(LogSeverity::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(contains(warnings[0], "(it is not a regular file)")) << warnings[0];
}

// Each pass writes a new broken file and loads it, which must move it aside. The passes normally
// follow each other well within a second, so a name built from the time in seconds alone would
// collide.
TEST_F(PreferenceFile, UnreadableFilesInTheSameSecondGetDistinctNames) {
    std::vector<std::string> contents = {"first {", "second {", "third {"};
    for (const auto& text : contents) {
        writeText(storeFile(), text);
        PreferenceStore store(log_, storeFile());
    }
    const auto others = otherFiles();
    ASSERT_EQ(others.size(), contents.size());
    std::vector<std::string> kept;
    for (const auto& path : others) {
        EXPECT_TRUE(isCorruptName(path, storeFile())) << path;
        kept.push_back(readText(path));
    }
    // Directory iteration has no defined order, so both lists are sorted before they are compared.
    std::sort(kept.begin(), kept.end());
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(kept, contents) << "no moved file replaced another";
    EXPECT_EQ(linesOf(LogSeverity::Warning).size(), contents.size());
}

TEST_F(PreferenceFile, FailedSaveWhenTheFolderCannotExistLogsOneErrorAndStaysDirty) {
    const fs::path blocker = folder_ / "blocker";
    writeText(blocker, "a regular file where a folder should be");
    // The parent of this path is a regular file, so the path cannot exist and the folder cannot be
    // created either. Loading has to take this as a missing file without a message, and only the
    // save reports a problem.
    PreferenceStore store(log_, blocker / "prefs.json");
    EXPECT_TRUE(lines_.empty()) << "a file under a regular file is simply missing";
    store.setInt("score", 1);

    // Starts as true so that the check below passes only if save() really returned false, and not
    // because it threw before assigning.
    bool saved = true;
    EXPECT_NO_THROW(saved = store.save());
    EXPECT_FALSE(saved);
    EXPECT_TRUE(store.dirty());
    const auto errors = linesOf(LogSeverity::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(contains(errors[0], (blocker / "prefs.json").string())) << errors[0];

    // Retried every frame, the same failure is not logged again.
    EXPECT_FALSE(store.save());
    EXPECT_EQ(linesOf(LogSeverity::Error).size(), 1u);
    EXPECT_EQ(readText(blocker), "a regular file where a folder should be");
}

// A save that fails somewhere between creating its temporary file and renaming it
// over the store: the store stays dirty with one error line, the folder holds what it
// held before the save (no temporary file, the old file as it was), and a save after
// the obstacle is gone succeeds.
struct FailedSaveCase {
    const char* what;
    // Puts the obstacle in place, and takes it away again.
    void (*block)(const fs::path& folder, const fs::path& storeFile);
    // Plain function pointers are enough because the lambdas in the cases capture nothing;
    // whatever they need arrives through the two paths.
    void (*unblock)(const fs::path& folder, const fs::path& storeFile);
    bool blocksRoot;     // false: root writes past it, so the case skips as root
    bool obstacleStays;  // false: the save's own clean-up removes it with its temporary
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) {
    *os << c.what;
}

class FailedSave : public PrefsTest, public ::testing::WithParamInterface<FailedSaveCase> {
  protected:
    // Every path under the test folder with what it holds: a file's bytes, a folder's
    // or a link's kind.
    std::map<std::string, std::string> folderContents() const {
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            const std::string relative = fs::relative(entry.path(), folder_).string();
            // Links have to be tested first, because the other checks follow them. A link to
            // /dev/full would otherwise end up in readText, and reading that device yields zero
            // bytes without end.
            if (entry.is_symlink()) {
                contents[relative] = "link to " + fs::read_symlink(entry.path()).string();
            } else if (entry.is_directory()) {
                contents[relative] = "folder";
            } else {
                contents[relative] = readText(entry.path());
            }
        }
        return contents;
    }
};

TEST_P(FailedSave, LeavesTheFolderAsItWasAndALaterSaveSucceeds) {
    const FailedSaveCase& c = GetParam();
    if (!c.blocksRoot && ::geteuid() == 0) {
        GTEST_SKIP() << "root ignores folder permissions";
    }
    ASSERT_NO_FATAL_FAILURE(saveScoreFile(1));
    const auto beforeSave = folderContents();
    // The store loads and takes its change before the obstacle appears, so the obstacle can affect
    // only the save.
    PreferenceStore store(log_, storeFile());
    store.setInt("score", 2);
    c.block(folder_, storeFile());
    // A second snapshot, since the obstacle itself changes the folder. If it stays, the failed
    // save must leave exactly this state. If the save's clean-up removes it, the folder must equal
    // the one from before the obstacle.
    const auto blocked = folderContents();

    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(folderContents(), c.obstacleStays ? blocked : beforeSave)
        << "no temporary file stays behind and the old content is kept";
    const auto errors = linesOf(LogSeverity::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(contains(errors[0], "Cannot save preferences to " + storeFile().string()))
        << errors[0];

    // The same store object saves again, so a failed save must not leave it in a state that blocks
    // later ones. The new score 2 has to be still in memory.
    c.unblock(folder_, storeFile());
    EXPECT_TRUE(store.save());
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(PreferenceStore(log_, storeFile()).getInt("score"), 2);
    EXPECT_TRUE(otherFiles().empty());
}

// Each case stops the save at a different step: creating the temporary file, writing it, or
// renaming it over the store. The obstacles at the temporary path work because the test and the
// store run in the same process and temporaryPathFor gives both the same name.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    ::testing::Values(
        // A folder where this process writes its temporary file: it cannot be created.
        FailedSaveCase{"folder in place of the temporary file",
                       [](const fs::path&, const fs::path& file) {
                           // The inner folder matters: a plain remove deletes an empty folder, so
                           // a clean-up after the failed save could otherwise take the obstacle
                           // away.
                           fs::create_directories(engine::temporaryPathFor(file) / "occupied");
                       },
                       [](const fs::path&, const fs::path& file) {
                           fs::remove_all(engine::temporaryPathFor(file));
                       },
                       true, true},
        FailedSaveCase{"read-only folder",
                       [](const fs::path& folder, const fs::path&) {
                           // Replaces the permissions and so takes away write access, which
                           // creating a file in the folder needs. Reading and listing still work,
                           // so the snapshots can be taken.
                           fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
                       },
                       [](const fs::path& folder, const fs::path&) {
                           fs::permissions(folder, fs::perms::owner_all);
                       },
                       false, true},
        // The temporary file is written and then cannot be renamed over a folder that
        // now stands in place of the store file, whoever runs the save.
        FailedSaveCase{"store file replaced by a folder with a file in it",
                       [](const fs::path&, const fs::path& file) {
                           // The file has to go first, because create_directories cannot build a
                           // folder through a regular file. rename() then refuses to put a file
                           // over a folder.
                           fs::remove(file);
                           fs::create_directories(file / "saves");
                           std::ofstream(file / "saves" / "slot1") << "a file of its own";
                       },
                       [](const fs::path&, const fs::path& file) { fs::remove_all(file); }, true,
                       true},
        // The temporary file opens, then writing to it fails as on a full disk.
        FailedSaveCase{"full disk under the temporary file",
                       [](const fs::path&, const fs::path& file) {
                           // Opening the path follows the link, and every write to /dev/full fails
                           // with "no space left". Removing the path deletes only the link, so the
                           // clean-up takes the obstacle with it and unblock has nothing to do.
                           fs::create_symlink("/dev/full", engine::temporaryPathFor(file));
                       },
                       [](const fs::path&, const fs::path&) {}, true, false}),
    test_support::PrintedParamName());

TEST_F(PreferenceFile, UnreadableFileThatCannotBeMovedIsNeverSavedOver) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root can read and move any file";
    }
    writeText(storeFile(), "secret");
    // Two locks are needed: the file's own permissions stop the reading, and the folder's stop the
    // move, which is a change to the folder and not to the file.
    fs::permissions(storeFile(), fs::perms::none);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    PreferenceStore store(log_, storeFile());
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(linesOf(LogSeverity::Warning).size(), 1u);
    // With the folder writable again, a rename could replace the file even though its content
    // cannot be read, because renaming needs rights on the folder only. The store therefore has to
    // refuse by itself.
    fs::permissions(folder_, fs::perms::owner_all);

    store.setInt("score", 1);
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(linesOf(LogSeverity::Error).size(), 1u);
    // Gives back read access just for the check that the content is untouched.
    fs::permissions(storeFile(), fs::perms::owner_read);
    EXPECT_EQ(readText(storeFile()), "secret");
}

TEST_F(PreferenceFile, LeftoverTemporaryOfADeadWriterIsRemovedOnLoad) {
    ASSERT_NO_FATAL_FAILURE(saveScoreFile(1));
    // Process ids above the kernel's limit belong to no process.
    const fs::path dead = folder_ / "prefs.json.999999999.tmp";
    // This name carries the id of the running test process, so it stands for a save that may still
    // be in progress and must survive.
    const fs::path ours = engine::temporaryPathFor(storeFile());
    // Has the same start and ending as a temporary file, but "backup" is not a process id, so a
    // clean-up that matched only the two ends would wrongly delete it.
    const fs::path unrelated = folder_ / "prefs.json.backup.tmp";
    for (const auto& path : {dead, ours, unrelated}) {
        writeText(path, "{\"half");
    }
    PreferenceStore store(log_, storeFile());
    EXPECT_EQ(store.getInt("score"), 1);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(ours)) << "only files of processes that are gone are removed";
    EXPECT_TRUE(fs::exists(unrelated));
    // Removing a leftover is routine and must not be logged; the half-written content must not
    // cause a warning either.
    EXPECT_TRUE(lines_.empty());
}

}  // namespace
