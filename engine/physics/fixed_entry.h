#pragma once
// Internal: many frozen and static objects entering Bullet's dbvt broad phase at once
// (a level or a sandbox town coming to life) without one tree search each.
//
// btDbvtBroadphase::createProxy inserts the new proxy into its dynamic tree and then
// searches both trees for the boxes it overlaps, handing each to the pair cache (which
// keeps only the pairs the collision filters allow) and counting each in m_newpairs.
// A frozen or static proxy (the fixed filter) pairs only with proxies of the few
// filters that take fixed ones (dynamic bodies): FixedEntry keeps the list of those
// proxies while objects enter and, with pairing deferred for the insertion, tests the
// new proxy against that list instead of the trees. The outcome is Bullet's own:
//   - the trees get the same insertions in the same order (only the search is left out);
//   - no partner overlapping: no pair, as the search would have found none;
//   - one: that pair, made with the arguments the search would have passed;
//   - two or more: Bullet's own search runs (the order of the pairs is the trees');
//   - m_newpairs, which only bounds how many pairs the next step's clean-up looks at
//     (min(pairs, max(m_newpairs, a tenth of the pairs))), counts the partners found;
//     the search would have counted every box it met, so the count is left short
//     only while it still reaches the number of pairs, where the clean-up's bound is
//     the same; otherwise Bullet's own search runs.
// Whatever else changes the broad phase meanwhile (an object leaving, a filter
// changing, too many partners) ends the run: the objects after it enter as usual.

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine::physics_detail {

class FixedEntry {
  public:
    // More partners than this and objects enter as usual.
    static constexpr int kMaxPartners = 16;

    FixedEntry(int fixedGroup, int fixedMask) : fixedGroup_(fixedGroup), fixedMask_(fixedMask) {}

    // Starts a run over `world`'s broad phase (a btDbvtBroadphase): the partners are
    // the proxies already in it that pair with fixed ones.
    void begin(btCollisionWorld& world);
    // Ends the run (objects enter as usual until the next begin).
    void end() { broadphase_ = nullptr; }
    bool running() const { return broadphase_ != nullptr; }

    // Adds `object` with `group` and `mask` by calling `add` (which adds it to the
    // world with those filters).
    template <class Add>
    void enter(btCollisionObject& object, int group, int mask, Add&& add) {
        const bool quick = running() && group == fixedGroup_ && mask == fixedMask_;
        if (!quick) {
            add();
            if (running()) joined(object, group, mask);
            return;
        }
        const bool deferred = broadphase_->m_deferedcollide;
        broadphase_->m_deferedcollide = true;
        add();
        broadphase_->m_deferedcollide = deferred;
        pair(object);
    }

  private:
    // A proxy entered the usual way during the run: a partner joins the list.
    void joined(btCollisionObject& object, int group, int mask);
    // Finds the pairs of a fixed proxy that entered without Bullet's search.
    void pair(btCollisionObject& object);
    bool partner(int group, int mask) const {
        return (group & fixedMask_) != 0 && (mask & fixedGroup_) != 0;
    }

    int fixedGroup_;
    int fixedMask_;
    btDbvtBroadphase* broadphase_ = nullptr;
    std::vector<btDbvtProxy*> partners_;
};

}  // namespace engine::physics_detail
