#pragma once
// Transform node of a scene object: parent, ordered children, local position,
// rotation and scale, and the world values derived from them. y is up; forward is
// the local +z axis.

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local values, relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    void setLocalRotation(Quat q) { localRotation_ = glm::normalize(q); }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 localEulerAngles() const { return eulerDegreesFromQuat(localRotation_); }
    void setLocalEulerAngles(Vec3 degrees) { localRotation_ = quatFromEulerDegrees(degrees); }

    // World values.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    void setPositionAndRotation(Vec3 world, Quat rotation);
    Vec3 eulerAngles() const { return eulerDegreesFromQuat(rotation()); }
    void setEulerAngles(Vec3 degrees) { setRotation(quatFromEulerDegrees(degrees)); }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }

    // Rotate by `degrees` about `axis`, taken in world space or in the object's own.
    void rotate(Vec3 axis, float degrees, Space space = Space::Self);
    // Euler rotation in degrees (z, x, then y).
    void rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void translate(Vec3 offset, Space space = Space::Self);
    void lookAt(Vec3 worldTarget, Vec3 worldUp = kUp);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    // The first direct child with this name, or nullptr.
    Transform* find(std::string_view name) const;
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Moves this node under `parent` (nullptr: to the top level). With
    // `worldPositionStays` the world position, rotation and scale are kept.
    void setParent(Transform* parent, bool worldPositionStays = true);

  private:
    friend class Engine;
    friend class Lifecycle;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
};

}  // namespace engine
