#pragma once
// Opening an address in the system browser for the game's "More games" buttons. Only
// http and https addresses are passed on (the application refuses the rest); a refusal
// is a warning line. Headless runs open nothing and log the address they would open.

#include <string>

namespace engine {
class Engine;
}

// True when the address was handed to the browser (or, headless, logged).
bool OpenAddress(engine::Engine& engine, const std::string& address);
