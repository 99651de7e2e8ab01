#pragma once
// DeviceType: adapts a scene to the device kind once, when the scene starts.
//
// Phone: shadows off, cursor shown and free, the grab controller in phone mode, the
// first-person input on the on-screen controls, the phone interface shown and the
// desktop interface hidden.
// Desktop: all shadows, the first-person input on keyboard and mouse, the phone
// interface hidden, the desktop interface shown.
// Then the cursor is what the scene's GameStop derives: on desktop hidden and locked,
// but shown and free while a panel that must be clicked (the tutorial) is open; on a
// phone shown and free.
//
// (The SDK's enumeration of the same name lives in its own namespace.)

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace kits::fps {
class FirstPersonInput;
}
class RaycastController;

class DeviceType : public engine::Cloneable<DeviceType> {
  public:
    engine::Ref<kits::fps::FirstPersonInput> inputPlayer;
    std::vector<engine::ObjectRef> mobileUI;
    engine::Ref<RaycastController> rayBool;
    std::vector<engine::ObjectRef> PCui;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;

  private:
    void adaptToPhone();
    void adaptToDesktop();
};
