#pragma once
// The Demo scene's street: a two-storey house (brick ground floor, timber upper
// floor, glazed windows, concrete bands, a tiled roof and a chimney), a concrete and
// glass office block beside it, an asphalt road with a pavement in front and a few
// charred parts a blast has thrown on the road. Every part is a box of its own, the
// way a level's buildings are made, so the materials show as a game shows them.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace demo {

inline constexpr const char* kStreetObject = "Street";

// Builds the street under a "Street" object; returns it.
engine::GameObject& buildStreet(engine::Engine& engine);

}  // namespace demo
