/*
 * Finds the static boxes that touch given bounds by sorting box colliders into a uniform grid. A
 * question first runs refresh, which either appends the colliders of newer objects or rebuilds the
 * index, and then gathers candidates from the oversized list and the covered cells. The grid only
 * narrows the search: each candidate is tested again against its live state and pose. colliders_
 * and seen_ run in parallel, and cells_ and large_ hold positions in them, so all four are filled
 * and cleared together.
 */
#include "game/destruction/foundation_boxes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component_types.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace {

using engine::Vec3;

// Cells of the index, in metres (a house spans a few).
constexpr float kCellSize = 4.0f;
// A box spanning more cells than this along an axis is kept out of the grid and
// checked on every question (the ground, a large plate).
constexpr int kMaxCellsPerAxis = 8;

int cellOf(float v) {
    // Rounds down rather than toward zero: -0.5 m gives cell -1, while a plain cast would give 0
    // and merge the cells on both sides of the origin.
    return static_cast<int>(std::floor(v / kCellSize));
}

std::uint64_t cellKey(int x, int y, int z) {
    // The offset makes negative cells positive (-1 becomes 1048575) and each axis then takes 21
    // bits. Keys stay distinct for cells from -1048576 to 1048575 and wrap beyond that.
    auto part = [](int v) { return static_cast<std::uint64_t>(v + (1 << 20)) & 0x1fffffu; };
    return (part(x) << 42) | (part(y) << 21) | part(z);
}

bool below(const engine::GameObject& object, const engine::GameObject& root) {
    // The walk starts at the object itself, so the root counts as below itself.
    for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &root) return true;
    }
    return false;
}

bool touchesBounds(const SupportBox& box, Vec3 min, Vec3 max) {
    const Vec3 lo = box.minCorner(), hi = box.maxCorner();
    // Both comparisons include equality: a box whose top lies exactly at min.y still touches.
    return glm::all(glm::lessThanEqual(lo, max)) && glm::all(glm::lessThanEqual(min, hi));
}

// Whether the object itself holds a rigid body (then its colliders never count).
bool holdsBody(engine::ComponentTypes& types, const engine::GameObject& object) {
    for (const auto& c : object.components()) {
        if (types.cast<engine::Rigidbody>(*c) != nullptr) return true;
    }
    return false;
}

}  // namespace

bool worldBoxOf(const engine::GameObject& object, SupportBox& out) {
    for (const auto& c : object.components()) {
        const engine::Component& component = *c;
        // The exact type is compared, which makes the cast below valid; a class derived from
        // BoxCollider would be passed over.
        if (typeid(component) != typeid(engine::BoxCollider)) continue;
        const auto& collider = static_cast<const engine::BoxCollider&>(component);
        const engine::Transform& t = object.transform();
        const Vec3 scale = glm::abs(t.lossyScale());
        const engine::Quat rotation = t.rotation();
        out = SupportBox::of(t.position() + rotation * (collider.center() * scale), rotation,
                             collider.size() * scale);
        return true;
    }
    return false;
}

void FoundationBoxes::clear() {
    // No frame matches -1, so the next refresh rebuilds. question_ is kept, since new seen_
    // entries start at 0 and a running question is never 0.
    frame_ = -1;
    listed_ = 0;
    lastSerial_ = 0;
    colliders_.clear();
    cells_.clear();
    large_.clear();
    seen_.clear();
}

// The old pointers stay in colliders_ for now; touching calls refresh, which clears them, before
// it reads any.
void FoundationBoxes::onComponentDestroyed(engine::Component& /*component*/) {
    // A body or a collider leaving changes what counts; the next question indexes again.
    frame_ = -1;
}

