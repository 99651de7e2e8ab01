#include "game/destruction/object_hit.h"

#include <typeinfo>

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/ref_remapper.h"
#include "game/destruction/part_collapse.h"

ObjectHit* ObjectHit::of(const engine::GameObject& object) {
    // Components are marked destroyed without leaving their object's list only while
    // the whole object is being destroyed; getComponent skips those.
    if (object.isDestroying()) return object.getComponent<ObjectHit>();
    for (const auto& c : object.components()) {
        engine::Component& component = *c;
        // The same type_info object (one per type in a static link): no name comparison.
        if (&typeid(component) == &typeid(ObjectHit)) return static_cast<ObjectHit*>(&component);
    }
    return nullptr;
}

// The first live T on the object, remembered. A component added later comes after
// it, so the remembered one stays the first until it is destroyed; only found
// components are remembered, so one added later is still seen. While the object is
// being destroyed its components may already be gone: look again each time.
template <class T>
T* ObjectHit::cached(engine::Ref<T>& slot) {
    engine::GameObject& part = gameObject();
    if (!part.isDestroying()) {
        if (T* known = slot.get(); known != nullptr && &known->gameObject() == &part) return known;
    }
    T* found = part.getComponent<T>();
    slot = engine::Ref<T>(found);
    return found;
}

void ObjectHit::awake() {
    body_ = engine::Ref<engine::Rigidbody>(gameObject().getComponent<engine::Rigidbody>());
    renderer_ =
        engine::Ref<engine::MeshRenderer>(gameObject().getComponent<engine::MeshRenderer>());
}

engine::Rigidbody* ObjectHit::body() {
    return cached(body_);
}

engine::MeshRenderer* ObjectHit::renderer() {
    return cached(renderer_);
}

void ObjectHit::joinCollapse(PartCollapse& collapse, int node) {
    collapse_ = engine::Ref<PartCollapse>(&collapse);
    supportNode_ = node;
}

void ObjectHit::remapRefs(const engine::RefRemapper& remap) {
    remap(body_);
    remap(renderer_);
    remap(collapse_);
}
