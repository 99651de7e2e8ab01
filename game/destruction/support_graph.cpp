#include "game/destruction/support_graph.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

using engine::Vec3;

// Cells of the grid that finds the pairs of parts worth testing, in metres.
constexpr float kCellSize = 2.0f;
// A part spanning more cells than this along one axis is entered at this many only
// (a guard against a stray huge part filling the grid); wider pairs are still found
// through the cells it is entered in, which hold its corner.
constexpr int kMaxCellsPerAxis = 256;
// Up to this many parts every pair's bounds are compared instead.
constexpr std::size_t kDirectPairs = 128;

struct Bounds {
    Vec3 min;
    Vec3 max;
};

bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

int cellOf(float v) {
    return static_cast<int>(std::floor(v / kCellSize));
}

std::uint64_t cellKey(int x, int y, int z) {
    // 21 bits per axis, offset so that negative cells sort as well.
    auto part = [](int v) { return static_cast<std::uint64_t>(v + (1 << 20)) & 0x1fffffu; };
    return (part(x) << 42) | (part(y) << 21) | part(z);
}

struct Edge {
    int a;
    int b;
    SupportGraph::LinkKind kindForA;
};

SupportGraph::LinkKind mirrored(SupportGraph::LinkKind kind) {
    switch (kind) {
        case SupportGraph::LinkKind::CarriedBy:
            return SupportGraph::LinkKind::Carries;
        case SupportGraph::LinkKind::Carries:
            return SupportGraph::LinkKind::CarriedBy;
        case SupportGraph::LinkKind::Side:
            break;
    }
    return SupportGraph::LinkKind::Side;
}

}  // namespace

SupportBox SupportBox::of(Vec3 centre, engine::Quat rotation, Vec3 size) {
    SupportBox box;
    box.centre = centre;
    box.axes[0] = rotation * Vec3(1, 0, 0);
    box.axes[1] = rotation * Vec3(0, 1, 0);
    box.axes[2] = rotation * Vec3(0, 0, 1);
    box.half = glm::abs(size) * 0.5f;
    return box;
}

Vec3 SupportBox::minCorner() const {
    Vec3 extent =
        glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return centre - extent;
}

Vec3 SupportBox::maxCorner() const {
    Vec3 extent =
        glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return centre + extent;
}

namespace {

// boxSeparation that gives up as soon as one axis shows a gap above `limit` (the answer
// is then only known to exceed it); otherwise boxSeparation's own answer and normal.
float separationUpTo(const SupportBox& a, const SupportBox& b, float limit, Vec3* normal) {
    const Vec3 d = b.centre - a.centre;
    float best = -std::numeric_limits<float>::infinity();
    Vec3 bestAxis(0, 1, 0);
    auto test = [&](Vec3 axis) {
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += std::fabs(glm::dot(a.axes[i], axis)) * a.half[i];
            rb += std::fabs(glm::dot(b.axes[i], axis)) * b.half[i];
        }
        const float along = glm::dot(d, axis);
        const float gap = std::fabs(along) - (ra + rb);
        if (gap > best) {
            best = gap;
            bestAxis = along < 0 ? -axis : axis;
        }
        return gap > limit;
    };
    for (const Vec3& axis : a.axes)
        if (test(axis)) return best;
    for (const Vec3& axis : b.axes)
        if (test(axis)) return best;
    for (const Vec3& u : a.axes) {
        for (const Vec3& v : b.axes) {
            Vec3 axis = glm::cross(u, v);
            const float length = glm::length(axis);
            // Parallel edges: the face axes above already cover that direction.
            if (length > 1e-4f && test(axis / length)) return best;
        }
    }
    if (normal != nullptr) *normal = bestAxis;
    return best;
}

}  // namespace

namespace {

// The axes the separating-axis test tries for a pair of boxes depend only on the two
// boxes' axes, and so do the factors that turn half sizes into projections onto them.
// Building parts share a few orientations, so these are found once per pair of
// orientations and each pair of parts only weighs its half sizes and centres. The
// arithmetic is separationUpTo's own, term by term, so the answers are the same.
struct AxisPlan {
    static constexpr int kMaxAxes = 15;
    int count = 0;
    Vec3 axis[kMaxAxes];
    float onA[kMaxAxes][3];  // |a.axes[i] . axis|
    float onB[kMaxAxes][3];  // |b.axes[i] . axis|

