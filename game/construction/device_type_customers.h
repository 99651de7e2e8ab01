#pragma once
// DeviceTypeCustomers: adapts the sandbox to phones or desktop when it starts: shadows
// off on phones (all shadows on desktop), the phone controls or the desktop hints
// shown, and the phone flag of the free-fly camera and of the placing component set.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

class BuildingSystems;
class FreeFlyCamera;

class DeviceTypeCustomers : public engine::Cloneable<DeviceTypeCustomers> {
  public:
    std::vector<engine::ObjectRef> allUi;
    std::vector<engine::ObjectRef> PCtext;
    engine::Ref<FreeFlyCamera> cameraFly;
    engine::Ref<BuildingSystems> buildingSystems;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
};
