#pragma once
// The value below which `share` (0 to 1) of the measured values lie, the nearest one
// measured: percentile(times, 0.99) is the 99th percentile, 1.0 the largest.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace benchsupport {

inline double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

}  // namespace benchsupport
