#pragma once
// Checks on log lines that carry outside values: such a value must arrive escaped
// (no line break, NUL, terminal escape or other control byte) and cut, so the line
// stays short whatever the value held.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace log_line_checks {

// Far above a line with a few cut values, far below a line with one raw large value.
inline constexpr std::size_t maxLineBytes = 2000;

inline ::testing::AssertionResult IsSafeLogLine(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x20 || byte == 0x7F) {
            return ::testing::AssertionFailure() << "control byte " << static_cast<int>(byte)
                                                 << " at " << i << " in " << line.substr(0, 300);
        }
    }
    if (line.size() > maxLineBytes) {
        return ::testing::AssertionFailure()
               << line.size() << " bytes long: " << line.substr(0, 300) << "...";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace log_line_checks
