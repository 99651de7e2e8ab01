#pragma once
// A parameterless callback handed to the SDK (advert outcomes, rewards). An empty
// Action is "absent": the SDK skips it.

#include <functional>

namespace vendrik::QuorviGames::Interfaces {

using Action = std::function<void()>;

}  // namespace vendrik::QuorviGames::Interfaces