    AxisPlan(const SupportBox& a, const SupportBox& b) {
        auto add = [&](Vec3 candidate) {
            // An axis tried before (either way round) gives the same gap again, which
            // can neither become the largest nor end the test: it is left out.
            for (int k = 0; k < count; ++k)
                if (candidate == axis[k] || candidate == -axis[k]) return;
            axis[count] = candidate;
            for (int i = 0; i < 3; ++i) {
                onA[count][i] = std::fabs(glm::dot(a.axes[i], candidate));
                onB[count][i] = std::fabs(glm::dot(b.axes[i], candidate));
            }
            ++count;
        };
        for (const Vec3& candidate : a.axes) add(candidate);
        for (const Vec3& candidate : b.axes) add(candidate);
        for (const Vec3& u : a.axes) {
            for (const Vec3& v : b.axes) {
                Vec3 candidate = glm::cross(u, v);
                const float length = glm::length(candidate);
                if (length > 1e-4f) add(candidate / length);
            }
        }
    }
};

// separationUpTo for boxes with the plan's orientations.
float planSeparationUpTo(const AxisPlan& plan, const SupportBox& a, const SupportBox& b,
                         float limit, Vec3* normal) {
    const Vec3 d = b.centre - a.centre;
    float best = -std::numeric_limits<float>::infinity();
    Vec3 bestAxis(0, 1, 0);
    for (int k = 0; k < plan.count; ++k) {
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += plan.onA[k][i] * a.half[i];
            rb += plan.onB[k][i] * b.half[i];
        }
        const Vec3& axis = plan.axis[k];
        const float along = glm::dot(d, axis);
        const float gap = std::fabs(along) - (ra + rb);
        if (gap > best) {
            best = gap;
            bestAxis = along < 0 ? -axis : axis;
        }
        if (gap > limit) return best;
    }
    if (normal != nullptr) *normal = bestAxis;
    return best;
}

bool sameAxes(const SupportBox& a, const SupportBox& b) {
    return std::memcmp(a.axes, b.axes, sizeof a.axes) == 0;
}

// The orientations of a graph's parts (bit for bit) and the plans of the pairs met.
class Orientations {
  public:
    // Beyond this many orientations the remaining parts are tested without a plan.
    static constexpr int kMaxKinds = 32;

    explicit Orientations(const std::vector<SupportBox>& parts)
        : parts_(parts), kindOf_(parts.size(), -1) {
        int last = -1;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (last >= 0 && sameAxes(parts[i], parts[firstOf_[static_cast<std::size_t>(last)]])) {
                kindOf_[i] = last;
                continue;
            }
            int kind = -1;
            for (std::size_t k = 0; k < firstOf_.size() && kind < 0; ++k)
                if (sameAxes(parts[i], parts[firstOf_[k]])) kind = static_cast<int>(k);
            if (kind < 0 && firstOf_.size() < kMaxKinds) {
                kind = static_cast<int>(firstOf_.size());
                firstOf_.push_back(i);
            }
            kindOf_[i] = kind;
            if (kind >= 0) last = kind;
        }
        planOf_.assign(firstOf_.size() * firstOf_.size(), -1);
    }

    float separationUpTo(std::size_t a, std::size_t b, float limit, Vec3* normal) {
        const int ka = kindOf_[a], kb = kindOf_[b];
        if (ka < 0 || kb < 0) return ::separationUpTo(parts_[a], parts_[b], limit, normal);
        int& index =
            planOf_[static_cast<std::size_t>(ka) * firstOf_.size() + static_cast<std::size_t>(kb)];
        if (index < 0) {
            index = static_cast<int>(plans_.size());
            plans_.emplace_back(parts_[firstOf_[static_cast<std::size_t>(ka)]],
                                parts_[firstOf_[static_cast<std::size_t>(kb)]]);
        }
        return planSeparationUpTo(plans_[static_cast<std::size_t>(index)], parts_[a], parts_[b],
                                  limit, normal);
    }

  private:
    const std::vector<SupportBox>& parts_;
    std::vector<int> kindOf_;
    std::vector<std::size_t> firstOf_;  // the first part of each orientation
    std::vector<int> planOf_;           // kinds x kinds, -1 until met
    std::vector<AxisPlan> plans_;
};

}  // namespace

