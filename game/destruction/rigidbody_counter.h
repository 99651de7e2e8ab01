#pragma once
// RigidbodyCounter: sits on the root object of a level's building. When first enabled
// it walks the tree below its object depth first and counts every object that carries
// a rigid body (objects without one are walked through, the root itself is never
// counted), copying the running count into the score controller's AllBuild after every
// child, so that AllBuild ends as the number of hits that completes the level.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Transform;
}
class ScoreControl;

class RigidbodyCounter : public engine::Cloneable<RigidbodyCounter> {
  public:
    // Running count; starts at its scene value and is not reset before counting.
    int rigidbodyCount = 0;
    // The score controller whose AllBuild is set; without one only the count is kept.
    engine::Ref<ScoreControl> score;

    // Counts the rigid bodies below `parent` (not `parent` itself), depth first.
    void CountRigidbodies(engine::Transform& parent);

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
};
