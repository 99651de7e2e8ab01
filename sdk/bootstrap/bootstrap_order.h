#pragma once
// The order in which the SDK is built from its module factory: the one sequence that
// the facade's constructor runs, and that anything else building the SDK's modules
// the way start-up does (benchmarks, tests of the factory) runs too.
//
//   struct Hooks : Interfaces::IgnoreBootstrapSteps {
//       using IgnoreBootstrapSteps::After;
//       void After(Interfaces::BootstrapStep, Interfaces::IAds& ads) { ... }
//   } hooks;
//   Interfaces::BuildInBootstrapOrder(factory, hooks);
//
// BuildInBootstrapOrder calls every operation of the factory once. Ahead of each it
// calls hooks.Before(step); right after, hooks.After(step, result) with what the
// operation returned, or hooks.After(step) for the two that return nothing (the web
// callbacks and the overlay). Each operation returns its own type, so the hooks can
// tell the modules apart by overloading After on that type. An exception from an
// operation or a hook ends the sequence there.
//
// The order follows the modules' dependencies: the registry and the bus first, then
// the dispatcher, the web callbacks and the logger that every later step logs to; the
// pause template before the pause events; prefs and platform before language and
// socials; the rewards template before the adverts; the overlay last, so that it can
// subscribe to everything above.

#include <functional>
#include <type_traits>

#include "sdk/bootstrap/ibootstrap_factory.h"

namespace vendrik::QuorviGames::Interfaces {

// The factory's operations, named after what they build.
enum class BootstrapStep {
    DependencyContainer,
    EventAggregator,
    EventDispatcher,
    JSCallbacks,
    Logger,
    Audio,
    Time,
    PauseTemplate,
    PauseEvents,
    Analytics,
    Device,
    Prefs,
    Flags,
    Platform,
    Language,
    Player,
    Socials,
    RewardsTemplate,
    Ads,
    Remote,
    Overlay,
};

// Hooks that do nothing: a base for hooks that care about a few steps only. Its
// members are const so that a derived class's own After, const or not, is always the
// better match for its type.
struct IgnoreBootstrapSteps {
    void Before(BootstrapStep) const {}
    void After(BootstrapStep) const {}
    template <class Built>
    void After(BootstrapStep, Built&) const {}
};

template <class Hooks>
void BuildInBootstrapOrder(IBootstrapFactory& factory, Hooks& hooks) {
    const auto run = [&factory, &hooks](BootstrapStep step, auto operation) {
        hooks.Before(step);
        if constexpr (std::is_void_v<
                          std::invoke_result_t<decltype(operation), IBootstrapFactory&>>) {
            std::invoke(operation, factory);
            hooks.After(step);
        } else {
            hooks.After(step, std::invoke(operation, factory));
        }
    };
    using Step = BootstrapStep;
    using Factory = IBootstrapFactory;
    run(Step::DependencyContainer, &Factory::CreateDependencyContainer);
    run(Step::EventAggregator, &Factory::CreateEventAggregator);
    run(Step::EventDispatcher, &Factory::CreateEventDispatcher);
    run(Step::JSCallbacks, &Factory::CreateJSCallbacks);
    run(Step::Logger, &Factory::CreateLogger);
    run(Step::Audio, &Factory::CreateAudio);
    run(Step::Time, &Factory::CreateTime);
    run(Step::PauseTemplate, &Factory::ResolvePauseTemplate);
    run(Step::PauseEvents, &Factory::CreatePauseEvents);
    run(Step::Analytics, &Factory::CreateAnalytics);
    run(Step::Device, &Factory::CreateDevice);
    run(Step::Prefs, &Factory::CreatePrefs);
    run(Step::Flags, &Factory::CreateFlags);
    run(Step::Platform, &Factory::CreatePlatform);
    run(Step::Language, &Factory::CreateLanguage);
    run(Step::Player, &Factory::CreatePlayer);
    run(Step::Socials, &Factory::CreateSocials);
    run(Step::RewardsTemplate, &Factory::ResolveRewardsTemplate);
    run(Step::Ads, &Factory::CreateAds);
    run(Step::Remote, &Factory::CreateRemote);
    run(Step::Overlay, &Factory::CreateOverlay);
}

}  // namespace vendrik::QuorviGames::Interfaces