float boxSeparation(const SupportBox& a, const SupportBox& b, Vec3* normal) {
    return separationUpTo(a, b, std::numeric_limits<float>::infinity(), normal);
}

SupportGraph::SupportGraph(const std::vector<SupportBox>& parts, const std::vector<float>& masses,
                           const std::vector<SupportBox>& foundations) {
    const std::size_t n = parts.size();
    mass_.assign(n, 1.0f);
    for (std::size_t i = 0; i < n && i < masses.size(); ++i) mass_[i] = masses[i];
    anchor_.assign(n, 0);
    frozen_.assign(n, 1);
    marks_.assign(n, 0);

    const float pad = kTouchTolerance * 0.5f;
    std::vector<Bounds> bounds(n);
    for (std::size_t i = 0; i < n; ++i)
        bounds[i] = {parts[i].minCorner() - Vec3(pad), parts[i].maxCorner() + Vec3(pad)};

    for (const SupportBox& foundation : foundations) {
        const Bounds f{foundation.minCorner() - Vec3(pad), foundation.maxCorner() + Vec3(pad)};
        for (std::size_t i = 0; i < n; ++i) {
            if (anchor_[i] == 0 && overlap(bounds[i], f) &&
                separationUpTo(parts[i], foundation, kTouchTolerance, nullptr) <= kTouchTolerance)
                anchor_[i] = 1;
        }
    }

    // One pair whose bounds overlap: a link when their boxes touch.
    Orientations orientations(parts);
    std::vector<Edge> edges;
    auto link = [&](int a, int b) {
        const Bounds& ba = bounds[static_cast<std::size_t>(a)];
        const Bounds& bb = bounds[static_cast<std::size_t>(b)];
        Vec3 normal;
        const SupportBox& pa = parts[static_cast<std::size_t>(a)];
        const SupportBox& pb = parts[static_cast<std::size_t>(b)];
        if (orientations.separationUpTo(static_cast<std::size_t>(a), static_cast<std::size_t>(b),
                                        kTouchTolerance, &normal) > kTouchTolerance)
            return;
        // Stacked: they meet across a mostly level face, or one's bounds lie
        // wholly above the other's (a beam end resting on a wall's top edge).
        const float stackGap = std::max(bb.min.y - ba.max.y, ba.min.y - bb.max.y);
        const bool stacked = std::fabs(normal.y) > kVerticalShare || stackGap >= -kTouchTolerance;
        LinkKind kind = LinkKind::Side;
        if (stacked && pa.centre.y != pb.centre.y)
            kind = pb.centre.y < pa.centre.y ? LinkKind::CarriedBy : LinkKind::Carries;
        edges.push_back({a, b, kind});
    };

    if (n <= kDirectPairs) {
        // A house's few dozen parts: comparing every pair's bounds is cheaper than
        // filling and sorting the grid, and finds the same pairs (all whose bounds
        // overlap, a before b).
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = a + 1; b < n; ++b)
                if (overlap(bounds[a], bounds[b])) link(static_cast<int>(a), static_cast<int>(b));
    } else {
        // Every part entered in the grid cells its bounds cover; pairs meet in a cell.
        std::vector<std::pair<std::uint64_t, int>> entries;
        std::vector<std::uint8_t> clipped(n, 0);
        entries.reserve(n * 4);
        for (std::size_t i = 0; i < n; ++i) {
            const int x0 = cellOf(bounds[i].min.x), y0 = cellOf(bounds[i].min.y),
                      z0 = cellOf(bounds[i].min.z);
            const int x1 = std::min(cellOf(bounds[i].max.x), x0 + kMaxCellsPerAxis);
            const int y1 = std::min(cellOf(bounds[i].max.y), y0 + kMaxCellsPerAxis);
            const int z1 = std::min(cellOf(bounds[i].max.z), z0 + kMaxCellsPerAxis);
            clipped[i] = x1 < cellOf(bounds[i].max.x) || y1 < cellOf(bounds[i].max.y) ||
                         z1 < cellOf(bounds[i].max.z);
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y)
                    for (int z = z0; z <= z1; ++z)
                        entries.emplace_back(cellKey(x, y, z), static_cast<int>(i));
        }
        std::sort(entries.begin(), entries.end());

        for (std::size_t begin = 0; begin < entries.size();) {
            std::size_t end = begin + 1;
            while (end < entries.size() && entries[end].first == entries[begin].first) ++end;
            const std::uint64_t key = entries[begin].first;
            for (std::size_t p = begin; p < end; ++p) {
                const int a = entries[p].second;
                for (std::size_t q = p + 1; q < end; ++q) {
                    const int b = entries[q].second;
                    const Bounds& ba = bounds[static_cast<std::size_t>(a)];
                    const Bounds& bb = bounds[static_cast<std::size_t>(b)];
                    if (!overlap(ba, bb)) continue;
                    // The pair is tested in the one cell that holds the corner where
                    // both bounds begin (a clipped part may miss that cell: its pairs
                    // are tested wherever they meet and made unique below).
                    const Vec3 corner = glm::max(ba.min, bb.min);
                    if (clipped[static_cast<std::size_t>(a)] == 0 &&
                        clipped[static_cast<std::size_t>(b)] == 0 &&
                        cellKey(cellOf(corner.x), cellOf(corner.y), cellOf(corner.z)) != key)
                        continue;
                    link(a, b);
                }
            }
            begin = end;
        }
        // A pair met in several cells (only for parts clipped by kMaxCellsPerAxis)
        // once, in the order the direct comparison gives.
        std::sort(edges.begin(), edges.end(),
                  [](const Edge& l, const Edge& r) { return l.a != r.a ? l.a < r.a : l.b < r.b; });
        edges.erase(
            std::unique(edges.begin(), edges.end(),
                        [](const Edge& l, const Edge& r) { return l.a == r.a && l.b == r.b; }),
            edges.end());
    }

    firstLink_.assign(n + 1, 0);
    for (const Edge& e : edges) {
        ++firstLink_[static_cast<std::size_t>(e.a) + 1];
        ++firstLink_[static_cast<std::size_t>(e.b) + 1];
    }
    for (std::size_t i = 0; i < n; ++i) firstLink_[i + 1] += firstLink_[i];
    links_.resize(edges.size() * 2);
    std::vector<int> fill(firstLink_.begin(), firstLink_.end() - 1);
    for (const Edge& e : edges) {
        links_[static_cast<std::size_t>(fill[static_cast<std::size_t>(e.a)]++)] = {e.b, e.kindForA};
        links_[static_cast<std::size_t>(fill[static_cast<std::size_t>(e.b)]++)] = {
            e.a, mirrored(e.kindForA)};
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::sort(links_.begin() + firstLink_[i], links_.begin() + firstLink_[i + 1],
                  [](const Link& l, const Link& r) { return l.other < r.other; });
    }
}

