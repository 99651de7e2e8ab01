#pragma once
// DeviceRect: gives an interface element another place and size on phones. When the
// scene starts on a phone, the element's UiRect is pinned as UiRect::at(anchor,
// position, size) would pin it; on desktop it keeps the place it was built with.
//
//   auto& place = hand.addComponent<DeviceRect>();
//   place.anchor = {0, 1};  place.position = {70, -440};  place.size = {240, 300};

#include "engine/core/math.h"
#include "engine/scene/component.h"

class DeviceRect : public engine::Cloneable<DeviceRect> {
  public:
    engine::Vec2 anchor{0.5f};
    engine::Vec2 position{0};
    engine::Vec2 size{100};

  protected:
    void start() override;
};
