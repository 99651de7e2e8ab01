#pragma once
// "Catch, log, carry on": the engine's one way to run code it does not trust to
// return (component hooks, timed sequences, scheduled calls, message handlers,
// posted tasks). An exception thrown by the call becomes one error line and the
// caller goes on with its next piece of work.
//
//   callLogged(log, [&] { return "Exception in update of '" + name + "'"; },
//              [&] { component.update(); });
//   -> [error] Exception in update of 'Crate': <what()>   ("unknown error" when the
//      thrown value is not a std::exception)
//
// `describe` builds the line's beginning and runs only when something was thrown,
// so a call that returns normally costs no string work.

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {

// Returns true when the call returned normally.
template <class Describe, class Call>
bool callLogged(Log& log, Describe&& describe, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        log.error(std::string(describe()) + ": " + e.what());
    } catch (...) {
        log.error(std::string(describe()) + ": unknown error");
    }
    return false;
}

}  // namespace engine
