#pragma once
// ObjectHit: marks a building part that scores. The first blast that frees the part
// adds points and sets the mark; a part scores only once.
//
// A blast meets hundreds of parts at once, so the part looks up its own body and
// renderer when it comes to life and remembers them, and the mark itself is found
// without a dynamic cast (ObjectHit is final, so an exact type match is the same
// test).
//
// A part of a building that collapses (building_collapse.h) also knows that building
// and its place in the building's support graph.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class MeshRenderer;
class Rigidbody;
}  // namespace engine

class PartCollapse;

class ObjectHit final : public engine::Cloneable<ObjectHit> {
  public:
    // True once the part has scored.
    bool IsHit() const { return isHit; }
    // Marks the part as scored; never cleared.
    void SetHit() { isHit = true; }

    // The same as object.getComponent<ObjectHit>().
    static ObjectHit* of(const engine::GameObject& object);
    // The same as getComponent<engine::Rigidbody>() and getComponent<engine::MeshRenderer>()
    // on the part's object.
    engine::Rigidbody* body();
    engine::MeshRenderer* renderer();

    // The collapse of the building this part belongs to, if any, and its node there.
    PartCollapse* collapse() const { return collapse_.get(); }
    int supportNode() const { return supportNode_; }
    void joinCollapse(PartCollapse& collapse, int node);

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void awake() override;

  private:
    template <class T>
    T* cached(engine::Ref<T>& slot);

    bool isHit = false;
    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::MeshRenderer> renderer_;
    engine::Ref<PartCollapse> collapse_;
    int supportNode_ = -1;
};
