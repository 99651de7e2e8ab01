#pragma once
// Interface events: what a button click or a slider change calls.
//
// An event holds two kinds of handlers:
//
//   bound actions   wired in the scene: a target (a component or a scene object, kept
//                   as a Ref) and a call on it. They are part of the event's value, so
//                   they are copied with it when a template is spawned, and the owner
//                   registers the event with refField (see component.h) so that they
//                   are remapped: a copied button bound to a component inside the
//                   template calls the copy's component.
//   listeners       std::function added by code at run time (addListener). They belong
//                   to the one event they were added to and are never copied.
//
//   button.onClick.bind<ScoreControl>(score, [](ScoreControl& s) { s.ShowReward("reward_1"); });
//   button.onClick.bind(items, &ItemsControl::SelectBomb, 3);     // method with a fixed argument
//   button.onClick.bind(panel, &GameObject::setActive, false);    // a scene object as target
//   slider.onValueChanged.bind(sens, &Sensetive::OnVolumeSliderValueChanged);  // gets the value
//   int id = button.onClick.addListener([this] { ... });  button.onClick.removeListener(id);
//
// A bound call may take the target only (the fixed argument is part of the call) or the
// target and the event's arguments. Bound calls may capture values, never pointers or
// references to scene objects: use the target for that.
//
// invoke() runs the bound actions in binding order, then the listeners in the order they
// were added. An action whose target is gone (destroyed) is skipped. An exception thrown
// by one handler becomes an error line in the log and the others still run. Handlers may
// add or remove handlers of the same event; the change applies from the next invoke().

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/logged_call.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/ref_remapper.h"

namespace engine {

template <class... Args>
class UiEventT {
  public:
    using ListenerId = int;

    UiEventT() = default;
    // Copies the bound actions only; listeners stay with the original.
    UiEventT(const UiEventT& other) : bindings_(other.bindings_) {}
    UiEventT& operator=(const UiEventT& other) {
        bindings_ = other.bindings_;
        return *this;
    }

    // ---- bound actions
    // `call` is invocable as call(T&, Args...) or as call(T&); T is a component type or
    // GameObject.
    template <class T, class F>
    void bind(Ref<T> target, F call) {
        static_assert(
            std::is_invocable_v<const F&, T&, Args...> || std::is_invocable_v<const F&, T&>,
            "a bound call takes the target, optionally followed by the event's arguments");
        Binding binding;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            binding.object = Ref<GameObject>(target.get());
            binding.onObject = [call](GameObject& o, Args... args) {
                callWith<T>(call, static_cast<T&>(o), args...);
            };
        } else {
            static_assert(std::is_base_of_v<Component, T>, "bind to a component or a GameObject");
            binding.component = Ref<Component>(target);
            binding.onComponent = [call](Component& c, Args... args) {
                if (T* t = dynamic_cast<T*>(&c)) callWith<T>(call, *t, args...);
            };
        }
        bindings_.push_back(std::move(binding));
    }
    template <class T, class F>
    void bind(T& target, F call) {
        bind(Ref<T>(target), std::move(call));
    }
    template <class T, class F>
    void bind(T* target, F call) {
        bind(Ref<T>(target), std::move(call));
    }
    // A member function of the target with fixed arguments, stored by value.
    template <class T, class C, class R, class... P, class A1, class... A>
    void bind(Ref<T> target, R (C::*method)(P...), A1&& first, A&&... rest) {
        static_assert(std::is_base_of_v<C, T>);
        static_assert(sizeof...(P) == 1 + sizeof...(A), "give every argument of the method");
        // Stored as the parameter types, so a text argument is kept as a std::string.
        std::tuple<std::decay_t<P>...> fixed(std::forward<A1>(first), std::forward<A>(rest)...);
        bind(target, [method, fixed](T& t) {
            std::apply([&](const auto&... a) { (t.*method)(a...); }, fixed);
        });
    }
    template <class T, class C, class R, class... P, class A1, class... A>
    void bind(T& target, R (C::*method)(P...), A1&& first, A&&... rest) {
        bind(Ref<T>(target), method, std::forward<A1>(first), std::forward<A>(rest)...);
    }
    template <class T, class C, class R, class... P, class A1, class... A>
    void bind(T* target, R (C::*method)(P...), A1&& first, A&&... rest) {
        bind(Ref<T>(target), method, std::forward<A1>(first), std::forward<A>(rest)...);
    }
    void clearBindings() { bindings_.clear(); }
    std::size_t bindingCount() const { return bindings_.size(); }
    // The component or object a bound action calls (empty when gone or not of that kind).
    Ref<Component> boundComponent(std::size_t index) const { return bindings_.at(index).component; }
    Ref<GameObject> boundObject(std::size_t index) const { return bindings_.at(index).object; }

    // ---- runtime listeners
    ListenerId addListener(std::function<void(Args...)> listener) {
        ListenerId id = nextListenerId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void removeListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
        }
    }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // ---- invocation
    // `owner` names the element in error lines (normally the object's name).
    void invoke(Log& log, std::string_view owner, Args... args) const {
        const std::vector<Binding> bindings = bindings_;
        const auto listeners = listeners_;
        for (const Binding& b : bindings) {
            guarded(log, owner, [&] {
                if (b.onComponent) {
                    if (Component* c = b.component.get()) b.onComponent(*c, args...);
                } else if (b.onObject) {
                    if (GameObject* o = b.object.get()) b.onObject(*o, args...);
                }
            });
        }
        for (const auto& entry : listeners) {
            guarded(log, owner, [&] { entry.second(args...); });
        }
    }

    // Points bound actions whose target lies inside a copied tree at the copy.
    void remapRefs(const RefRemapper& remap) {
        for (Binding& b : bindings_) {
            remap(b.component);
            remap(b.object);
        }
    }

  private:
    struct Binding {
        Ref<Component> component;
        Ref<GameObject> object;
        std::function<void(Component&, Args...)> onComponent;
        std::function<void(GameObject&, Args...)> onObject;
    };

    template <class T, class F>
    static void callWith(const F& call, T& target, Args... args) {
        if constexpr (std::is_invocable_v<const F&, T&, Args...>) {
            std::invoke(call, target, args...);
        } else {
            std::invoke(call, target);
        }
    }

    template <class F>
    static void guarded(Log& log, std::string_view owner, F&& run) {
        callLogged(
            log,
            [&] {
                return "Exception in an interface event handler of '" + std::string(owner) + "'";
            },
            run);
    }

    std::vector<Binding> bindings_;
    std::vector<std::pair<ListenerId, std::function<void(Args...)>>> listeners_;
    ListenerId nextListenerId_ = 1;
};

// A click: no arguments.
using UiEvent = UiEventT<>;
// A value change: one argument (a slider's float, a toggle's bool).
template <class T>
using UiEvent1 = UiEventT<T>;

}  // namespace engine
