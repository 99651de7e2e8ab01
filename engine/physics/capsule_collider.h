#pragma once
// A capsule collider: a cylinder with half-sphere ends along one of the object's
// axes. `height` is the full length including both ends (at least 2 * radius).

#include "engine/physics/collider.h"

namespace engine {

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
  public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, CapsuleAxis axis = CapsuleAxis::Y);

    float radius() const { return radius_; }
    float height() const { return height_; }
    CapsuleAxis axis() const { return axis_; }
    // Positive numbers only; anything else is rejected with an error line.
    void setRadius(float radius);
    void setHeight(float height);
    void setAxis(CapsuleAxis axis);

  protected:
    std::unique_ptr<btCollisionShape> createShape(Vec3 scale) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleAxis axis_ = CapsuleAxis::Y;
};

}  // namespace engine
