#pragma once
// Host: the retained interface's input event systems (what routes pointer and key
// input to buttons and sliders), so a pause can switch them off and give each its
// own enabled flag back afterwards.
//
//   for (auto& system : host.InputEventSystems().FindAll()) {
//       bool was = system->Enabled();
//       system->SetEnabled(false);
//   }
//
// FindAll returns every event system of the loaded scenes, inactive ones included, in
// no particular order. A handle may be kept across frames: once its event system is
// destroyed, Alive() is false, Enabled() false and SetEnabled does nothing. SameAs
// tells whether two handles name one event system.

#include <memory>
#include <vector>

namespace vendrik::QuorviGames::Host {

class IInputEventSystem {
  public:
    virtual ~IInputEventSystem() = default;
    virtual bool Alive() const = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool SameAs(const IInputEventSystem& other) const = 0;
};

class IInputEventSystems {
  public:
    virtual ~IInputEventSystems() = default;
    virtual std::vector<std::unique_ptr<IInputEventSystem>> FindAll() = 0;
};

}  // namespace vendrik::QuorviGames::Host
