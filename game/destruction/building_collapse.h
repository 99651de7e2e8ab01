#pragma once
// BuildingCollapse: brings down the parts of a building that lose their support. It
// sits on a building's root object (a level's building, a placed sandbox house).
//
//   building.addComponent<BuildingCollapse>();   // builds the support graph at once
//   ...
//   collapse->partFreed(*hit, credit);          // a blast freed one of its parts
//
// When it comes to life it builds a SupportGraph (support_graph.h) of the frozen parts
// below its object (each an ObjectHit with a kinematic body and a box collider):
// parts that touch a static box collider of the scene (the ground, a plate) are the
// anchors. Each part's ObjectHit learns its place in the graph.
//
// Whatever frees a part tells the collapse (ExplosionCol does, for every part it
// frees). `settleSeconds` of game time later (so the fall reads as a consequence of
// the blast) it frees every frozen part that no longer reaches an anchor, and every
// island heavier than `linkCapacity` per link it hangs on (0 or less turns this
// weak-link rule off). Those parts fall under gravity; they are not blackened and not
// pushed. Each scores as a part freed by the blast that caused the collapse: 50 points
// through that blast's score controller, once, and one hit.
//
// Destroying the building (or the house) drops its graph with it.

#include <vector>

#include "engine/scene/ref.h"
#include "game/destruction/part_collapse.h"
#include "game/destruction/part_release.h"
#include "game/destruction/support_graph.h"

class ObjectHit;

class BuildingCollapse final : public engine::Cloneable<BuildingCollapse, PartCollapse> {
  public:
    static constexpr float kSettleSeconds = 0.2f;
    // Mass (in the parts' mass units) that one link holds up: a window's lintel or a
    // floor slab hanging on its neighbours stands, an overhang of many parts held by a
    // single brick falls.
    static constexpr float kLinkCapacity = 12.0f;

    float settleSeconds = kSettleSeconds;
    float linkCapacity = kLinkCapacity;

    // A part of this building was freed by `credit`'s blast (or anything else).
    void partFreed(ObjectHit& part, const BlastCredit& credit) override;

    // Brings down at once what the pending blasts left unsupported, as their settle
    // delay ending would (for tools and measurements).
    void settlePending();

    const SupportGraph& graph() const { return graph_; }
    // The part of a graph node, if it still exists.
    ObjectHit* part(int node) const;
    // Parts freed by collapses so far.
    int collapsedParts() const { return collapsed_; }

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void awake() override;

  private:
    // Builds the graph from the parts below the object and the scene's static boxes.
    void build();
    // Brings down what the oldest pending blast left unsupported.
    void settle();

    struct Pending {
        std::vector<int> freed;
        BlastCredit credit;
        int frame = -1;
    };

    SupportGraph graph_;
    std::vector<engine::Ref<ObjectHit>> parts_;
    std::vector<Pending> pending_;
    int collapsed_ = 0;
};
