#pragma once
// PlateFirstHint: says why the construction view's other categories do not open yet.
// The town's parts stand on a plate, so every category but the plates stays closed until
// one is placed (BuildingSystems makes their buttons non-interactable). While `gate` (one
// of those buttons) is not interactable, `hint` (a text beside the buttons) shows; once it
// opens, the hint goes. It sits on an object that stays active with the buttons' panel.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

class PlateFirstHint : public engine::Cloneable<PlateFirstHint> {
  public:
    engine::Ref<engine::Button> gate;
    engine::Ref<engine::GameObject> hint;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override { show(); }
    void update() override { show(); }

  private:
    void show();
};
