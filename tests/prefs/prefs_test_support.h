/*
 * Gives each test its own folder on disk and a log whose lines are captured, so that a test can
 * run real stores and then check both files and messages. The constructor empties and recreates
 * the folder before it hooks the sink to the log, and the destructor deletes the folder. Stores
 * that a test opens with the shared log add to one list, so their lines pile up until the test
 * clears it.
 */
#pragma once
// Shared by the preference store tests: a fresh folder per test and the log lines
// written while the test runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace prefs_test {

class PrefsTest : public ::testing::Test {
  protected:
    PrefsTest() {
        static std::atomic<int> counter{0};
        // The process id separates test processes that run side by side, and the counter separates
        // fixtures within one process.
        folder_ = std::filesystem::temp_directory_path() /
                  ("prefs-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        log_.setEcho(false);
        log_.addSink([this](const engine::LogLine& line) { lines_.push_back(line); });
    }
    ~PrefsTest() override {
        std::error_code ignored;
        // A test that stopped early may have left the folder without write permission, which would
        // block the removal. Errors go into a code because a destructor must not throw.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path storeFile() const { return folder_ / "prefs.json"; }

    // Leaves a store file that holds only "score" = `score`.
    void saveScoreFile(std::int32_t score) {
        engine::PreferenceStore store(log_, storeFile());
        // The constructor loads whatever the file already holds, so older keys have to go first.
        store.deleteAll();
        store.setInt("score", score);
        ASSERT_TRUE(store.save());
    }

    std::vector<std::string> linesOf(engine::LogSeverity severity) const {
        std::vector<std::string> texts;
        for (const auto& line : lines_) {
            if (line.severity == severity) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }

    // File names in the test folder other than the store file itself.
    std::vector<std::filesystem::path> otherFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (entry.path() != storeFile()) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    static void writeText(const std::filesystem::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }

    static std::string readText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
    engine::Log log_;
    std::vector<engine::LogLine> lines_;
};

}  // namespace prefs_test