const SupportGraph::Link* SupportGraph::linksBegin(int part) const {
    return links_.data() + firstLink_[static_cast<std::size_t>(part)];
}

const SupportGraph::Link* SupportGraph::linksEnd(int part) const {
    return links_.data() + firstLink_[static_cast<std::size_t>(part) + 1];
}

void SupportGraph::release(int part) {
    if (part >= 0 && part < size()) frozen_[static_cast<std::size_t>(part)] = 0;
}

namespace {
// States kept in the marks, below the pass number.
constexpr std::uint32_t kCarried = 1;
constexpr std::uint32_t kNotCarried = 2;
constexpr std::uint32_t kOnPath = 3;
constexpr std::uint32_t kStateMask = 3;
constexpr std::uint32_t kInIsland = 4;
constexpr std::uint32_t kPassShift = 3;
}  // namespace

// Whether a chain of vertical links leads from the part down to an anchor. Links
// that carry always point to a part whose centre lies lower, so the downward search
// never meets a cycle; every part it leaves without finding an anchor is not carried.
bool SupportGraph::carried(int part) {
    const std::uint32_t passBits = pass_ << kPassShift;
    auto state = [&](int p) {
        const std::uint32_t m = mark(p);
        return (m >> kPassShift) == pass_ ? (m & kStateMask) : 0u;
    };
    auto setState = [&](int p, std::uint32_t s) {
        std::uint32_t& m = mark(p);
        const std::uint32_t island = (m >> kPassShift) == pass_ ? (m & kInIsland) : 0u;
        m = passBits | island | s;
    };
    if (anchor(part)) return true;
    if (const std::uint32_t known = state(part); known == kCarried || known == kNotCarried)
        return known == kCarried;

    // (part, next link to look at) for each part on the way down.
    std::vector<std::pair<int, int>> path;
    path.emplace_back(part, firstLink_[static_cast<std::size_t>(part)]);
    setState(part, kOnPath);
    ++visited_;
    while (!path.empty()) {
        auto& [at, next] = path.back();
        const int end = firstLink_[static_cast<std::size_t>(at) + 1];
        int down = -1;
        while (next < end) {
            const Link& link = links_[static_cast<std::size_t>(next++)];
            if (link.kind != LinkKind::CarriedBy || !frozen(link.other)) continue;
            const std::uint32_t s = state(link.other);
            if (anchor(link.other) || s == kCarried) {
                for (const auto& step : path) setState(step.first, kCarried);
                return true;
            }
            if (s == 0) {
                down = link.other;
                break;
            }
        }
        if (down < 0) {
            setState(at, kNotCarried);
            path.pop_back();
            continue;
        }
        setState(down, kOnPath);
        ++visited_;
        path.emplace_back(down, firstLink_[static_cast<std::size_t>(down)]);
    }
    return false;
}

