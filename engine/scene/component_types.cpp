/*
 * Keeps sorted lists of live components, one per concrete type (kinds_) and one per queried type
 * (queries_). attached() and finished() look up the component's Kind, bring its set of query lists
 * up to date, then change the concrete list and those query lists together. list() builds a
 * query's list from the concrete ones and raises listings_, which makes a Kind work out its lists
 * again when next used. The binary searches need entries to stay sorted by objectSerial.
 */
#include "engine/scene/component_types.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {

namespace {

using Entry = ComponentTypes::Entry;

// attachOrder is unique, so no two entries tie and std::sort, which is not stable, still gives one
// fixed order.
bool inSceneOrder(const Entry& a, const Entry& b) {
    return a.objectSerial != b.objectSerial ? a.objectSerial < b.objectSerial
                                            : a.attachOrder < b.attachOrder;
}

// Lists with more holes than entries are compacted.
void compactIfSparse(std::vector<Entry>& entries, std::size_t& holes) {
    // The size still includes the holes: 20 holes among 40 entries stay, 21 are swept. Up to 16
    // holes are left in any list.
    if (holes <= 16 || holes * 2 <= entries.size()) return;
    std::erase_if(entries, [](const Entry& e) { return e.component == nullptr; });
    holes = 0;
}

}  // namespace

ComponentTypes::~ComponentTypes() = default;

bool ComponentTypes::matches(Query& q, Component& c) {
    const std::type_info* type = &typeid(c);
    if (type == q.lastType) return q.lastIsA;
    auto it = q.isA.find(type);
    // test() needs a live object, but its answer holds for the whole type, so the cast runs once
    // per query and type.
    if (it == q.isA.end()) it = q.isA.emplace(type, q.test(c)).first;
    q.lastType = type;
    q.lastIsA = it->second;
    return it->second;
}

void ComponentTypes::insert(std::vector<Entry>& entries, const Entry& entry) {
    if (entries.empty() || entries.back().objectSerial <= entry.objectSerial) {
        entries.push_back(entry);
        return;
    }
    // Reached when an older object gains a component: 5 put into serials 3, 5, 5, 9 lands before
    // the 9.
    auto at = std::upper_bound(
        entries.begin(), entries.end(), entry.objectSerial,
        [](std::uint64_t serial, const Entry& e) { return serial < e.objectSerial; });
    entries.insert(at, entry);
}

bool ComponentTypes::remove(std::vector<Entry>& entries, std::size_t& holes, std::uint64_t serial,
                            const Component& component) {
    auto at = std::lower_bound(entries.begin(), entries.end(), serial,
                               [](const Entry& e, std::uint64_t s) { return e.objectSerial < s; });
    for (; at != entries.end() && at->objectSerial == serial; ++at) {
        if (at->component != &component) continue;
        // The hole keeps its serial, so the list stays sorted. Compaction may move entries, so
        // `at` must not be used after it.
        at->component = nullptr;
        ++holes;
        compactIfSparse(entries, holes);
        return true;
    }
    return false;
}

void ComponentTypes::list(Query& q) {
    q.entries.clear();
    q.holes = 0;
    for (auto& [type, kind] : kinds_) {
        auto first = std::find_if(kind.entries.begin(), kind.entries.end(),
                                  [](const Entry& e) { return e.component != nullptr; });
        // A type with nothing but holes can be passed over: listings_ rises below, so its next
        // component finds this query through refreshed().
        if (first == kind.entries.end() || !matches(q, *first->component)) continue;
        for (const Entry& e : kind.entries) {
            if (e.component != nullptr) q.entries.push_back(e);
        }
    }
    std::sort(q.entries.begin(), q.entries.end(), inSceneOrder);
    q.listed = true;
    ++listings_;  // every concrete type now belongs to one more list, or not
}

ComponentTypes::Kind* ComponentTypes::knownKind(const std::type_info& type) {
    if (Kind* kind = recentKinds_.find(&type)) return kind;
    auto found = kinds_.find(&type);
    if (found == kinds_.end()) return nullptr;
    recentKinds_.remember(&type, &found->second);
    return &found->second;
}

ComponentTypes::Kind& ComponentTypes::kindOf(Component& c) {
    const std::type_info& type = typeid(c);
    Kind* kind = knownKind(type);
    if (kind == nullptr) {
        kind = &kinds_[&type];
        recentKinds_.remember(&type, kind);
    }
    return refreshed(*kind, c);
}

ComponentTypes::Kind& ComponentTypes::refreshed(Kind& kind, Component& c) {
    if (kind.listsFor != listings_) {
        kind.lists.clear();
        for (auto& [key, q] : queries_) {
            if (q->listed && matches(*q, c)) kind.lists.push_back(q.get());
        }
        kind.listsFor = listings_;
    }
    return kind;
}

void ComponentTypes::attached(const GameObject& object, Component& component) {
    if (!object.inScene_) return;
    const Entry entry{object.serial_, nextAttach_++, &component};
    Kind& kind = kindOf(component);
    insert(kind.entries, entry);
    for (Query* q : kind.lists) insert(q->entries, entry);
}

void ComponentTypes::finished(const GameObject& object, Component& component) {
    Kind* known = knownKind(typeid(component));
    if (known == nullptr) return;
    // Refreshed before the removal, since a query listed after this type's last attach may hold
    // the component too.
    Kind& kind = refreshed(*known, component);
    if (!remove(kind.entries, kind.holes, object.serial_, component)) return;
    for (Query* q : kind.lists) remove(q->entries, q->holes, object.serial_, component);
}

}  // namespace engine
