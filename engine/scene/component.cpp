/*
 * Forwards a component's requests to the engine that its owning object belongs to: activation to
 * the lifecycle, timed sequences and scheduled calls to the sequencer. Most calls do nothing while
 * no object owns the component, but transform() and engine() require an owner.
 */
#include "engine/scene/component.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/lifecycle.h"
#include "engine/time/sequencer.h"

namespace engine {

Component::~Component() = default;

ComponentPool* Component::pool() const {
    // Null makes clone() fall back to an ordinary heap allocation.
    return object_ != nullptr ? &object_->componentPool() : nullptr;
}

Transform& Component::transform() const {
    return object_->transform();
}

Engine& Component::engine() const {
    return object_->engine();
}

const std::string& Component::objectName() const {
    // Static because the name is returned by reference.
    static const std::string detached = "(detached component)";
    return object_ != nullptr ? object_->name() : detached;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before awake only the flag is stored.
    if (object_ != nullptr && awoken_)
        object_->engine().lifecycle_->updateComponentActivation(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    // Tests the object, not enabled_, so a disabled component on an active object can still start
    // one. Without an object there is no log to reach, so that case fails silently.
    if (object_ == nullptr || !object_->activeInHierarchy() || destroyed_) {
        if (object_ != nullptr) {
            object_->engine().log().error(
                "Timed sequence couldn't be started because the object '" + object_->name() +
                "' is inactive.");
        }
        return {};
    }
    return object_->engine().sequencer().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    if (object_ != nullptr && handle) object_->engine().sequencer().stop(handle);
}

void Component::stopAllRoutines() {
    if (object_ != nullptr) object_->engine().sequencer().stopAll(*this);
}

void Component::invoke(std::function<void()> call, float delaySeconds, float repeatSeconds) {
    if (object_ != nullptr) {
        object_->engine().sequencer().schedule(*this, std::move(call), delaySeconds, repeatSeconds);
    }
}

void Component::cancelInvokes() {
    if (object_ != nullptr) object_->engine().sequencer().cancelSchedules(*this);
}

void Component::remapRefFields(const RefRemapper& remap) {
    // Offsets count from the Component base, so entries copied from a template find the same
    // fields inside the copy.
    for (const RefField& field : refFields_)
        field.remap(reinterpret_cast<char*>(this) + field.offset, remap);
}

bool Component::onMessage(std::string_view, const std::string&) {
    return false;
}

}  // namespace engine
