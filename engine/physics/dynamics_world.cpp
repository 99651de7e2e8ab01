#include "engine/physics/dynamics_world.h"

#include <algorithm>
#include <unordered_map>

namespace engine::physics_detail {

namespace {

// Picks the pairs that have one of the given proxies (sorted) on either side.
class PairsWithAny : public btOverlapCallback {
  public:
    explicit PairsWithAny(const std::vector<const btBroadphaseProxy*>& sorted) : sorted_(&sorted) {}
    bool processOverlap(btBroadphasePair& pair) override {
        return has(pair.m_pProxy0) || has(pair.m_pProxy1);
    }

  private:
    bool has(const btBroadphaseProxy* proxy) const {
        return std::binary_search(sorted_->begin(), sorted_->end(), proxy);
    }
    const std::vector<const btBroadphaseProxy*>* sorted_;
};

}  // namespace

void DynamicsWorld::removeObjects(const std::vector<btCollisionObject*>& objects) {
    auto* broadphase = dynamic_cast<btDbvtBroadphase*>(getBroadphase());
    if (objects.size() < 2 || broadphase == nullptr) {
        for (btCollisionObject* object : objects) removeCollisionObject(object);
        return;
    }
    // 1. Every pair of any of them, with its contact cache, in one sweep.
    std::vector<const btBroadphaseProxy*> proxies;
    proxies.reserve(objects.size());
    for (const btCollisionObject* object : objects) {
        if (const btBroadphaseProxy* proxy = object->getBroadphaseHandle())
            proxies.push_back(proxy);
    }
    std::sort(proxies.begin(), proxies.end());
    PairsWithAny doomed(proxies);
    btOverlappingPairCache* pairs = broadphase->m_paircache;
    pairs->processAllOverlappingPairs(&doomed, getDispatcher());

    // 2. The proxies and the objects, one by one as Bullet would, but with no pairs
    // left to search for: an empty pair cache stands in meanwhile. The list of
    // simulated bodies loses each body as Bullet's own removal would (the last entry
    // takes its place), found through an index instead of a search.
    btHashedOverlappingPairCache none;
    broadphase->m_paircache = &none;
    std::unordered_map<const btRigidBody*, int> indexOf;
    indexOf.reserve(static_cast<std::size_t>(m_nonStaticRigidBodies.size()));
    for (int i = m_nonStaticRigidBodies.size() - 1; i >= 0; --i)
        indexOf[m_nonStaticRigidBodies[i]] = i;  // the first entry wins, as in a search
    for (btCollisionObject* object : objects) {
        if (const btRigidBody* body = btRigidBody::upcast(object)) {
            auto found = indexOf.find(body);
            if (found != indexOf.end()) {
                int index = found->second;
                indexOf.erase(found);
                int last = m_nonStaticRigidBodies.size() - 1;
                btRigidBody* moved = m_nonStaticRigidBodies[last];
                m_nonStaticRigidBodies.swap(index, last);
                m_nonStaticRigidBodies.pop_back();
                if (moved != body) indexOf[moved] = index;
            }
        }
        btCollisionWorld::removeCollisionObject(object);
    }
    broadphase->m_paircache = pairs;
}

void DynamicsWorld::synchronizeMotionStates() {
    parentPoses_.open();
    btDiscreteDynamicsWorld::synchronizeMotionStates();
    parentPoses_.close();
}

}  // namespace engine::physics_detail
