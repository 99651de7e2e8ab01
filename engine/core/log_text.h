#pragma once
// Outside values in log lines: foundation's escaping (foundation/log_text.h), which
// QuorviSDK shares.
//
//   logQuoted("a\"b\n")    ->  "a\"b\n"            (with the quotes, escaped)

#include "foundation/log_text.h"

namespace engine {
using foundation::logEscaped;
using foundation::logQuoted;
using foundation::logValueLimit;
}  // namespace engine
