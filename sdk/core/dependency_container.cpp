#include "sdk/core/dependency_container.h"

#include <stdexcept>
#include <string>

namespace vendrik::QuorviGames::CoreModules {

void DependencyContainer::RegisterEntry(CoreInterfaces::TypeKey key, void* instance) {
    container_[key] = instance;
}

void* DependencyContainer::ResolveEntry(CoreInterfaces::TypeKey key,
                                        std::string_view typeName) const {
    const auto found = container_.find(key);
    if (found == container_.end()) {
        throw std::logic_error("No registration for type " + std::string(typeName) + " found.");
    }
    return found->second;
}

}  // namespace vendrik::QuorviGames::CoreModules
