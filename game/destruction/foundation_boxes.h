#pragma once
// FoundationBoxes: finds the static boxes of the scene that a building may stand on,
// without walking the whole scene for every building. One per engine.
//
//   auto& boxes = engine.system<FoundationBoxes>();
//   for (const SupportBox& b : boxes.touching(building, min, max)) ...
//
// A foundation box is the first box collider of an active scene object (not a
// template, not being destroyed, not below the building), enabled, not a trigger and
// with no rigid body on its object or above it; `touching` returns those whose world
// box reaches the bounds [min, max], in no particular order.
//
// The scene's box colliders are indexed in a grid once per frame, on the first
// question; colliders of objects created later in the frame join the index as they
// are met (a town loaded in one frame costs what its own objects cost, not the town
// once per house). Colliders with a rigid body on their own object are never indexed
// (a body cannot leave its object before the end of the frame). Every candidate the
// grid yields is checked again against the rules above with its current pose; a
// static box moved away from where it was indexed earlier in the same frame is the one
// thing not seen where it went until the next frame. Any other change to the list of
// box colliders in between (a collider added to an older object, one destroyed, the
// list compacted) makes the next question index the scene again.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/engine_system.h"
#include "game/destruction/support_graph.h"

namespace engine {
class BoxCollider;
class Component;
class Engine;
class GameObject;
}  // namespace engine

// The world box of the object's first box collider; false when it has none.
bool worldBoxOf(const engine::GameObject& object, SupportBox& out);

class FoundationBoxes final : public engine::EngineSystem {
  public:
    explicit FoundationBoxes(engine::Engine& engine) : engine_(&engine) {}

    // The foundation boxes (see above) that touch [min, max], excluding `building`
    // and everything below it.
    std::vector<SupportBox> touching(const engine::GameObject& building, engine::Vec3 min,
                                     engine::Vec3 max);

    // Box colliders looked at by the questions so far (index entries and candidates; a
    // measure of the work).
    std::uint64_t visited() const { return visited_; }

    // A component leaving (a body, a collider) may change what counts: the next
    // question indexes the scene again. Objects destroyed together are freed after
    // the sweep: the index forgets them all.
    void onComponentDestroyed(engine::Component& component) override;
    void afterDestroySweep() override { clear(); }

  private:
    struct Cell {
        std::vector<int> entries;
    };
    void clear();
    // Brings the index up to date with the list of box colliders.
    void refresh();
    void add(engine::BoxCollider& collider);

    engine::Engine* engine_;
    std::int64_t frame_ = -1;
    // The list of box colliders as last indexed: its length and last object's number.
    std::size_t listed_ = 0;
    std::uint64_t lastSerial_ = 0;
    std::vector<engine::BoxCollider*> colliders_;
    std::unordered_map<std::uint64_t, Cell> cells_;
    std::vector<int> large_;  // entries too large for the grid, checked every time
    std::vector<std::uint32_t> seen_;
    std::uint32_t question_ = 0;
    std::uint64_t visited_ = 0;
};
