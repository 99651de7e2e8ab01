#pragma once
// Bounds on what a command line or a script may ask of one run. Larger values are
// mistakes (a run that would never end, a script that would fill the memory) and are
// refused with an error rather than taken as the nearest value that fits.

#include <cstddef>

namespace boomtown {

// One day of frames at 60 frames a second.
inline constexpr long long maxRunFrames = 24LL * 60 * 60 * 60;
// One day.
inline constexpr double maxRunSeconds = 24.0 * 60 * 60;
// The largest script file read.
inline constexpr std::size_t maxScriptBytes = 4 * 1024 * 1024;

}  // namespace boomtown
