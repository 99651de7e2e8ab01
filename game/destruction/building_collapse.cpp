/*
 * Turns the frozen parts below this object into a support graph, then frees those that a blast
 * leaves without enough support. A part's index in parts_ is also its graph node number, which
 * links the graph's answers back to objects. partFreed() queues freed nodes and starts a timer for
 * each queue entry; settle() handles the oldest entry.
 */
#include "game/destruction/building_collapse.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref_remapper.h"
#include "engine/scene/transform.h"
#include "game/destruction/foundation_boxes.h"
#include "game/destruction/object_hit.h"
#include "game/destruction/score_control.h"

namespace {

void collectParts(engine::GameObject& object, std::vector<engine::Ref<ObjectHit>>& parts,
                  std::vector<SupportBox>& boxes, std::vector<float>& masses) {
    if (ObjectHit* hit = ObjectHit::of(object)) {
        engine::Rigidbody* body = hit->body();
        SupportBox box;
        // Parts that already move, or that yield no box, stay out of the graph. The three lists
        // grow together, so one index means the same part in each.
        if (body != nullptr && body->isKinematic() && worldBoxOf(object, box)) {
            parts.emplace_back(hit);
            boxes.push_back(box);
            masses.push_back(body->mass());
        }
    }
    for (engine::Transform* child : object.transform().children())
        collectParts(child->gameObject(), parts, boxes, masses);
}

}  // namespace

void BuildingCollapse::awake() {
    build();
}

void BuildingCollapse::build() {
    std::vector<SupportBox> boxes;
    std::vector<float> masses;
    parts_.clear();
    pending_.clear();
    collectParts(gameObject(), parts_, boxes, masses);

    // The static boxes the building may stand on: any static box collider of the scene
    // that reaches the building's bounds.
    std::vector<SupportBox> foundations;
    if (!boxes.empty()) {
        engine::Vec3 min = boxes.front().minCorner(), max = boxes.front().maxCorner();
        for (const SupportBox& b : boxes) {
            min = glm::min(min, b.minCorner());
            max = glm::max(max, b.maxCorner());
        }
        // Widens the search by the touch tolerance, so a static box just short of the building's
        // bounds is still found.
        const engine::Vec3 pad(SupportGraph::kTouchTolerance);
        foundations =
            engine().system<FoundationBoxes>().touching(gameObject(), min - pad, max + pad);
    }
    graph_ = SupportGraph(boxes, masses, foundations);
    for (std::size_t i = 0; i < parts_.size(); ++i)
        parts_[i]->joinCollapse(*this, static_cast<int>(i));
}

ObjectHit* BuildingCollapse::part(int node) const {
    if (node < 0 || node >= static_cast<int>(parts_.size())) return nullptr;
    return parts_[static_cast<std::size_t>(node)].get();
}

void BuildingCollapse::partFreed(ObjectHit& hit, const BlastCredit& credit) {
    const int node = hit.supportNode();
    // Ignores a part of another building, a stale node number and a node already released, so a
    // part reported twice is queued once.
    if (hit.collapse() != this || part(node) != &hit || !graph_.frozen(node)) return;
    graph_.release(node);
    // The parts one blast frees in a frame settle together.
    const int frame = static_cast<int>(engine().time().frameCount);
    // Only the newest entry is compared. Credits A, A, B in one frame give two entries, the first
    // holding two nodes.
    if (pending_.empty() || pending_.back().frame != frame ||
        pending_.back().credit.level != credit.level ||
        pending_.back().credit.sandbox != credit.sandbox) {
        pending_.push_back({{}, credit, frame});
        invoke([this] { settle(); }, settleSeconds);
    }
    pending_.back().freed.push_back(node);
}

void BuildingCollapse::settle() {
    if (pending_.empty()) return;
    // Taken off the queue before any part is freed, so each call uses up one entry and
    // settlePending() comes to an end.
    Pending blast = std::move(pending_.front());
    pending_.erase(pending_.begin());

    const std::vector<int> falling = graph_.unsupportedAfter(blast.freed, linkCapacity);
    if (falling.empty()) return;
    const engine::Ref<ScoreControl> batch = blast.credit.level;
    if (ScoreControl* level = batch.get()) level->beginBatch();
    for (int node : falling) {
        // A part destroyed during the delay gives null here and is skipped.
        ObjectHit* hit = part(node);
        engine::Rigidbody* body = hit != nullptr ? hit->body() : nullptr;
        if (body != nullptr && freeFrozenPart(*body, hit, blast.credit)) ++collapsed_;
    }
    if (ScoreControl* level = batch.get()) level->endBatch();
}

void BuildingCollapse::settlePending() {
    while (!pending_.empty()) settle();
}

void BuildingCollapse::remapRefs(const engine::RefRemapper& remap) {
    // The score controllers of pending blasts lie outside any copied building.
    remap(parts_);
}
