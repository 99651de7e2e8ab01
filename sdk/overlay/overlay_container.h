#pragma once
// The overlay's elements, kept by the exact type they were registered under, and its
// draw stack. Localizing and laying out reach every element in registration order;
// drawing reaches the stacked elements from the last pushed to the first, so the
// first-pushed element is painted last, on top.

#include <memory>
#include <type_traits>
#include <vector>

#include "sdk/core/language_type.h"
#include "sdk/core/registration_error.h"
#include "sdk/core/type_name.h"
#include "sdk/overlay/overlay_module.h"
#include "sdk/overlay/responsive_values.h"

namespace engine {
class ImmediateGui;
}

namespace vendrik::QuorviGames::OverlayService {

class OverlayContainer {
  public:
    OverlayContainer() = default;
    OverlayContainer(const OverlayContainer&) = delete;
    OverlayContainer& operator=(const OverlayContainer&) = delete;

    // Files `module` under T. Registering T again replaces the element in its place
    // of the order; a replaced element that was stacked stays on the stack.
    template <class T>
    void Register(std::shared_ptr<T> module) {
        static_assert(std::is_base_of_v<OverlayModule, T>, "overlay elements are OverlayModules");
        const auto key = CoreInterfaces::TypeKeyOf<T>();
        std::shared_ptr<OverlayModule> asBase = module;
        for (auto& registration : modules_) {
            if (registration.key == key) {
                registration.concrete = std::move(module);
                registration.base = std::move(asBase);
                return;
            }
        }
        modules_.push_back({key, std::move(module), std::move(asBase)});
    }

    // The element registered under exactly T; std::logic_error
    // "No registration for type {0} found." otherwise.
    template <class T>
    T& Resolve() const {
        return *std::static_pointer_cast<T>(Find<T>().concrete);
    }

    // Pushes the element registered under T onto the draw stack (fails like Resolve).
    template <class T>
    void StackModule() {
        drawStack_.push_back(Find<T>().base);
    }

    void LocalizeModules(Interfaces::LanguageType language);
    void RecalculateModules(const ResponsiveValues& responsiveValues);
    // Draws the stacked elements, last pushed first.
    void DrawStack(Host::IImmediateGui& gui);

  private:
    // One entry of both views of an element: as the registered type and as a module.
    struct Registration {
        CoreInterfaces::TypeKey key;
        std::shared_ptr<void> concrete;
        std::shared_ptr<OverlayModule> base;
    };

    template <class T>
    const Registration& Find() const {
        const auto key = CoreInterfaces::TypeKeyOf<T>();
        for (const auto& registration : modules_) {
            if (registration.key == key) return registration;
        }
        throw CoreInterfaces::NoRegistrationError(CoreInterfaces::QualifiedTypeName<T>());
    }

    std::vector<Registration> modules_;
    std::vector<std::shared_ptr<OverlayModule>> drawStack_;
};

}  // namespace vendrik::QuorviGames::OverlayService
