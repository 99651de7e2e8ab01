#pragma once
// The error of a type-keyed registry asked for a type it holds nothing under: the
// module registry (DependencyContainer) and the overlay's element registry both fail
// with it, so the message is written in one place.

#include <stdexcept>
#include <string>
#include <string_view>

namespace vendrik::QuorviGames::CoreInterfaces {

// std::logic_error "No registration for type {0} found." with `typeName`, the full
// name of the type asked for.
inline std::logic_error NoRegistrationError(std::string_view typeName) {
    return std::logic_error("No registration for type " + std::string(typeName) + " found.");
}

}  // namespace vendrik::QuorviGames::CoreInterfaces
