#include "engine/physics/fixed_entry.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine::physics_detail {

namespace {

// What btDbvtBroadphase's own search does with each box it meets (its tree collider).
struct Search : btDbvt::ICollide {
    btDbvtBroadphase* broadphase = nullptr;
    btDbvtProxy* proxy = nullptr;
    void Process(const btDbvtNode* n) override {
        if (n == proxy->leaf) return;
        broadphase->m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(n->data), proxy);
        ++broadphase->m_newpairs;
    }
};

}  // namespace

void FixedEntry::begin(btCollisionWorld& world) {
    broadphase_ = nullptr;
    partners_.clear();
    auto* broadphase = dynamic_cast<btDbvtBroadphase*>(world.getBroadphase());
    if (broadphase == nullptr || broadphase->m_paircache->getOverlapFilterCallback() != nullptr)
        return;
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle();
        if (proxy == nullptr ||
            !partner(proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask))
            continue;
        if (static_cast<int>(partners_.size()) == kMaxPartners) return;
        partners_.push_back(static_cast<btDbvtProxy*>(proxy));
    }
    broadphase_ = broadphase;
}

void FixedEntry::joined(btCollisionObject& object, int group, int mask) {
    if (!partner(group, mask)) return;
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (proxy == nullptr) return;
    if (static_cast<int>(partners_.size()) == kMaxPartners) return end();
    partners_.push_back(static_cast<btDbvtProxy*>(proxy));
}

void FixedEntry::pair(btCollisionObject& object) {
    auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    if (proxy == nullptr) return;
    btDbvtProxy* hit = nullptr;
    int hits = 0;
    for (btDbvtProxy* p : partners_) {
        if (Intersect(p->leaf->volume, proxy->leaf->volume)) {
            hit = p;
            ++hits;
        }
    }
    btOverlappingPairCache& pairs = *broadphase_->m_paircache;
    // The pair made here is new (the proxy is), so the count still reaches the number of
    // pairs after it exactly when it does now.
    if (hits < 2 && broadphase_->m_newpairs >= pairs.getNumOverlappingPairs()) {
        if (hits == 1) {
            pairs.addOverlappingPair(hit, proxy);
            ++broadphase_->m_newpairs;
        }
        return;
    }
    // Bullet's own search: the order of several pairs is the trees', and the count is
    // exact.
    Search search;
    search.broadphase = broadphase_;
    search.proxy = proxy;
    const btDbvtVolume volume = proxy->leaf->volume;
    broadphase_->m_sets[0].collideTV(broadphase_->m_sets[0].m_root, volume, search);
    broadphase_->m_sets[1].collideTV(broadphase_->m_sets[1].m_root, volume, search);
}

}  // namespace engine::physics_detail
