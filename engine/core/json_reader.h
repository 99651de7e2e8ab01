#pragma once
// The one reader of JSON texts that come from outside the program: foundation's
// depth-limited reader (foundation/json_reader.h), which QuorviSDK shares.
//
//   engine::JsonRead read = engine::readJson(text);

#include "foundation/json_reader.h"

namespace engine {
using foundation::JsonRead;
using foundation::maxJsonDepth;
using foundation::readJson;
}  // namespace engine
