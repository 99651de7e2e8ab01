#pragma once
// ObjectHit: marks a building part that scores. The first blast that frees the part
// adds points and sets the mark; a part scores only once.

#include "engine/scene/component.h"

class ObjectHit : public engine::Cloneable<ObjectHit> {
  public:
    // True once the part has scored.
    bool IsHit() const { return isHit; }
    // Marks the part as scored; never cleared.
    void SetHit() { isHit = true; }

  private:
    bool isHit = false;
};
