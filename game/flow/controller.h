#pragma once
// Controller: when the scene starts, shows the phone or the desktop variants of the
// game and customisation objects. Nothing is hidden; the scene decides what starts
// hidden.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class Controller : public engine::Cloneable<Controller> {
  public:
    engine::ObjectRef pcGame;
    engine::ObjectRef mobileGame;
    engine::ObjectRef pcCustom;
    engine::ObjectRef mobileCustom;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
};
