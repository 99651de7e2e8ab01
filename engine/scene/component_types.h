#pragma once
// ComponentTypes: the engine's answers to "is this component a T?" and "which
// components are T's?", kept so that no query by type walks the whole scene or
// repeats a failing dynamic_cast (whose type-name comparisons are costly) for every
// component it meets.
//
//   types.cast<Rigidbody>(component)   // like dynamic_cast<Rigidbody*>, nullptr if not
//   types.listOf<Canvas>()             // every live Canvas, in scene order
//
// Whether a concrete type is a T is worked out once per pair, by dynamic_cast, and
// remembered. Every concrete type keeps the list of its live components; a queried
// type's list is made on its first query from the lists of the concrete types that are
// T's (not from a walk over the scene), then kept up to date as components are
// attached and finished: it holds every component that is a T and is not finished, in
// the order a walk over the engine's objects (creation order) and each object's
// components (attach order) meets them. Queries keep their own filters (active, enabled, templates)
// and read the list, so they find what that walk would, in the same order, at a cost that follows
// the number of T's rather than the number of objects.
//
// Every list entry a query reads is counted in visits(): a frame's count stays the
// same however many objects of other types the scene holds.
//
// One per Engine; Engine and Lifecycle drive attached() and finished().

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class GameObject;

class ComponentTypes {
  public:
    // One component of a type list, with its object's creation number (the key of the
    // list's order). A finished component leaves a hole (nullptr) until compaction.
    struct Entry {
        std::uint64_t objectSerial = 0;
        std::uint64_t attachOrder = 0;  // counts up with every attach
        Component* component = nullptr;
    };

    ComponentTypes() = default;
    ComponentTypes(const ComponentTypes&) = delete;
    ComponentTypes& operator=(const ComponentTypes&) = delete;
    ~ComponentTypes();

    // `c` as a T when it is one (as dynamic_cast<T*> answers), else nullptr.
    template <class T>
    T* cast(Component& c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (&typeid(c) == &typeid(T)) return static_cast<T*>(&c);
            return matches(query<T>(), c) ? static_cast<T*>(&c) : nullptr;
        } else {
            return matches(query<T>(), c) ? dynamic_cast<T*>(&c) : nullptr;
        }
    }

    // Every component that is a T and not finished, in scene order; entries whose
    // component is nullptr are holes to skip. Valid until the next attach or finish.
    template <class T>
    const std::vector<Entry>& listOf() {
        Query& q = query<T>();
        if (!q.listed) list(q);
        return q.entries;
    }

    // A T out of a list entry (non-null component).
    template <class T>
    static T* as(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(c);
        } else {
            return dynamic_cast<T*>(c);
        }
    }

    // ---- driven by the engine
    // `component` was attached to `object` (registered with the engine): it joins the
    // lists of its types, after every component attached to that object before it.
    void attached(const GameObject& object, Component& component);
    // `component` is finished (destroyed): it leaves its lists.
    void finished(const GameObject& object, Component& component);

    // ---- measurements
    // List entries read by queries since the engine started (see above).
    std::uint64_t visits() const { return visits_; }
    void countVisits(std::size_t n) { visits_ += n; }

  private:
    // The last few answers of a map keyed by address (a type_info, a query's key): the
    // same few types come back again and again (the parts of a house), and a hash
    // lookup costs a division. A slot holds the newest key that falls on it.
    template <class Value>
    class Recent {
      public:
        Value* find(const void* key) const {
            const std::size_t at = slotOf(key);
            return keys_[at] == key ? values_[at] : nullptr;
        }
        void remember(const void* key, Value* value) {
            const std::size_t at = slotOf(key);
            keys_[at] = key;
            values_[at] = value;
        }

      private:
        static constexpr std::size_t kSlotBits = 4;
        static std::size_t slotOf(const void* key) {
            const auto bits = reinterpret_cast<std::uintptr_t>(key);
            return static_cast<std::size_t>((bits * 0x9e3779b97f4a7c15ull) >> (64 - kSlotBits));
        }
        std::array<const void*, std::size_t{1} << kSlotBits> keys_{};
        std::array<Value*, std::size_t{1} << kSlotBits> values_{};
    };

    struct Query {
        bool (*test)(Component&) = nullptr;  // dynamic_cast to the query's type succeeds
        // Per concrete type (its type_info), whether it is one of the query's type.
        std::unordered_map<const std::type_info*, bool> isA;
        // The last type asked about and its answer.
        const std::type_info* lastType = nullptr;
        bool lastIsA = false;
        bool listed = false;
        std::vector<Entry> entries;
        std::size_t holes = 0;
    };

    template <class T>
    static inline const char kKey = 0;

    template <class T>
    Query& query() {
        if (Query* known = recentQueries_.find(&kKey<T>)) return *known;
        std::unique_ptr<Query>& slot = queries_[&kKey<T>];
        if (!slot) {
            slot = std::make_unique<Query>();
            slot->test = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
        }
        recentQueries_.remember(&kKey<T>, slot.get());
        return *slot;
    }

    // The live components of one concrete type, in scene order, and the listed
    // queries that type belongs to (worked out again after a new query is listed).
    struct Kind {
        std::vector<Entry> entries;
        std::size_t holes = 0;
        std::vector<Query*> lists;
        std::uint64_t listsFor = 0;  // the listing count `lists` was worked out for
    };

    static bool matches(Query& q, Component& c);
    void list(Query& q);
    Kind& kindOf(Component& c);
    // `kind` (of c's type) with its lists worked out for the queries listed so far.
    Kind& refreshed(Kind& kind, Component& c);
    // Puts `entry` after every entry of its object (and of earlier objects).
    static void insert(std::vector<Entry>& entries, const Entry& entry);
    // Empties the place of `component` of object `serial`; true when found.
    static bool remove(std::vector<Entry>& entries, std::size_t& holes, std::uint64_t serial,
                       const Component& component);

    // The kind of a type already met, or nullptr.
    Kind* knownKind(const std::type_info& type);

    // Entries are never erased: the pointers the Recent caches keep stay valid.
    std::unordered_map<const void*, std::unique_ptr<Query>> queries_;
    std::unordered_map<const std::type_info*, Kind> kinds_;
    Recent<Query> recentQueries_;
    Recent<Kind> recentKinds_;
    std::uint64_t listings_ = 0;
    std::uint64_t nextAttach_ = 0;
    std::uint64_t visits_ = 0;
};

}  // namespace engine
