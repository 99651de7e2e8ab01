/*
 * Holds the parts of a scene object that need the full Engine type, only forward-declared in the
 * header; activation changes go on to the engine's lifecycle.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    // A layer is a bit position in a 32-bit mask, so 32 would shift past its end.
    if (layer < 0 || layer >= layers::kCount) {
        engine_->log().error("Layer " + std::to_string(layer) + " of '" + name_ +
                             "' is out of range 0..31; left unchanged.");
        return;
    }
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Before registration only the flag is kept; registering the object then works out its
    // activation.
    if (inScene_) engine_->lifecycle_->refreshActivation(*this);
}

void GameObject::parentChanged() {
    // Activity depends on the ancestors: moving under an inactive parent disables this whole
    // subtree, at the batch's end if one is open.
    if (inScene_) engine_->lifecycle_->refreshActivation(*this);
}

ComponentPool& GameObject::componentPool() const {
    return *engine_->componentPool_;
}

ComponentTypes& GameObject::componentTypes() const {
    return *engine_->types_;
}

void GameObject::attach(std::shared_ptr<Component> component) {
    engine_->attachComponent(*this, std::move(component));
}

}  // namespace engine
