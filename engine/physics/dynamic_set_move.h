#pragma once
// Internal: many proxies of Bullet's dbvt broad phase moved into its dynamic set at once.
//
// btDbvtBroadphase keeps two trees: the dynamic set (proxies that moved lately) and the
// fixed set (the rest: static geometry, frozen and sleeping parts). A proxy that gets
// a new box leaves the fixed tree and enters the dynamic one; one by one that is a
// removal and an insertion with two tree nodes freed and two allocated, and a blast
// moves hundreds of proxies in one go.
//
// moveToDynamicSet does what btDbvtBroadphase::setAabbForceUpdate does for each proxy
// (with deferred pairing), in one of two ways:
//   - under nine tenths of the fixed tree's proxies moving: one by one, with the same
//     removal, walk from the root and refitting as Bullet's, so both trees come out
//     exactly as Bullet leaves them; only the nodes are reused instead of freed and
//     allocated again;
//   - nine tenths or more moving (a blast over a whole building): the fixed tree
//     itself becomes the dynamic tree, with the moving proxies' new boxes refitted
//     into it, and what must not move changes tree one by one instead: the proxies
//     that stay fixed leave it for the (new) fixed tree, and those that were dynamic
//     already join it. The trees then differ from Bullet's own, so the pairs are found
//     in another (but fixed) order; short of that, the simulation stays exactly as
//     with Bullet's own moves.
//
// Pairs are not looked for here: with deferred pairing the broad phase's next
// calculateOverlappingPairs finds them all (dynamic against fixed, dynamic against
// dynamic).

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine::physics_detail {

struct ProxyMove {
    btBroadphaseProxy* proxy = nullptr;
    btVector3 low{0, 0, 0};
    btVector3 high{0, 0, 0};
};

// Gives each proxy of `moves` (each once, all of `broadphase`) its new box and puts it
// in the dynamic set.
void moveToDynamicSet(btDbvtBroadphase& broadphase, const std::vector<ProxyMove>& moves,
                      btDispatcher* dispatcher);

}  // namespace engine::physics_detail
