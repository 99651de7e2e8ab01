/*
 * Sets off a bomb for a script by copying one of the scene's shop templates to a point and
 * exploding it at once. Returns an error text, or nothing on success.
 */
#include "apps/app/script_blast.h"

#include "engine/scene/engine.h"
#include "game/destruction/explosion_col.h"
#include "game/destruction/items_control.h"

namespace boomtown {

std::optional<std::string> setOffBlast(engine::Engine& engine, engine::Vec3 at, long long kind) {
    const ItemsControl* shop = engine.findObjectOfType<ItemsControl>();
    if (shop == nullptr) return "this scene has no bomb shop";
    const auto kinds = static_cast<long long>(shop->allBomb.size());
    // Kinds count from 1, so kind 1 is allBomb[0]; an empty shop refuses every kind.
    if (kind < 1 || kind > kinds)
        return "no bomb kind " + std::to_string(kind) + " in this scene (it has " +
               std::to_string(kinds) + ")";
    const engine::GameObject* bombTemplate =
        shop->allBomb[static_cast<std::size_t>(kind - 1)].get();
    if (bombTemplate == nullptr) return "bomb kind " + std::to_string(kind) + " is gone";
    engine::GameObject& bomb = engine.instantiate(*bombTemplate, at, engine::Quat(1, 0, 0, 0));
    auto* explosive = bomb.getComponent<ExplosionCol>();
    // The copy is already in the scene, so it is destroyed before the error is returned.
    if (explosive == nullptr) {
        engine.destroy(bomb);
        return "bomb kind " + std::to_string(kind) + " has no blast";
    }
    explosive->isActivate = true;
    explosive->Explode();
    return std::nullopt;
}

}  // namespace boomtown