std::vector<int> SupportGraph::unsupportedAfter(const std::vector<int>& released,
                                                float linkCapacity) {
    // The frozen parts next to the released ones, in part order.
    std::vector<int> seeds;
    for (int r : released) {
        if (r < 0 || r >= size()) continue;
        for (const Link* l = linksBegin(r); l != linksEnd(r); ++l) {
            if (frozen(l->other)) seeds.push_back(l->other);
        }
    }
    return unsupportedFrom(seeds, linkCapacity);
}

std::vector<int> SupportGraph::unsupportedFrom(std::vector<int> seeds, float linkCapacity) {
    ++pass_;
    visited_ = 0;
    const std::uint32_t passBits = pass_ << kPassShift;
    auto inIsland = [&](int p) {
        const std::uint32_t m = mark(p);
        return (m >> kPassShift) == pass_ && (m & kInIsland) != 0;
    };
    auto joinIsland = [&](int p) {
        std::uint32_t& m = mark(p);
        const std::uint32_t s = (m >> kPassShift) == pass_ ? (m & kStateMask) : 0u;
        m = passBits | kInIsland | s;
    };
    std::sort(seeds.begin(), seeds.end());
    seeds.erase(std::unique(seeds.begin(), seeds.end()), seeds.end());

    std::vector<int> falling;
    std::vector<int> island;
    for (int seed : seeds) {
        if (seed < 0 || seed >= size() || !frozen(seed) || inIsland(seed) || carried(seed))
            continue;
        // The island of parts that are not carried, grown from the seed; the links
        // from it to carried parts are what it hangs on.
        island.assign(1, seed);
        joinIsland(seed);
        double islandMass = 0;
        int cutLinks = 0;
        for (std::size_t i = 0; i < island.size(); ++i) {
            const int at = island[i];
            ++visited_;
            islandMass += mass(at);
            for (const Link* l = linksBegin(at); l != linksEnd(at); ++l) {
                const int other = l->other;
                if (!frozen(other) || inIsland(other)) continue;
                if (carried(other)) {
                    ++cutLinks;
                    continue;
                }
                joinIsland(other);
                island.push_back(other);
            }
        }
        const bool breaksOff =
            cutLinks == 0 ||
            (linkCapacity > 0 && islandMass > static_cast<double>(linkCapacity) * cutLinks);
        if (!breaksOff) continue;
        for (int p : island) {
            release(p);
            falling.push_back(p);
        }
    }
    return falling;
}
