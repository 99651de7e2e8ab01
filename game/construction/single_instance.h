#pragma once
// SingleInstance<T>: the one live component of type T that a scene registers (the
// sandbox score controller, the view switcher), kept per engine as a checked handle.
// An instance whose object has been destroyed, or is being destroyed, counts as absent.
//
//   auto& slot = engine().system<SingleInstance<ScoreControlOther>>();
//   if (!slot.claim(*this)) engine().destroy(gameObject());

#include "engine/scene/engine.h"
#include "engine/scene/engine_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

template <class T>
class SingleInstance : public engine::EngineSystem {
  public:
    explicit SingleInstance(engine::Engine&) {}

    // The live instance, or nullptr.
    T* get() const {
        T* current = instance_.get();
        if (current == nullptr || current->gameObject().isDestroying()) return nullptr;
        return current;
    }

    // Registers `candidate` unless another live instance exists; true when it is (now)
    // the instance.
    bool claim(T& candidate) {
        T* current = get();
        if (current != nullptr && current != &candidate) return false;
        instance_ = engine::Ref<T>(candidate);
        return true;
    }

  private:
    engine::Ref<T> instance_;
};
