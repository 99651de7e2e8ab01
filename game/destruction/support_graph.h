#pragma once
// SupportGraph: which frozen parts of a building hold which up. Pure data, no scene.
//
//   std::vector<SupportBox> parts = ...;        // one oriented box per frozen part
//   SupportGraph graph(parts, masses, {groundBox});
//   graph.release(blasted);                     // parts a blast freed
//   for (int fall : graph.unsupportedAfter(blastedParts, linkCapacity)) ...
//
// Two parts are linked when their boxes touch or overlap within `kTouchTolerance`
// (an oriented-box separating-axis test, so rotated parts whose axis-aligned bounds
// merely overlap are not linked). A part touching a foundation box (the ground, a
// plate) is an anchor. A link is vertical when the boxes meet across a face that is
// mostly horizontal; then the lower part carries the upper one.
//
// A frozen part is *carried* when a chain of vertical links leads from it down to an
// anchor through frozen parts. The parts that are not carried and hang together form
// an island; it holds on to the carried rest by its *cut links* (side links, or links
// to carried parts above it). After parts are released, unsupportedAfter looks at the
// islands next to them only: an island with no cut link reaches no anchor and falls;
// with the weak-link rule (a positive capacity) an island whose mass exceeds
// capacity x cut links breaks off as well. Released islands never change whether the
// remaining parts are carried, so one pass settles a blast.
//
// Work is bounded by what the released parts touched: the islands found next to them,
// their borders and the downward chains tested from those borders. Results come in a
// fixed order (seeds in part order, islands in search order), never depending on
// addresses or hashing.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

// An oriented box: centre, three unit axes and half extents along them.
struct SupportBox {
    engine::Vec3 centre{0};
    engine::Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    engine::Vec3 half{0.5f};

    // The box of a transform with this position, rotation and (positive) size.
    static SupportBox of(engine::Vec3 centre, engine::Quat rotation, engine::Vec3 size);
    // The axis-aligned bounds.
    engine::Vec3 minCorner() const;
    engine::Vec3 maxCorner() const;
};

// The largest gap between two boxes along any separating axis, negative when they
// overlap. With `normal` set, the axis of that gap (pointing from a to b).
float boxSeparation(const SupportBox& a, const SupportBox& b, engine::Vec3* normal = nullptr);

class SupportGraph {
  public:
    // Gaps of this much (metres) still count as touching: building parts are laid out
    // with small joints between them.
    static constexpr float kTouchTolerance = 0.06f;
    // A face whose normal's vertical share exceeds this makes a vertical link (45°).
    static constexpr float kVerticalShare = 0.7f;

    enum class LinkKind : std::uint8_t { Side, CarriedBy, Carries };
    struct Link {
        int other;
        LinkKind kind;  // what `other` is to this part: below it (CarriedBy), above, beside
    };

    SupportGraph() = default;
    SupportGraph(const std::vector<SupportBox>& parts, const std::vector<float>& masses,
                 const std::vector<SupportBox>& foundations);

    int size() const { return static_cast<int>(mass_.size()); }
    bool anchor(int part) const { return anchor_[static_cast<std::size_t>(part)] != 0; }
    bool frozen(int part) const { return frozen_[static_cast<std::size_t>(part)] != 0; }
    float mass(int part) const { return mass_[static_cast<std::size_t>(part)]; }
    std::size_t linkCount() const { return links_.size() / 2; }
    // The links of a part, in the order of the other part's index.
    const Link* linksBegin(int part) const;
    const Link* linksEnd(int part) const;

    // Marks a part as no longer frozen (freed by a blast or by anything else).
    void release(int part);

    // The frozen parts that fall once `released` (already released) are gone: the
    // islands next to them with no cut link, and, when `linkCapacity` > 0, those whose
    // mass exceeds linkCapacity per cut link. They are released here as well.
    std::vector<int> unsupportedAfter(const std::vector<int>& released, float linkCapacity);
    // The same for the islands that hold the given frozen parts (unsupportedAfter
    // starts from the frozen neighbours of the released parts).
    std::vector<int> unsupportedFrom(std::vector<int> seeds, float linkCapacity);

    // Parts looked at by the last unsupportedAfter (a measure of its work).
    std::size_t lastVisited() const { return visited_; }

  private:
    bool carried(int part);
    std::uint32_t& mark(int part) { return marks_[static_cast<std::size_t>(part)]; }

    std::vector<float> mass_;
    std::vector<std::uint8_t> anchor_;
    std::vector<std::uint8_t> frozen_;
    std::vector<int> firstLink_;  // links of part i: [firstLink_[i], firstLink_[i + 1])
    std::vector<Link> links_;

    // Per-search marks: the pass number times 8 plus a state, so no clearing is needed.
    std::vector<std::uint32_t> marks_;
    std::uint32_t pass_ = 0;
    std::size_t visited_ = 0;
};
