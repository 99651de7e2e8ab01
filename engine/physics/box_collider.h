#pragma once
// A box collider: `size` is the full edge length along the object's x, y and z axes
// (before the object's scale).

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Cloneable<BoxCollider, Collider> {
  public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size);

    Vec3 size() const { return size_; }
    // Every edge must be a positive number; anything else is rejected with an error line.
    void setSize(Vec3 size);

  protected:
    std::unique_ptr<btCollisionShape> createShape(Vec3 scale) const override;

  private:
    Vec3 size_{1};
};

}  // namespace engine
