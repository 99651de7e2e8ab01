/*
 * Answers world-space queries for a transform by combining its parent's kept world values with its
 * own local ones. Each query calls keep first, which reuses the kept values or refills them from
 * the parent; when it returns false there is no parent and the transform answers for itself. A
 * refill also records the local values up to the root in chain_, which unchanged later compares
 * with the present ones.
 */
#include "engine/physics/world_poses.h"

#include <cstring>

#include "engine/scene/transform.h"

namespace engine::physics_detail {

void WorldPoses::open() {
    open_ = true;
    // While open_ is set, a matching pointer alone is enough, so a parent kept earlier must be
    // forgotten or its moves since then would go unseen.
    parent_ = nullptr;
}

void WorldPoses::close() {
    open_ = false;
    parent_ = nullptr;
}

namespace {

template <class T>
bool sameBits(const T& a, const T& b) {
    // Unlike ==, this tells -0.0 from 0.0 and finds a NaN equal to itself when the bits match.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool WorldPoses::unchanged(const Transform* parent) const {
    const Transform* t = parent;
    for (const Link& link : chain_) {
        // When the chain has become shorter, t is null here and differs from the recorded link, so
        // it is not dereferenced below.
        if (t != link.transform) return false;
        const Vec3 position = t->localPosition();
        const Quat rotation = t->localRotation();
        const Vec3 scale = t->localScale();
        if (!sameBits(position, link.position) || !sameBits(rotation, link.rotation) ||
            !sameBits(scale, link.scale))
            return false;
        t = t->parent();
    }
    // An ancestor added above the old root leaves t non-null after every link has matched.
    return t == nullptr;
}

bool WorldPoses::keep(const Transform* parent) {
    if (parent == nullptr) return false;
    if (parent == parent_ && (open_ || unchanged(parent))) return true;
    matrix_ = parent->localToWorldMatrix();
    rotation_ = parent->rotation();
    scale_ = parent->lossyScale();
    parent_ = parent;
    chain_.clear();
    for (const Transform* t = parent; t != nullptr; t = t->parent())
        chain_.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
    return true;
}

Vec3 WorldPoses::position(const Transform& transform) {
    if (!keep(transform.parent())) return transform.position();
    return Vec3(matrix_ * Vec4(transform.localPosition(), 1));
}

Quat WorldPoses::rotation(const Transform& transform) {
    if (!keep(transform.parent())) return transform.rotation();
    return rotation_ * transform.localRotation();
}

Vec3 WorldPoses::lossyScale(const Transform& transform) {
    if (!keep(transform.parent())) return transform.lossyScale();
    return scale_ * transform.localScale();
}

Vec3 WorldPoses::transformPoint(const Transform& transform, Vec3 local) {
    if (!keep(transform.parent())) return transform.transformPoint(local);
    // Transform::localToWorldMatrix: the parent's matrix times the local one.
    const Mat4 own = matrix_ * (glm::translate(Mat4(1), transform.localPosition()) *
                                glm::mat4_cast(transform.localRotation()) *
                                glm::scale(Mat4(1), transform.localScale()));
    return Vec3(own * Vec4(local, 1));
}

}  // namespace engine::physics_detail
