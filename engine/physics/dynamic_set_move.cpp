#include "engine/physics/dynamic_set_move.h"

#include <new>
#include <utility>

namespace engine::physics_detail {

namespace {

// The stage of a proxy that is leaving the fixed set (Bullet's stages are 0 to
// STAGECOUNT).
constexpr int kLeaving = -1;

// Tree nodes given up by one tree and taken by another. Nodes are allocated and freed
// as btDbvt allocates and frees its own, so that the trees can free them later.
class NodePool {
  public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() {
        for (btDbvtNode* node : spare_) btAlignedFree(node);
    }

    void give(btDbvtNode* node) { spare_.push_back(node); }

    btDbvtNode* take() {
        if (spare_.empty()) return new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
        btDbvtNode* node = spare_.back();
        spare_.pop_back();
        return node;
    }

  private:
    std::vector<btDbvtNode*> spare_;
};

int indexOf(const btDbvtNode* node) {
    return node->parent->childs[1] == node ? 1 : 0;
}

// btDbvt::remove without freeing: the leaf is kept for the other tree and its parent
// goes to the pool. The boxes above are refitted as Bullet refits them.
void detach(btDbvt& tree, btDbvtNode* leaf, NodePool& pool) {
    --tree.m_leaves;
    if (leaf == tree.m_root) {
        tree.m_root = nullptr;
        return;
    }
    btDbvtNode* parent = leaf->parent;
    btDbvtNode* prev = parent->parent;
    btDbvtNode* sibling = parent->childs[1 - indexOf(leaf)];
    if (prev == nullptr) {
        tree.m_root = sibling;
        sibling->parent = nullptr;
    } else {
        prev->childs[indexOf(parent)] = sibling;
        sibling->parent = prev;
        while (prev != nullptr) {
            const btDbvtVolume before = prev->volume;
            Merge(prev->childs[0]->volume, prev->childs[1]->volume, prev->volume);
            if (!NotEqual(before, prev->volume)) break;
            prev = prev->parent;
        }
    }
    pool.give(parent);
}

// btDbvt::insert of an existing leaf, with a pooled node: the same walk from the root
// and the same refit, so the tree comes out as Bullet's own insertion leaves it.
void attach(btDbvt& tree, btDbvtNode* leaf, NodePool& pool) {
    ++tree.m_leaves;
    if (tree.m_root == nullptr) {
        tree.m_root = leaf;
        leaf->parent = nullptr;
        return;
    }
    btDbvtNode* root = tree.m_root;
    while (root->isinternal()) {
        root = root->childs[Select(leaf->volume, root->childs[0]->volume, root->childs[1]->volume)];
    }
    btDbvtNode* prev = root->parent;
    btDbvtNode* node = pool.take();
    node->parent = prev;
    Merge(leaf->volume, root->volume, node->volume);
    if (prev != nullptr) {
        prev->childs[indexOf(root)] = node;
    } else {
        tree.m_root = node;
    }
    node->childs[0] = root;
    root->parent = node;
    node->childs[1] = leaf;
    leaf->parent = node;
    for (; prev != nullptr; node = prev, prev = node->parent) {
        if (prev->volume.Contain(node->volume)) break;
        Merge(prev->childs[0]->volume, prev->childs[1]->volume, prev->volume);
    }
}

// Every leaf of the tree; its inner nodes go to the pool and the tree is left empty.
void takeApart(btDbvt& tree, std::vector<btDbvtNode*>& leaves, NodePool& pool) {
    if (tree.m_root == nullptr) return;
    std::vector<btDbvtNode*> open{tree.m_root};
    while (!open.empty()) {
        btDbvtNode* node = open.back();
        open.pop_back();
        if (node->isinternal()) {
            open.push_back(node->childs[1]);
            open.push_back(node->childs[0]);
            pool.give(node);
        } else {
            leaves.push_back(node);
        }
    }
    tree.m_root = nullptr;
    tree.m_leaves = 0;
}

// Sets every inner node's box to the union of its children's, bottom up.
void refit(btDbvt& tree) {
    if (tree.m_root == nullptr) return;
    std::vector<btDbvtNode*> inner;  // parents before their children
    std::vector<btDbvtNode*> open{tree.m_root};
    while (!open.empty()) {
        btDbvtNode* node = open.back();
        open.pop_back();
        if (node->isleaf()) continue;
        inner.push_back(node);
        open.push_back(node->childs[1]);
        open.push_back(node->childs[0]);
    }
    for (auto it = inner.rbegin(); it != inner.rend(); ++it) {
        btDbvtNode* node = *it;
        Merge(node->childs[0]->volume, node->childs[1]->volume, node->volume);
    }
}

// The leaves of the tree, left to right.
std::vector<btDbvtNode*> leavesOf(const btDbvt& tree) {
    std::vector<btDbvtNode*> leaves;
    if (tree.m_root == nullptr) return leaves;
    leaves.reserve(static_cast<std::size_t>(tree.m_leaves));
    std::vector<btDbvtNode*> open{tree.m_root};
    while (!open.empty()) {
        btDbvtNode* node = open.back();
        open.pop_back();
        if (node->isleaf()) {
            leaves.push_back(node);
        } else {
            open.push_back(node->childs[1]);
            open.push_back(node->childs[0]);
        }
    }
    return leaves;
}

// btDbvtBroadphase's stage lists (doubly linked through links[0] and links[1]).
void listRemove(btDbvtProxy* item, btDbvtProxy*& list) {
    if (item->links[0] != nullptr) {
        item->links[0]->links[1] = item->links[1];
    } else {
        list = item->links[1];
    }
    if (item->links[1] != nullptr) item->links[1]->links[0] = item->links[0];
}

void listAppend(btDbvtProxy* item, btDbvtProxy*& list) {
    item->links[0] = nullptr;
    item->links[1] = list;
    if (list != nullptr) list->links[0] = item;
    list = item;
}

}  // namespace

void moveToDynamicSet(btDbvtBroadphase& broadphase, const std::vector<ProxyMove>& moves,
                      btDispatcher* dispatcher) {
    btDbvt& fixed = broadphase.m_sets[btDbvtBroadphase::FIXED_SET];
    btDbvt& dynamic = broadphase.m_sets[btDbvtBroadphase::DYNAMIC_SET];
    // The proxies leaving the fixed set are marked by their stage until they join the
    // current stage.
    int count = 0;
    for (const ProxyMove& move : moves) {
        auto* proxy = static_cast<btDbvtProxy*>(move.proxy);
        if (proxy->stage != btDbvtBroadphase::STAGECOUNT) continue;
        proxy->stage = kLeaving;
        ++count;
    }
    if (count == 0) {
        for (const ProxyMove& move : moves)
            broadphase.setAabbForceUpdate(move.proxy, move.low, move.high, dispatcher);
        return;
    }
    NodePool pool;
    // Nearly all of the fixed tree leaving: it becomes the dynamic tree. The proxies
    // that stay fixed leave it instead, and those already dynamic join it.
    const bool swap = 10 * count >= 9 * fixed.m_leaves;
    std::vector<btDbvtNode*> resident;
    std::vector<const ProxyMove*> dynamicMoves;
    if (swap) {
        std::vector<btDbvtNode*> staying = leavesOf(fixed);
        std::erase_if(staying, [](const btDbvtNode* leaf) {
            return static_cast<const btDbvtProxy*>(leaf->data)->stage == kLeaving;
        });
        for (btDbvtNode* leaf : staying) detach(fixed, leaf, pool);
        takeApart(dynamic, resident, pool);
        std::swap(fixed.m_root, dynamic.m_root);
        std::swap(fixed.m_leaves, dynamic.m_leaves);
        for (btDbvtNode* leaf : staying) attach(fixed, leaf, pool);
    }
    for (const ProxyMove& move : moves) {
        auto* proxy = static_cast<btDbvtProxy*>(move.proxy);
        if (proxy->stage != kLeaving) {
            if (swap) {
                dynamicMoves.push_back(&move);  // once the dynamic tree holds them all
            } else {
                broadphase.setAabbForceUpdate(proxy, move.low, move.high, dispatcher);
            }
            continue;
        }
        btDbvtNode* leaf = proxy->leaf;
        if (!swap) detach(fixed, leaf, pool);
        leaf->volume = btDbvtVolume::FromMM(move.low, move.high);
        listRemove(proxy, broadphase.m_stageRoots[btDbvtBroadphase::STAGECOUNT]);
        proxy->m_aabbMin = move.low;
        proxy->m_aabbMax = move.high;
        proxy->stage = broadphase.m_stageCurrent;
        listAppend(proxy, broadphase.m_stageRoots[broadphase.m_stageCurrent]);
        if (!swap) attach(dynamic, leaf, pool);
    }
    if (swap) {
        // The leaving proxies' boxes changed in place.
        refit(dynamic);
        for (btDbvtNode* leaf : resident) attach(dynamic, leaf, pool);
        for (const ProxyMove* move : dynamicMoves)
            broadphase.setAabbForceUpdate(move->proxy, move->low, move->high, dispatcher);
    }
    broadphase.m_needcleanup = true;
}

}  // namespace engine::physics_detail
