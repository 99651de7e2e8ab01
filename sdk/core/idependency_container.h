#pragma once
// Type-keyed registry of module instances.
//
// Register<T>(instance) files a reference to `instance` under the key T, which is
// always the explicit type argument (usually an interface, e.g. IAds), never the
// dynamic type of the instance. A second registration under the same key replaces
// the first. Resolve<T>() returns the reference filed under T, or throws
// std::logic_error "No registration for type {0} found." with T's full name (see
// type_name.h for how a type declares it).
//
// The registry does not own what it holds: every registered instance is owned
// elsewhere (by the module factory) and lives as long as the SDK.

#include <memory>
#include <string_view>
#include <type_traits>

#include "sdk/core/type_name.h"

namespace vendrik::QuorviGames::CoreInterfaces {

class IDependencyContainer {
  public:
    virtual ~IDependencyContainer() = default;

    friend constexpr std::string_view QualifiedNameOf(TypeTag<IDependencyContainer>) {
        return "vendrik::QuorviGames::CoreInterfaces::IDependencyContainer";
    }

    // The type argument is never deduced, so the key is always the one written.
    template <class T>
    void Register(std::type_identity_t<T>& instance) {
        static_assert(!std::is_const_v<T> && !std::is_reference_v<T>);
        RegisterEntry(TypeKeyOf<T>(), static_cast<void*>(std::addressof(instance)));
    }

    template <class T>
    T& Resolve() const {
        static_assert(!std::is_const_v<T> && !std::is_reference_v<T>);
        return *static_cast<T*>(ResolveEntry(TypeKeyOf<T>(), QualifiedTypeName<T>()));
    }

  protected:
    IDependencyContainer() = default;

    // Stores (or overwrites) the entry for `key`; `instance` points to a T for key T.
    virtual void RegisterEntry(TypeKey key, void* instance) = 0;
    // The entry for `key`; throws std::logic_error naming `typeName` when there is none.
    virtual void* ResolveEntry(TypeKey key, std::string_view typeName) const = 0;
};

}  // namespace vendrik::QuorviGames::CoreInterfaces
