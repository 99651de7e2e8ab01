/*
 * Keeps enabled lights listed in the RenderWorld, takes the first of them as the main light and
 * limits shadows to the quality setting.
 */
#include "engine/render/light.h"

#include "engine/render/render_world.h"
#include "engine/scene/engine.h"

namespace engine {

Vec3 Light::direction() const {
    return transform().forward();
}

Light* Light::main(Engine& engine) {
    const auto& lights = engine.system<RenderWorld>().lights();
    return lights.empty() ? nullptr : lights.front();
}

LightShadows Light::effectiveShadows(LightShadows requested, ShadowQuality quality) {
    switch (quality) {
        case ShadowQuality::Disable:
            return LightShadows::None;
        case ShadowQuality::HardOnly:
            // Soft drops to Hard, but a light that asked for no shadows gains none.
            return requested == LightShadows::None ? LightShadows::None : LightShadows::Hard;
        case ShadowQuality::All:
            return requested;
    }
    // Reached only by a value outside the enumerators.
    return requested;
}

void Light::onEnable() {
    engine().system<RenderWorld>().add(*this);
}

void Light::onDisable() {
    engine().system<RenderWorld>().remove(*this);
}

}  // namespace engine
