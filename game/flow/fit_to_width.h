#pragma once
// FitToWidth: shrinks an interface element pinned to a point (its UiRect's size is its
// size) where its canvas is too narrow for it (a portrait phone shows 1080 reference
// pixels across), so that it fits with `left` and `right` reference pixels to spare at
// its sides: a margin at either side for a centred panel, or, for an element pinned
// to the left, its own offset and the room of what is pinned to the right beside it.
// The element's transform scale (about its pivot, children and texts included) is set
// to that share, at most 1: where the element fits, as on a landscape screen, it keeps
// its size. Applied when the element is shown and again in a frame whose screen size
// differs from the last one fitted, so a turned phone or a resized window follows.
//
//   box.addComponent<FitToWidth>();                  // 40 spare at either side
//   auto& fit = title.addComponent<FitToWidth>();    // starts 84 from the left, clear
//   fit.left = 84;                                   // of a 400 wide box at the right
//   fit.right = 400;

#include "engine/scene/component.h"

class FitToWidth : public engine::Cloneable<FitToWidth> {
  public:
    float left = 40;
    float right = 40;

  protected:
    void onEnable() override { fit(); }
    void lateUpdate() override;

  private:
    void fit();
    int fittedWidth_ = 0;  // the screen size of the last fit
    int fittedHeight_ = 0;
};
