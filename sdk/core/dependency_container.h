#pragma once
// The SDK's registry of modules: a map from type key to a non-owning reference.
// Two exist at run time, the module factory's internal one and the facade's public one.

#include <string_view>
#include <unordered_map>

#include "sdk/core/idependency_container.h"

namespace vendrik::QuorviGames::CoreModules {

class DependencyContainer final : public CoreInterfaces::IDependencyContainer {
  public:
    friend constexpr std::string_view QualifiedNameOf(
        CoreInterfaces::TypeTag<DependencyContainer>) {
        return "vendrik::QuorviGames::CoreModules::DependencyContainer";
    }

  protected:
    void RegisterEntry(CoreInterfaces::TypeKey key, void* instance) override;
    void* ResolveEntry(CoreInterfaces::TypeKey key, std::string_view typeName) const override;

  private:
    std::unordered_map<CoreInterfaces::TypeKey, void*> container_;
};

}  // namespace vendrik::QuorviGames::CoreModules
