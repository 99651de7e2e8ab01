#pragma once
// Which pairs of layers collide with each other. Every pair collides unless told
// otherwise; the matrix is symmetric.

#include <array>
#include <cstdint>

#include "engine/scene/layers.h"

namespace engine {

class LayerCollisionMatrix {
  public:
    LayerCollisionMatrix() { rows_.fill(layers::kAllLayers); }

    bool collides(int a, int b) const {
        if (!valid(a) || !valid(b)) return true;
        return (rows_[static_cast<std::size_t>(a)] & layers::mask(b)) != 0;
    }
    void setCollides(int a, int b, bool collide) {
        if (!valid(a) || !valid(b)) return;
        set(a, b, collide);
        set(b, a, collide);
        allCollide_ = true;
        for (std::uint32_t r : rows_) allCollide_ = allCollide_ && r == layers::kAllLayers;
    }
    // True while no pair of layers is kept apart (nothing to check per pair).
    bool allCollide() const { return allCollide_; }
    // The layers that collide with `layer`, as a mask.
    std::uint32_t row(int layer) const {
        return valid(layer) ? rows_[static_cast<std::size_t>(layer)] : layers::kAllLayers;
    }
    static bool valid(int layer) { return layer >= 0 && layer < layers::kCount; }

  private:
    void set(int a, int b, bool on) {
        auto& r = rows_[static_cast<std::size_t>(a)];
        r = on ? (r | layers::mask(b)) : (r & ~layers::mask(b));
    }
    std::array<std::uint32_t, layers::kCount> rows_{};
    bool allCollide_ = true;
};

}  // namespace engine
