#include "engine/scene/component_types.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {

namespace {

bool bySerial(const ComponentTypes::Entry& a, std::uint64_t serial) {
    return a.objectSerial < serial;
}

}  // namespace

ComponentTypes::~ComponentTypes() = default;

bool ComponentTypes::matches(Query& q, Component& c) {
    const std::type_info* type = &typeid(c);
    auto it = q.isA.find(type);
    if (it == q.isA.end()) it = q.isA.emplace(type, q.test(c)).first;
    return it->second;
}

void ComponentTypes::list(Query& q, const std::vector<std::shared_ptr<GameObject>>& objects) {
    q.entries.clear();
    q.holes = 0;
    for (const auto& object : objects) {
        if (!object->inScene_) continue;
        for (const auto& c : object->components_) {
            if (!c->destroyed_ && matches(q, *c)) q.entries.push_back({object->serial_, c.get()});
        }
    }
    q.listed = true;
    // The concrete types met from now on belong to one more list.
    memberships_.clear();
}

const std::vector<ComponentTypes::Query*>& ComponentTypes::membership(Component& c) {
    const std::type_info* type = &typeid(c);
    auto it = memberships_.find(type);
    if (it != memberships_.end()) return it->second;
    std::vector<Query*> lists;
    for (auto& [key, q] : queries_) {
        if (q->listed && matches(*q, c)) lists.push_back(q.get());
    }
    return memberships_.emplace(type, std::move(lists)).first->second;
}

void ComponentTypes::attached(const GameObject& object, Component& component) {
    if (!object.inScene_) return;
    for (Query* q : membership(component)) {
        // The newest component of its object: after every entry of that object.
        auto& entries = q->entries;
        if (entries.empty() || entries.back().objectSerial <= object.serial_) {
            entries.push_back({object.serial_, &component});
        } else {
            auto at = std::upper_bound(
                entries.begin(), entries.end(), object.serial_,
                [](std::uint64_t serial, const Entry& e) { return serial < e.objectSerial; });
            entries.insert(at, {object.serial_, &component});
        }
    }
}

void ComponentTypes::finished(const GameObject& object, Component& component) {
    for (Query* q : membership(component)) {
        auto& entries = q->entries;
        auto at = std::lower_bound(entries.begin(), entries.end(), object.serial_, bySerial);
        for (; at != entries.end() && at->objectSerial == object.serial_; ++at) {
            if (at->component != &component) continue;
            at->component = nullptr;
            ++q->holes;
            break;
        }
        if (q->holes > 16 && q->holes * 2 > entries.size()) compact(*q);
    }
}

void ComponentTypes::compact(Query& q) {
    std::erase_if(q.entries, [](const Entry& e) { return e.component == nullptr; });
    q.holes = 0;
}

}  // namespace engine
