#include "game/destruction/rigidbody_counter.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref_remapper.h"
#include "engine/scene/transform.h"
#include "game/destruction/score_control.h"

void RigidbodyCounter::start() {
    CountRigidbodies(transform());
}

void RigidbodyCounter::CountRigidbodies(engine::Transform& parent) {
    // Children may not change while counting, but copy the list so a builder that
    // re-parents from a hook cannot invalidate the walk.
    const std::vector<engine::Transform*> children = parent.children();
    for (engine::Transform* child : children) {
        if (child->gameObject().getComponent<engine::Rigidbody>() != nullptr) ++rigidbodyCount;
        if (child->childCount() > 0) CountRigidbodies(*child);
        if (ScoreControl* control = score.get()) control->AllBuild = rigidbodyCount;
    }
}

void RigidbodyCounter::remapRefs(const engine::RefRemapper& remap) {
    remap(score);
}
