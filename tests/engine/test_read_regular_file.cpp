// Reading a whole regular file with a size bound: what is refused, and how it is said.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/read_regular_file.h"

namespace {

namespace fs = std::filesystem;
using Problem = engine::RegularFileRead::Problem;

// Gives each test a folder named after the process id and removes it with all its contents,
// including the FIFO and the unreadable file.
class ReadRegularFile : public testing::Test {
  protected:
    fs::path folder = fs::temp_directory_path() / ("bt-read-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    fs::path write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before the path is returned. Binary mode keeps them unchanged.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }
};

TEST_F(ReadRegularFile, WhatIsNotARegularFileOfBoundedSizeIsRefusedAndSaidSo) {
    const fs::path fifo = folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Each row pairs a path and a bound with the expected problem and its exact wording. The write
    // call in a row runs while the table is built, before any read.
    const struct {
        const char* what;
        fs::path file;
        std::size_t maxBytes;
        Problem problem;
        std::string text;
    } cases[] = {
        {"a folder", folder, 100, Problem::Folder, "is a folder, not a file"},
        // Opened without blocking: a FIFO with no writer would hold a blocking open.
        {"a FIFO", fifo, 100, Problem::NotRegular, "is not a regular file"},
        {"an endless device", "/dev/zero", 100, Problem::NotRegular, "is not a regular file"},
        {"a missing file", folder / "missing", 100, Problem::CannotOpen,
         "cannot be read (No such file or directory)"},
        {"one byte over the bound", write("big", std::string(11, 'x')), 10, Problem::TooLarge,
         "is larger than 10 bytes"},
        // /proc files say they are empty and are not: the bound holds while reading.
        {"a file larger than it says", "/proc/self/status", 10, Problem::TooLarge,
         "is larger than 10 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::RegularFileRead read = engine::readRegularFile(c.file, c.maxBytes);
        EXPECT_FALSE(read.ok());
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(read.problemText(), c.text);
        // A refused read hands over no partial text, even where bytes had to be read before the
        // bound was passed.
        EXPECT_TRUE(read.text.empty());
        // Denied is kept for missing permission; a file that does not exist cannot be opened
        // either, but is not denied.
        EXPECT_FALSE(read.denied());
    }
}

TEST_F(ReadRegularFile, AFileUpToTheBoundIsReadWholeByteForByte) {
    std::string bytes(10, '\0');
    // The values run from 250 to 255 and then wrap to 0 to 3, so the data holds high bytes and a
    // zero byte in the middle.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(250 + i);
    // Ten bytes with a bound of 10 pass, while the table above has 11 refused: the bound is
    // inclusive.
    const engine::RegularFileRead exact = engine::readRegularFile(write("exact", bytes), 10);
    ASSERT_TRUE(exact.ok()) << exact.problemText();
    EXPECT_EQ(exact.text, bytes);
    EXPECT_EQ(exact.problemText(), "");

    // An empty file fits even a bound of 0 and counts as a successful read.
    const engine::RegularFileRead empty = engine::readRegularFile(write("empty", ""), 0);
    ASSERT_TRUE(empty.ok()) << empty.problemText();
    EXPECT_TRUE(empty.text.empty());

    // Without a bound, a file that says it is empty is read to its end.
    const engine::RegularFileRead status = engine::readRegularFile("/proc/self/status");
    ASSERT_TRUE(status.ok()) << status.problemText();
    EXPECT_NE(status.text.find("Pid:"), std::string::npos);
}

TEST_F(ReadRegularFile, AFileThatMayNotBeOpenedIsDenied) {
    // Root passes permission checks, so the open would succeed and there would be nothing to test.
    if (::geteuid() == 0) GTEST_SKIP() << "root may read any file";
    const fs::path file = write("private", "secret");
    fs::permissions(file, fs::perms::none);
    const engine::RegularFileRead read = engine::readRegularFile(file);
    EXPECT_TRUE(read.denied());
    EXPECT_EQ(read.problemText(), "cannot be read (Permission denied)");
}

}  // namespace
