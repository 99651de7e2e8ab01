/*
 * Stores module pointers by type key and hands them back, without ever deleting them.
 */
#include "sdk/core/dependency_container.h"

#include "sdk/core/registration_error.h"

namespace vendrik::QuorviGames::CoreModules {

void DependencyContainer::RegisterEntry(CoreInterfaces::TypeKey key, void* instance) {
    // Registering a key again silently replaces the earlier pointer.
    container_[key] = instance;
}

void* DependencyContainer::ResolveEntry(CoreInterfaces::TypeKey key,
                                        std::string_view typeName) const {
    const auto found = container_.find(key);
    if (found == container_.end()) {
        // The lookup uses the key alone; `typeName` only serves the error.
        throw CoreInterfaces::NoRegistrationError(typeName);
    }
    return found->second;
}

}  // namespace vendrik::QuorviGames::CoreModules
