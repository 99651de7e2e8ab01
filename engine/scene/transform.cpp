/*
 * Stores only local position, rotation and scale, and derives world values by walking up the
 * parents on each call, so nothing cached can go stale but deep trees cost more. World setters
 * convert their argument into the parent's space and write the local value. A node's parent_ and
 * its place in that parent's children_ must always agree; setParent changes both, then tells the
 * owning object.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {

// Read right to left: a point is scaled, rotated, then moved, and after that taken through each
// ancestor in turn.
Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1), localScale_);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
    if (parent_ == nullptr) return localPosition_;
    // The parent's matrix is enough, since a node's own rotation and scale do not move its origin.
    return Vec3(parent_->localToWorldMatrix() * Vec4(localPosition_, 1));
}

Quat Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies per axis and ignores rotation, so it is inexact for a node turned under an unevenly
// scaled parent.
Vec3 Transform::lossyScale() const {
    return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(Vec3 world) {
    // Under an unrotated parent at x 10 with scale 2, world x 14 becomes local x 2. The inverse
    // needs nonzero scale in every ancestor.
    localPosition_ = parent_ != nullptr
                         ? Vec3(glm::inverse(parent_->localToWorldMatrix()) * Vec4(world, 1))
                         : world;
}

void Transform::setRotation(Quat world) {
    Quat w = glm::normalize(world);
    localRotation_ = parent_ != nullptr ? glm::normalize(glm::inverse(parent_->rotation()) * w) : w;
}

void Transform::setPositionAndRotation(Vec3 world, Quat rotation) {
    setPosition(world);
    setRotation(rotation);
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(world, 1));
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    if (glm::length(axis) == 0) return;
    Quat q = angleAxisDegrees(degrees, axis);
    if (space == Space::Self) {
        // Multiplying on the right turns about the node's own axes; the world case multiplies on
        // the left of the world rotation.
        localRotation_ = glm::normalize(localRotation_ * q);
    } else {
        setRotation(q * rotation());
    }
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
    Quat q = quatFromEulerDegrees(eulerDegrees);
    if (space == Space::Self) {
        localRotation_ = glm::normalize(localRotation_ * q);
    } else {
        setRotation(q * rotation());
    }
}

void Transform::translate(Vec3 offset, Space space) {
    // The offset is rotated but not scaled, so its length is in world units.
    Vec3 world = space == Space::Self ? rotation() * offset : offset;
    setPosition(position() + world);
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
    Vec3 dir = worldTarget - position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    // An up vector that is zero or parallel to the view direction gives no roll: use
    // the first of y, z and x that is not parallel to it.
    Vec3 up = worldUp;
    for (Vec3 candidate : {worldUp, kUp, kForward, kRight}) {
        if (glm::length(candidate) > 1e-6f &&
            std::abs(glm::dot(dir, glm::normalize(candidate))) < 0.9999f) {
            up = candidate;
            break;
        }
    }
    // quatLookAtLH gives a rotation whose +z axis points along dir.
    setRotation(glm::quatLookAtLH(dir, up));
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::find(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->gameObject().name() == name) return c;
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

// A node counts as a child of itself, which lets setParent also refuse a node as its own parent.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::siblingIndex() const {
    if (parent_ == nullptr) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, so the index counts the other siblings: moving A to 2 in A, B, C
    // gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent != nullptr && parent->isChildOf(*this)) return;  // would make a cycle
    // Read before parent_ changes, because world values are derived from it.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    if (parent_ != nullptr) {
        auto& s = parent_->children_;
        s.erase(std::find(s.begin(), s.end(), this));
    }
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(pos);
        setRotation(rot);
        // World scale 6 under a parent of 2 gives local 3; an axis where the parent is 0 keeps the
        // world value to avoid dividing by zero.
        Vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3(1);
        localScale_ = Vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                           parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                           parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
    }
    // Activation follows the new parent.
    gameObject().parentChanged();
}

}  // namespace engine
