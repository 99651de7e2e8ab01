/*
 * Checks where log lines go and how they look in a file. Each test writes to a file in the
 * temporary folder, reads it back whole and removes it; the first also captures standard error and
 * counts the lines a sink receives.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A quiet start: standard error shows errors only, while the file, the sinks and the
// recent lines keep every line.
TEST(Log, EchoThresholdLimitsTheTerminalOnly) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // file.
    const fs::path file = fs::temp_directory_path() / ("bt-log-" + std::to_string(::getpid()));
    engine::Log log;
    log.setEchoThreshold(engine::LogSeverity::Error);
    ASSERT_TRUE(log.openFile(file));
    int sinkLines = 0;
    log.addSink([&](const engine::LogLine&) { ++sinkLines; });
    testing::internal::CaptureStderr();
    log.info("QuorviSDK: Version is 3.17.13.");
    log.warning("QuorviSDK: not found");
    log.error("broken");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] broken\n");
    // The log is still open here, so each line must have reached the file by now.
    EXPECT_EQ(readFile(file),
              "[info] QuorviSDK: Version is 3.17.13.\n[warning] QuorviSDK: not found\n"
              "[error] broken\n");
    EXPECT_EQ(sinkLines, 3);
    EXPECT_EQ(log.recent().size(), 3u);
    fs::remove(file);
}

TEST(Log, TimestampedFileGivesEachLineItsTimeAndKeepsTheTextAsItIs) {
    const fs::path file = fs::temp_directory_path() / ("bt-logts-" + std::to_string(::getpid()));
    {
        // The inner block destroys the log, and so closes its file, before the text is read.
        engine::Log log;
        log.setEcho(false);
        ASSERT_TRUE(log.openFile(file, engine::LogFileStyle::Timestamped));
        log.info("Boomtown 1.0.0");
        log.warning("AppodealAds: Interstitial is not ready.");
    }
    const std::string text = readFile(file);
    // regex_match must cover the whole text, so exactly two stamped lines pass and anything extra
    // fails.
    EXPECT_TRUE(std::regex_match(
        text,
        std::regex(R"((\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[(info|warning)\] [^\n]+\n){2})")))
        << text;
    EXPECT_NE(text.find(" [warning] AppodealAds: Interstitial is not ready.\n"), std::string::npos);
    fs::remove(file);
}

}  // namespace