void FoundationBoxes::add(engine::BoxCollider& collider) {
    const engine::GameObject& object = collider.gameObject();
    if (object.isTemplate() || holdsBody(engine_->componentTypes(), object)) return;
    SupportBox box;
    if (!worldBoxOf(object, box)) return;
    const int index = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    seen_.push_back(0);
    const Vec3 lo = box.minCorner(), hi = box.maxCorner();
    const int x0 = cellOf(lo.x), y0 = cellOf(lo.y), z0 = cellOf(lo.z);
    const int x1 = cellOf(hi.x), y1 = cellOf(hi.y), z1 = cellOf(hi.z);
    // A difference of 7 means eight cells and still fits. From x = 0, a box ending at 31 covers
    // cells 0 to 7, while one ending at 32 reaches cell 8 and goes to large_.
    if (x1 - x0 >= kMaxCellsPerAxis || y1 - y0 >= kMaxCellsPerAxis || z1 - z0 >= kMaxCellsPerAxis) {
        large_.push_back(index);
        return;
    }
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            for (int z = z0; z <= z1; ++z) cells_[cellKey(x, y, z)].entries.push_back(index);
}

void FoundationBoxes::refresh() {
    const auto& entries = engine_->componentTypes().listOf<engine::BoxCollider>();
    const std::int64_t frame = engine_->time().frameCount;
    // Entries of objects created since the last indexing come last (the list is in
    // creation order); anything else that changed the list means indexing again.
    std::size_t fresh = 0;
    if (frame == frame_) {
        while (fresh < entries.size() &&
               entries[entries.size() - 1 - fresh].objectSerial > lastSerial_)
            ++fresh;
    }
    // With 10 entries listed and 3 from newer objects, a length of 13 allows appending; a length
    // of 12 means an older entry has gone, so everything is indexed again.
    if (frame != frame_ || entries.size() != listed_ + fresh) {
        clear();
        frame_ = frame;
        fresh = entries.size();
    }
    for (std::size_t i = entries.size() - fresh; i < entries.size(); ++i) {
        visited_ += 1;
        // An entry without a component is skipped here but still counts in listed_, which is
        // compared with the raw list length.
        if (engine::Component* c = entries[i].component) add(*static_cast<engine::BoxCollider*>(c));
    }
    listed_ = entries.size();
    if (!entries.empty()) lastSerial_ = std::max(lastSerial_, entries.back().objectSerial);
}

std::vector<SupportBox> FoundationBoxes::touching(const engine::GameObject& building,
                                                  engine::Vec3 min, engine::Vec3 max) {
    refresh();
    // Each question stamps the entries it meets with its own number, so a box lying in several
    // cells is considered once. When the counter wraps to 0, old stamps could match again, hence
    // the wipe and the restart at 1.
    if (++question_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0u);
        question_ = 1;
    }
    std::vector<SupportBox> found;
    auto consider = [&](int index) {
        std::uint32_t& seen = seen_[static_cast<std::size_t>(index)];
        if (seen == question_) return;
        seen = question_;
        ++visited_;
        engine::BoxCollider& collider = *colliders_[static_cast<std::size_t>(index)];
        const engine::GameObject& object = collider.gameObject();
        if (!object.activeInHierarchy() || object.isDestroying() || below(object, building)) return;
        if (object.getComponent<engine::BoxCollider>() != &collider || !collider.enabled() ||
            collider.isTrigger() || collider.attachedRigidbody() != nullptr)
            return;
        SupportBox box;
        if (worldBoxOf(object, box) && touchesBounds(box, min, max)) found.push_back(box);
    };
    for (int index : large_) consider(index);
    const int x0 = cellOf(min.x), y0 = cellOf(min.y), z0 = cellOf(min.z);
    const int x1 = cellOf(max.x), y1 = cellOf(max.y), z1 = cellOf(max.z);
    // Computed in double because the product can exceed an int. Bounds from 0 to 400 m on each
    // axis cover 101 cells per axis, over a million lookups, so walking a shorter collider list is
    // cheaper.
    const double cells = (static_cast<double>(x1 - x0) + 1) * (static_cast<double>(y1 - y0) + 1) *
                         (static_cast<double>(z1 - z0) + 1);
    if (cells > static_cast<double>(colliders_.size())) {
        // Bounds wider than the index is long: every entry once.
        for (std::size_t i = 0; i < colliders_.size(); ++i) consider(static_cast<int>(i));
        return found;
    }
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            for (int z = z0; z <= z1; ++z) {
                // A lookup with find leaves the map unchanged, where operator[] would add an empty
                // cell for each miss.
                auto it = cells_.find(cellKey(x, y, z));
                if (it == cells_.end()) continue;
                for (int index : it->second.entries) consider(index);
            }
    return found;
}
