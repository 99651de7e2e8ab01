#pragma once
// Heap allocations made through operator new in this benchmark binary so far. The
// binary replaces the global operator new to count them.

#include <cstdint>

namespace sdkbench {

std::uint64_t AllocationCount();

}  // namespace sdkbench
