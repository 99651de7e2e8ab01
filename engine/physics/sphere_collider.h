#pragma once
// A sphere collider. The object's largest scale component scales the radius.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Cloneable<SphereCollider, Collider> {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius);

    float radius() const { return radius_; }
    // The radius must be a positive number; anything else is rejected with an error line.
    void setRadius(float radius);

  protected:
    std::unique_ptr<btCollisionShape> createShape(Vec3 scale) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
