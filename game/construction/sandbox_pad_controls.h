#pragma once
// SandboxPadControls: the sandbox's own gamepad buttons (the levels' pad controls,
// the right stick's look and the d-pad's focus work here as everywhere).
//
//   construction view   B     walk in: the first press starts choosing where the
//                             player goes; the next puts the player where the view's
//                             centre points (the pad has no pointer to click with)
//                       Y     the top-up panel (open and close)
//                       Back  clear all
//   player view         B     back to the construction view
//
// Nothing happens while the game is paused (the pause and settings panels have the
// pad's buttons then). While the pad is the latest input the construction view's key
// hint and the "where to appear" hint show their pad phrases (the phrase + "Pad").

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kits::localization {
class LocalizedText;
}
class SwitchPlayerToConstruct;
class BuildingSystems;
class ScoreControlOther;

class SandboxPadControls : public engine::Cloneable<SandboxPadControls> {
  public:
    engine::Ref<SwitchPlayerToConstruct> switcher;
    engine::Ref<BuildingSystems> building;
    engine::Ref<ScoreControlOther> score;
    // Hints whose phrase has a pad form.
    std::vector<engine::Ref<kits::localization::LocalizedText>> hints;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void update() override;

  private:
    void showHints(bool pad);
    engine::InputDevice shown_ = engine::InputDevice::KeyboardMouse;
};
