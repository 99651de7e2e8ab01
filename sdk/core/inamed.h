#pragma once
// Short class names for log records.
//
// Every SDK class that publishes log records implements INamed and returns the
// name of its own class, without namespace: "DecoyAds", "AppodealAds", "QuorviSDK".
// LoggerSharedEvent::CreateMessage(*this, text) (and CreateWarning, CreateError)
// takes the record's source name from it.
//
// Rules, so that the name is always that of the most derived class:
//  * every concrete class overrides ClassName(), also when a base already did (the
//    ads wrapper's shared code running in AppodealAds must log "AppodealAds");
//  * mark the override `final` in leaf classes, so that a further subclass is
//    forced to be a deliberate decision;
//  * an abstract base that logs may leave ClassName() pure;
//  * a class that could receive INamed through two bases inherits it virtually
//    (`public virtual CoreInterfaces::INamed`), so that there is one ClassName().
//
// Example:
//
//     class DecoyAds final : public Interfaces::IAds, public CoreInterfaces::INamed {
//     public:
//         std::string_view ClassName() const override { return "DecoyAds"; }
//         ...
//     };
//
// The name is written by hand rather than derived from RTTI, because demangled
// names differ between compilers and carry the namespace.

#include <string_view>

namespace vendrik::QuorviGames::CoreInterfaces {

class INamed {
  public:
    virtual ~INamed() = default;

    // The class's own name without namespace; a string literal, valid for the run.
    virtual std::string_view ClassName() const = 0;

  protected:
    INamed() = default;
    INamed(const INamed&) = default;
    INamed& operator=(const INamed&) = default;
};

}  // namespace vendrik::QuorviGames::CoreInterfaces
