#pragma once
// FitToWidth: shrinks an interface element pinned to a point (its UiRect's size is its
// size) where its canvas is too narrow for it (a portrait phone shows 1080 reference
// pixels across), so that it fits with `margin` reference pixels to spare on either
// side. The element's transform scale (about its pivot, children and texts included)
// is set to that share, at most 1: where the element fits, as on a landscape screen,
// it keeps its size. Applied when the element is shown and every frame while it is,
// so a turned phone or a resized window follows.
//
//   box.addComponent<FitToWidth>().margin = 40;

#include "engine/scene/component.h"

class FitToWidth : public engine::Cloneable<FitToWidth> {
  public:
    float margin = 40;

  protected:
    void onEnable() override { fit(); }
    void lateUpdate() override { fit(); }

  private:
    void fit();
};
