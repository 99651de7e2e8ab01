#pragma once
// PlayerSpawnSwitch: what the placing component asks of the sandbox's view switcher.
// Once a ground plate is in place, the placing component shows the control that starts
// putting the walking player into the town:
//
//   if (auto* views = PlayerSpawnSwitch::Instance(engine())) views->ActivePlayerButton();
//
// The switcher (`SwitchPlayerToConstruct`) implements it and registers itself as the
// scene's one instance, so the placing component and the switcher, which call each
// other, need not include each other's files.

#include "engine/scene/component.h"
#include "game/construction/single_instance.h"

class PlayerSpawnSwitch : public engine::Component {
  public:
    // The live instance of the engine's scene, or nullptr.
    static PlayerSpawnSwitch* Instance(engine::Engine& engine) {
        return engine.system<SingleInstance<PlayerSpawnSwitch>>().get();
    }

    // Shows the control that starts placing the walking player.
    virtual void ActivePlayerButton() = 0;
};
