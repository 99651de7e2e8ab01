#pragma once
// ScorePops: the short "+50" that rises where a blast freed a scoring part. The pops
// are texts on the interface canvas, placed over their world point every frame (the
// main camera's view), rising and fading for `lifeSeconds`. They are made once, when
// the component starts (`kPool` of them); a pop takes a free one, or the oldest when
// all are in use, so a pop allocates nothing.
//
//   if (ScorePops* pops = ScorePops::find(engine)) pops->Pop(part.position(), 50);

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Canvas;
class Engine;
class Text;
class UiRect;
}  // namespace engine

class ScorePops : public engine::Cloneable<ScorePops> {
  public:
    static constexpr int kPool = 32;

    // The canvas the pops are laid out on (their parent; set before start).
    engine::Ref<engine::Canvas> canvas;
    float lifeSeconds = 0.9f;
    // How far the pop rises over its life, in world units.
    float riseUnits = 1.2f;
    engine::Color color{1, 0.85f, 0.4f, 1};

    // The scene's pops, or nullptr.
    static ScorePops* find(engine::Engine& engine);

    // Shows "+points" at `world`.
    void Pop(engine::Vec3 world, int points);

    // Pops on screen now.
    int Live() const;

    void remapRefs(const engine::RefRemapper& remap) override;

  protected:
    void start() override;
    void lateUpdate() override;

  private:
    struct Entry {
        engine::Ref<engine::Text> text;
        engine::Ref<engine::UiRect> rect;
        engine::Vec3 world{0};
        float age = 0;
        bool live = false;
        int points = 0;
    };
    void place(Entry& entry);

    std::array<Entry, kPool> pool_;
    bool made_ = false;
};
