#pragma once
// Type identities used by the SDK's registries.
//
// Two things are needed per type:
//
//  * a stable key, so that the service container and the event bus can file entries
//    by type without RTTI: TypeKeyOf<T>() is the address of a variable that exists
//    once per type in the program;
//  * the full, namespace-qualified name of the type, for the container's error
//    "No registration for type {0} found.": QualifiedTypeName<T>().
//
// The name is declared by the type itself, never taken from the compiler (demangled
// names differ between compilers and standard libraries). A type that can be
// resolved from a container declares, inside its class body, one hidden friend:
//
//     class IAds : public IAdsState {
//     public:
//         friend constexpr std::string_view QualifiedNameOf(CoreInterfaces::TypeTag<IAds>) {
//             return "vendrik::QuorviGames::Interfaces::IAds";
//         }
//         ...
//     };
//
// The friend is found by argument-dependent lookup through TypeTag<IAds>. It is not
// inherited: a class derived from IAds has no name until it declares its own, so a
// derived class can never be reported under its base's name by mistake. Types whose
// definition cannot be changed (engine or standard types) get a name by a
// QualifiedNameOf overload in their own namespace, or by specialising TypeName<T>.
//
// Resolving a type that has no name is a compile-time error that points here.

#include <string_view>
#include <type_traits>

namespace vendrik::QuorviGames::CoreInterfaces {

// Tag argument that carries a type into an overload of QualifiedNameOf.
template <class T>
struct TypeTag {};

template <class T>
concept HasQualifiedName = requires {
    { QualifiedNameOf(TypeTag<T>{}) } -> std::convertible_to<std::string_view>;
};

// The full name of T; specialise for a type that cannot declare QualifiedNameOf.
template <class T>
struct TypeName {
    static_assert(HasQualifiedName<T>,
                  "This type has no qualified name: declare a hidden friend "
                  "QualifiedNameOf(CoreInterfaces::TypeTag<T>) in its class (see type_name.h)");
    static constexpr std::string_view value = QualifiedNameOf(TypeTag<T>{});
};

template <class T>
constexpr std::string_view QualifiedTypeName() {
    return TypeName<std::remove_cv_t<T>>::value;
}

// Per-type key: comparing keys is comparing two addresses.
using TypeKey = const void*;

namespace detail {
template <class T>
struct TypeKeyAnchor {
    static constexpr char anchor = 0;
};
}  // namespace detail

template <class T>
constexpr TypeKey TypeKeyOf() {
    return &detail::TypeKeyAnchor<std::remove_cv_t<T>>::anchor;
}

}  // namespace vendrik::QuorviGames::CoreInterfaces
