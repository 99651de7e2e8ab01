#pragma once
// GameStop: the one owner of what "the game is stopped" means in a scene. The panels
// and views that stop the game, or need the pointer, hold a reason here instead of
// writing the engine's values themselves; the owner derives those values from the
// reasons now in force:
//
//   time scale     0 while a reason that stops time holds (Pause, Shop, Finish,
//                  Stopped), 1 otherwise
//   camera look    off while time is stopped, and on desktop while something must be
//                  clicked (the view does not swing while the pointer moves to it)
//   cursor         visible and free while any reason holds or the SDK's pause is in
//                  force (an advert must be closed with it); otherwise as the device
//                  wants it: hidden and locked on desktop, visible and free on a phone
//   audio listener paused while Stopped holds (CursorControl::StopGame)
//   pause key      the pause components are off while Shop or Stopped holds, and for
//                  good once keepPauseKeyOff() was called (a finished level)
//
// While the SDK's pause is in force (QuorviSDK::IsPauseActive) the SDK owns the time
// scale and the audio listener: the owner writes neither, and when the SDK's pause
// ends it applies its own reasons again (checked every frame).
//
//   GameStop& stop = GameStop::of(engine());
//   stop.open(StopReason::Shop);   // idempotent: a reason holds at most once
//   stop.close(StopReason::Shop);  // closing a reason not held changes nothing
//
// One per scene; of() finds it or creates it on an object of its own, so it goes
// with its scene and a new scene starts with no reason in force.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Engine;
}

enum class StopReason : std::uint8_t {
    Pause,         // the pause panel (levels and sandbox): stops time, needs the pointer
    Shop,          // the bomb shop: stops time, needs the pointer, pause key off
    Finish,        // the finish panel: stops time, needs the pointer
    Stopped,       // CursorControl::StopGame: stops time, pointer, pause key and audio off
    Tutorial,      // the tutorial panel: needs the pointer only
    TopUp,         // the sandbox's top-up panel: needs the pointer only
    Construction,  // the sandbox's construction view: needs the pointer only
    Menu,          // the menu's buttons: need the pointer only
    Leaving,       // a way out of the scene has been taken: the pointer stays free
};
inline constexpr std::size_t kStopReasonCount = 9;

class GameStop : public engine::Cloneable<GameStop> {
  public:
    // The scene's owner, created on first use.
    static GameStop& of(engine::Engine& engine);

    void open(StopReason reason);
    void close(StopReason reason);
    void set(StopReason reason, bool held) { held ? open(reason) : close(reason); }
    bool holds(StopReason reason) const { return reasons_.test(index(reason)); }
    bool any() const { return reasons_.any(); }

    // The values the reasons ask for (also while the SDK's pause keeps the engine's).
    bool stopsTime() const;
    bool needsPointer() const;
    bool pauseKeyAllowed() const;

    // A pause component (PauseGame, PauseGameConstruct) whose enabled flag this owner
    // sets; they register themselves when they awake.
    void addPauseKey(engine::Component& pauseKey);
    // The pause key stays off from now on in this scene, whatever the reasons.
    void keepPauseKeyOff();
    // A way out of the scene was taken (restart, menu, another scene): every reason is
    // let go, so time runs again unless the SDK's pause holds, and only Leaving stays,
    // which keeps the pointer free until the next scene sets its own.
    void leave();

    // Writes every value from the reasons now in force (what the device, the SDK's
    // pause and the reasons want); called on every change, and by the cursor check.
    void apply();

  protected:
    void update() override;

  private:
    static std::size_t index(StopReason reason) { return static_cast<std::size_t>(reason); }

    std::bitset<kStopReasonCount> reasons_;
    std::vector<engine::Ref<engine::Component>> pauseKeys_;
    bool pauseKeyRetired_ = false;
    bool sdkPaused_ = false;
};
