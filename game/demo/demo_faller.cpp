/*
 * Moves a box by hand, without a rigid body: the speed grows first and the new speed then sets the
 * step.
 */
#include "game/demo/demo_faller.h"

#include "engine/scene/engine.h"

namespace demo {

void DemoFaller::update() {
    if (resting_) return;
    float dt = engine().time().deltaTime;
    speed_ += gravity * dt;
    engine::Vec3 p = transform().position();
    p.y -= speed_ * dt;
    if (p.y <= halfHeight) {
        // The position is the centre, so the resting height is halfHeight, not 0.
        p.y = halfHeight;
        resting_ = true;
        // Land flat, keeping only the turn about the vertical axis.
        engine::Vec3 euler = transform().eulerAngles();
        transform().setEulerAngles(engine::Vec3(0, euler.y, 0));
    } else {
        transform().rotate(spinDegreesPerSecond * dt, engine::Space::World);
    }
    transform().setPosition(p);
}

}  // namespace demo
